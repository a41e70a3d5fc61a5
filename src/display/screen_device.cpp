// CScreenDevice: pen, fill and raster modes over the pixel buffer, and the line rasterizer.
#include "display/screen_device.h"

#include <algorithm>
#include <cstdlib>

namespace orvane {
namespace {

TextPainter& InstalledTextPainter() {
    static TextPainter painter;
    return painter;
}

}  // namespace

void SetTextPainter(TextPainter painter) {
    InstalledTextPainter() = std::move(painter);
}

void CScreenDevice::Clear() {
    const int x0 = std::max(Clip().x0, 0);
    const int y0 = std::max(Clip().y0, 0);
    const int x1 = std::min(Clip().x1, m_buffer.Width() - 1);
    const int y1 = std::min(Clip().y1, m_buffer.Height() - 1);
    const std::uint32_t fill = PackPixel(m_fill);
    for (int y = y0; y <= y1; ++y) {
        std::fill(&m_buffer.At(x0, y), &m_buffer.At(x0, y) + std::max(x1 - x0 + 1, 0), fill);
    }
}

void CScreenDevice::SetColor(Rgb colour) {
    m_pen = colour;
    m_fill = colour;
    m_textColour = colour;
}

void CScreenDevice::SetRasterMode(int mode) {
    m_pen = kLabelColour;
    if (mode >= kRasterCopy && mode <= kRasterInvert)
        m_rasterOp = mode;
}

void CScreenDevice::SetPixel(float x, float y, Rgb colour) {
    const int px = RoundPixel(x);
    const int py = RoundPixel(y);
    if (m_buffer.Contains(px, py))
        m_buffer.At(px, py) = PackPixel(colour);
}

Rgb CScreenDevice::GetPixel(float x, float y) {
    return m_buffer.ColourAt(RoundPixel(x), RoundPixel(y));
}

void CScreenDevice::DrawMarker(float x, float y) {
    const int px = RoundPixel(x);
    const int py = RoundPixel(y);
    const float left = static_cast<float>(std::max(px - 2, Clip().x0));
    const float right = static_cast<float>(std::min(px + 2, Clip().x1));
    const float top = static_cast<float>(std::max(py - 2, Clip().y0));
    const float bottom = static_cast<float>(std::min(py + 2, Clip().y1));
    MoveTo(left, top);
    LineTo(right, top);
    LineTo(right, bottom);
    LineTo(left, bottom);
    LineTo(left, top);
}

void CScreenDevice::MoveTo(float x, float y) {
    m_penX = RoundPixel(x);
    m_penY = RoundPixel(y);
}

void CScreenDevice::Plot(int x, int y) {
    if (!m_buffer.Contains(x, y))
        return;
    std::uint32_t& pixel = m_buffer.At(x, y);
    const std::uint32_t pen = PackPixel(m_pen) & 0x00FFFFFFu;
    switch (m_rasterOp) {
        case kRasterCopy:
            pixel = 0xFF000000u | pen;
            break;
        case kRasterAndNot:
            pixel = 0xFF000000u | (pixel & ~pen);
            break;
        case kRasterOr:
            pixel = 0xFF000000u | pixel | pen;
            break;
        default:
            pixel = 0xFF000000u | (~pixel & 0x00FFFFFFu);
            break;
    }
}

void CScreenDevice::LineTo(float x, float y) {
    // Bresenham from the pen to the end point; the end pixel itself is left out, so joined
    // lines (and inverting rubber bands) touch every pixel once.
    const int x1 = RoundPixel(x);
    const int y1 = RoundPixel(y);
    int px = m_penX;
    int py = m_penY;
    const int dx = std::abs(x1 - px);
    const int dy = -std::abs(y1 - py);
    const int sx = px < x1 ? 1 : -1;
    const int sy = py < y1 ? 1 : -1;
    int error = dx + dy;
    while (px != x1 || py != y1) {
        Plot(px, py);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            px += sx;
        }
        if (e2 <= dx) {
            error += dx;
            py += sy;
        }
    }
    m_penX = x1;
    m_penY = y1;
}

void CScreenDevice::DrawText(float x, float y, const std::string& text) {
    const TextPainter& painter = InstalledTextPainter();
    if (painter)
        painter(m_buffer, RoundPixel(x), RoundPixel(y), text, m_textColour);
}

}  // namespace orvane
