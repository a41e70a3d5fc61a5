// CPixelBuffer: the view window's picture, 32-bit pixels row after row, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/draw_colours.h"

namespace orvane {

class CPixelBuffer {
public:
    // Resizes to width x height (negative sizes become 0); every pixel becomes the background.
    void Resize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // The pixel at (x, y); the caller checks Contains.
    std::uint32_t& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    std::uint32_t At(int x, int y) const {
        return m_pixels[static_cast<std::size_t>(y) * m_width + x];
    }
    // The colour at (x, y), black outside the buffer.
    Rgb ColourAt(int x, int y) const { return Contains(x, y) ? UnpackPixel(At(x, y)) : kBlack; }
    std::uint32_t* Data() { return m_pixels.data(); }
    const std::uint32_t* Data() const { return m_pixels.data(); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace orvane
