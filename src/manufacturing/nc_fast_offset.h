// The fast way of the tool offset: the map's heights bounded in square blocks, each block
// bounded by its highest height plus the kernel's highest value over the offsets it covers,
// and only the blocks (and their rows) whose bound beats the best found are added up. It gives
// the direct kernel's heights exactly: a bound is the float sum of a highest height and a
// highest kernel value, which no term it covers can exceed (rounding to nearest keeps the
// order of sums), and passing over a term that cannot beat the best never changes a maximum.
#pragma once

#include "manufacturing/nc_height_map.h"
#include "manufacturing/nc_tool_offset.h"

namespace orvane {

// map becomes, at every cell, the highest of -9999 and map plus kernel over the window (cells
// off the grid do not count; heights that are not numbers never win), on threads (PassThreadCount
// of threads) taking bands of rows.
void MaxByBlocks(const ToolKernel& kernel, HeightMap& map, int threads);

}  // namespace orvane
