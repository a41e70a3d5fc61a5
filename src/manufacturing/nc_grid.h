// The grid an NC program is read off: the ordered stock box, the columns and rows of the height
// map, the roughing row step, and the checks made before anything is allocated.
#pragma once

#include <cstddef>

#include "manufacturing/nc_settings.h"

namespace orvane {

// The engine marks a line without spans with column 9999, so columns stay below it.
inline constexpr int kMaxNcColumns = 9000;
// The height map and its working copies must fit in memory: 36 million cells is 144 MB a copy.
inline constexpr double kMaxNcCells = 36.0e6;
// Roughing layers beyond this come from a rough step Z far below the box's height.
inline constexpr double kMaxNcRoughLayers = 100000;
// The tool's window over the grid: 16 million offsets (64 MB) is a tool 4000 steps across.
inline constexpr double kMaxNcToolWindow = 16.0e6;

enum class NcGridStatus {
    Ready,
    BadValue,       // a step, the tool, the rounding or the scale is not a number in 0..1000000
    ZeroStep,       // a fine or rough step is 0
    TooLarge,       // the height map would exceed kMaxNcColumns or kMaxNcCells
    ToolTooLarge,   // the tool's window would exceed kMaxNcToolWindow
    TooManyLayers,  // the roughing would step down more than kMaxNcRoughLayers layers
};

struct NcGrid {
    NcGridStatus status = NcGridStatus::Ready;
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    int nx = 0;                // floor((maxX - minX) / fineX + 1.5)
    int ny = 0;                // floor((maxY - minY) / fineY + 1.5)
    int roughRow = 1;          // every roughRow-th row is roughed (at least 1)
    int roughLayers = 0;       // ceil((maxZ - minZ - fineZ) / roughZ): the last is the allowance's
    double x0 = 0;             // the X of column 0: minX, or -maxX for a negative mould
    double columnsWanted = 0;  // nx and ny before the limits, for the refusal's message
    double rowsWanted = 0;
    std::size_t Cells() const {
        return static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
    }
};

// The grid of settings, or why there is none.
NcGrid PlanNcGrid(const NcSettings& settings);

}  // namespace orvane
