// The in-memory picture of a pass.
#include "solids/picture_sink.h"

#include <algorithm>

namespace orvane {

// An inverted rectangle gives an empty picture. Depths start at -1, which stays wherever no line
// is put.
CPictureSink::CPictureSink(const ClipRect& rect)
    : m_rect(rect),
      m_width(std::max(rect.x1 - rect.x0 + 1, 0)),
      m_height(std::max(rect.y1 - rect.y0 + 1, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)),
      m_depths(m_pixels.size(), -1.0f) {}

// Lines outside the rectangle are dropped unrecorded; a repeated line is recorded again and
// overwrites its row. Spans longer than the width are cut, and shorter ones leave the rest of the
// row as it was.
void CPictureSink::PutLine(int y, std::span<const Rgb> pixels, std::span<const float> depths) {
    if (y < m_rect.y0 || y > m_rect.y1)
        return;
    m_lines.push_back(y);
    const std::size_t row = static_cast<std::size_t>(y - m_rect.y0) * m_width;
    const std::size_t count = std::min(pixels.size(), static_cast<std::size_t>(m_width));
    std::copy_n(pixels.begin(), count, m_pixels.begin() + static_cast<std::ptrdiff_t>(row));
    const std::size_t depthCount = std::min(depths.size(), static_cast<std::size_t>(m_width));
    std::copy_n(depths.begin(), depthCount, m_depths.begin() + static_cast<std::ptrdiff_t>(row));
}

// Takes scene coordinates, not offsets; x and y must lie inside the rectangle.
Rgb CPictureSink::At(int x, int y) const {
    return m_pixels[static_cast<std::size_t>(y - m_rect.y0) * m_width +
                    static_cast<std::size_t>(x - m_rect.x0)];
}

}  // namespace orvane
