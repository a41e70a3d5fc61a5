// The NC grid and its limits.
#include "manufacturing/nc_grid.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace orvane {

namespace {

bool InRange(float v) {
    return std::isfinite(v) && v >= 0.0f && v <= 1000000.0f;
}

bool ValuesInRange(const NcSettings& s) {
    for (const float v : {s.fineX, s.fineY, s.fineZ, s.roughY, s.roughZ, s.toolDiameter,
                          s.offsetRadius, s.rounding, s.scale})
        if (!InRange(v))
            return false;
    for (int a = 0; a < 3; ++a)
        if (!std::isfinite(s.corner1[a]) || !std::isfinite(s.corner2[a]))
            return false;
    return true;
}

}  // namespace

NcGrid PlanNcGrid(const NcSettings& s) {
    NcGrid grid;
    // The offset radius may be negative (the tool path then shrinks the part).
    NcSettings checked = s;
    checked.offsetRadius = std::fabs(s.offsetRadius);
    if (!ValuesInRange(checked)) {
        grid.status = NcGridStatus::BadValue;
        return grid;
    }
    if (s.fineX <= 0.0f || s.fineY <= 0.0f || s.roughY <= 0.0f || s.roughZ <= 0.0f) {
        grid.status = NcGridStatus::ZeroStep;
        return grid;
    }
    grid.minX = std::min(s.corner1.x, s.corner2.x);
    grid.maxX = std::max(s.corner1.x, s.corner2.x);
    grid.minY = std::min(s.corner1.y, s.corner2.y);
    grid.maxY = std::max(s.corner1.y, s.corner2.y);
    grid.minZ = std::min(s.corner1.z, s.corner2.z);
    grid.maxZ = std::max(s.corner1.z, s.corner2.z);
    grid.columnsWanted = std::floor((grid.maxX - grid.minX) / s.fineX + 1.5);
    grid.rowsWanted = std::floor((grid.maxY - grid.minY) / s.fineY + 1.5);
    if (!(grid.columnsWanted <= kMaxNcColumns) ||
        !(grid.columnsWanted * grid.rowsWanted <= kMaxNcCells)) {
        grid.status = NcGridStatus::TooLarge;
        return grid;
    }
    grid.nx = static_cast<int>(grid.columnsWanted);
    grid.ny = static_cast<int>(grid.rowsWanted);
    // The tool's window, cut to the grid as the offset cuts it, is held in memory too.
    const double reach = s.toolDiameter / 2.0 + std::fabs(s.offsetRadius);
    const double halfX = std::min(std::floor(reach / s.fineX), grid.nx - 1.0);
    const double halfY = std::min(std::floor(reach / s.fineY), grid.ny - 1.0);
    if (!((2 * halfX + 1) * (2 * halfY + 1) <= kMaxNcToolWindow)) {
        grid.status = NcGridStatus::ToolTooLarge;
        return grid;
    }
    // A rough row step under half a fine step would give a step of 0 and a pass that never ends.
    grid.roughRow = std::max(1, static_cast<int>(std::floor(s.roughY / s.fineY + 0.5)));
    const double layers = std::ceil((grid.maxZ - grid.minZ - s.fineZ) / s.roughZ);
    if (!(layers <= kMaxNcRoughLayers)) {
        grid.status = NcGridStatus::TooManyLayers;
        return grid;
    }
    grid.roughLayers = static_cast<int>(layers);
    grid.x0 = s.negative ? -grid.maxX : grid.minX;
    return grid;
}

}  // namespace orvane
