// The outline drawing: a depth map of the view, then a black sample wherever the depth bends
// along a row or a column by at least the threshold.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "solids/rgb.h"
#include "solids/scan_context.h"

namespace orvane {

class CProgress;

// How much a line bends between slopes a and b: 0 straight on, towards 1 for a sharp corner.
double Bend(double a, double b);

// The depth of the nearest surface at every sample of the grid width x height with a border of
// one sample left, top, and two right, bottom: (width + 3) x (height + 3) values, row by row,
// -1e20 where nothing lies. context: its rectangle and pass are set here. Empty when stopped.
std::vector<float> OutlineDepthMap(const ScanContext& context, int width, int height,
                                   CProgress& progress);

// Output row r (0 .. height / factor - 1, from the first map row) of the drawing: grey
// 255 x (samples without a crease) / factor^2 for each of its pixels.
void OutlineRow(std::span<const float> map, int width, int factor, int r, double threshold,
                std::span<Rgb> row);

}  // namespace orvane
