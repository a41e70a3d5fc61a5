// Black-and-white pictures traced into closed outline curves.
#pragma once

#include <string>
#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

struct Picture;
class CObjectList;

// The outlines of the dark pixels (red below 128) of picture, each a closed loop of pixel
// corners (x, row; row 0 the bottom row) with the dark side on the left and no vertex in the
// middle of a straight run. Diagonal neighbours are separate regions.
std::vector<std::vector<Vec3f>> TraceDarkOutlines(const Picture& picture);

// Reads the bitmap at path and appends one closed curve per outline, the picture scaled to 50
// units high, centred on the origin in the X/Y plane. Returns the number of curves appended;
// 0 when the file cannot be read.
int ImportBitmap(const std::string& path, CObjectList& list);

}  // namespace orvane
