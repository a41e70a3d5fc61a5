// Drawing the browser's cells: thumbnails copied or stretched to 100 x 100, grey where there is
// no entry or no readable picture, and the exclusive-or highlight of the pressed cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "display/pixel_buffer.h"

namespace orvane {

inline constexpr Rgb kEmptyCellColour{200, 200, 200};
// A thumbnail file larger than this is not read (a 100 x 100 bitmap has 30054 bytes).
inline constexpr std::uintmax_t kMaxThumbnailFileBytes = std::uintmax_t{8} << 20;

// Draws the picture at path (nothing: no entry) into the cell whose top-left corner is (left,
// top): a 100 x 100 picture as it is, any other size stretched to fill the cell, and light grey
// when there is no picture or it cannot be read. Pixels outside picture are left alone.
void DrawCell(CPixelBuffer& picture, int left, int top, const std::optional<std::string>& path);

// Exclusive-or of the highlight into the cell at (left, top): a rectangle in (136, 136, 136)
// just inside the cell border, one in (51, 51, 51) a pixel further in. Drawn twice, it is gone.
void ToggleCellHighlight(CPixelBuffer& picture, int left, int top);

}  // namespace orvane
