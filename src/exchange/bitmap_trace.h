// Black-and-white pictures traced into closed outline curves.
#pragma once

#include <string>
#include <vector>

#include "exchange/import_result.h"
#include "geometry/vec3f.h"

namespace orvane {

struct BitmapFault;
struct Picture;
class CObjectList;
class CProgress;

// The model plane a traced picture is laid in: the picture's x and y run along the first and
// second named world axes (the top, front and right views' planes).
enum class PicturePlane { XY, XZ, YZ };

// The outlines of the dark pixels (red below 128) of picture, built from each row's dark runs
// by the outline builder that slicing uses, simplified within a tenth of a pixel and with
// their cut corners restored: closed loops along the pixel edges (x, row; row 0 the bottom
// row) with the dark side on the left and no vertex in the middle of a straight run. Diagonal
// neighbours are separate regions.
std::vector<std::vector<Vec3f>> TraceDarkOutlines(const Picture& picture);

// Reads the bitmap at path and appends one closed curve per outline, the picture scaled to 50
// units high, centred on the origin in plane. A file that cannot be read appends nothing and
// says why in error. Reports to progress per outline; when it asks to stop, nothing is
// appended and the result says cancelled. Without a token, nothing stops it.
ImportResult ImportBitmap(const std::string& path, CObjectList& list, CProgress& progress,
                          PicturePlane plane = PicturePlane::XY);
ImportResult ImportBitmap(const std::string& path, CObjectList& list,
                          PicturePlane plane = PicturePlane::XY);

// The message for the user of why a bitmap was not read (empty for no fault); path and the
// system's reason name the file and why when it could not be opened.
std::string BitmapFaultMessage(const BitmapFault& fault, const std::string& path,
                               const std::string& reason = {});

}  // namespace orvane
