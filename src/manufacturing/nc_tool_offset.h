// OffsetForTool: the height map turned into the heights of the tool's tip, for a ball-point or
// a flat-end cutter with an offset radius. Each cell takes the maximum (the minimum for a
// negative ball radius) of the map plus a kernel over a window of grid offsets; cells outside
// the grid do not count.
#pragma once

#include <vector>

#include "manufacturing/nc_height_map.h"
#include "manufacturing/nc_settings.h"

namespace orvane {

// Every cell's best starts here, so a window with no term above it gives this height.
inline constexpr float kOffsetStartHeight = -9999.0f;

// The kernel over offsets |di| <= halfX, |dj| <= halfY, row by row: at(di, dj).
struct ToolKernel {
    int halfX = 0;
    int halfY = 0;
    bool minimum = false;  // take the minimum over the window (a ball of negative radius)
    std::vector<float> k;
    float At(int di, int dj) const {
        return k[static_cast<std::size_t>(dj + halfY) * (2 * halfX + 1) + di + halfX];
    }
};

// The kernels are cut to map's size: offsets past the whole grid never count.
// Ball point, R = r + c: sqrt(R^2 - (di fineX)^2 - (dj fineY)^2) - r where the root exists,
// else -999 - r; for R < 0 the root and the -999 change sign and the window's minimum is taken.
ToolKernel BallKernel(double r, double c, double fineX, double fineY, const HeightMap& map);
// Flat end, R = r + c (c >= 0): c within r of the axis, a quarter circle of radius c from the
// tool's edge sqrt(c^2 - (d - r)^2) out to R, and -99 beyond.
ToolKernel FlatKernel(double r, double c, double fineX, double fineY, const HeightMap& map);

// The window's maximum (or minimum) of map plus kernel at every cell, visiting every offset:
// the reference the fast way is held to.
void ApplyKernelDirect(const ToolKernel& kernel, HeightMap& map);
// The same heights, passing over the blocks of the map whose bound cannot win
// (nc_fast_offset.h), on threads (0: PassThreadCount's choice).
void ApplyKernel(const ToolKernel& kernel, HeightMap& map, int threads = 0);

// The whole offset for the settings' tool (r = diameter / 2, c = offset radius); direct selects
// the reference way; threads is the fast way's thread count (0: PassThreadCount's choice).
void OffsetForTool(NcToolShape shape, double diameter, double offset, double fineX, double fineY,
                   HeightMap& map, bool direct = false, int threads = 0);

}  // namespace orvane
