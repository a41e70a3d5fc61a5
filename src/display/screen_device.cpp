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

void CScreenDevice::MoveTo(float x, float y) {
    m_penX = RoundPixel(x);
    m_penY = RoundPixel(y);
}

namespace {

// One pixel in raster mode Op with the pen's colour bits (alpha cleared).
template <int Op>
inline void ApplyRaster(std::uint32_t& pixel, std::uint32_t pen) {
    if constexpr (Op == kRasterCopy) {
        pixel = 0xFF000000u | pen;
    } else if constexpr (Op == kRasterAndNot) {
        pixel = 0xFF000000u | (pixel & ~pen);
    } else if constexpr (Op == kRasterOr) {
        pixel = 0xFF000000u | pixel | pen;
    } else {
        pixel = 0xFF000000u | (~pixel & 0x00FFFFFFu);
    }
}

// Bresenham from (x0, y0) towards (x1, y1) without the end pixel. Checked: pixels outside the
// buffer are skipped; unchecked (both ends inside, so every pixel is) writes straight through.
template <int Op, bool Checked>
void RasterLine(CPixelBuffer& buffer, std::uint32_t pen, int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int px = x0;
    int py = y0;
    if constexpr (!Checked) {
        std::uint32_t* pixel = &buffer.At(x0, y0);
        const std::ptrdiff_t rowStep = sy * static_cast<std::ptrdiff_t>(buffer.Width());
        while (px != x1 || py != y1) {
            ApplyRaster<Op>(*pixel, pen);
            const int e2 = 2 * error;
            if (e2 >= dy) {
                error += dy;
                px += sx;
                pixel += sx;
            }
            if (e2 <= dx) {
                error += dx;
                py += sy;
                pixel += rowStep;
            }
        }
    } else {
        while (px != x1 || py != y1) {
            if (buffer.Contains(px, py))
                ApplyRaster<Op>(buffer.At(px, py), pen);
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
    }
}

template <int Op>
void RasterLineIn(CPixelBuffer& buffer, std::uint32_t pen, int x0, int y0, int x1, int y1) {
    // The line stays in the box of its two ends, so ends inside the buffer need no checks.
    if (buffer.Contains(x0, y0) && buffer.Contains(x1, y1)) {
        RasterLine<Op, false>(buffer, pen, x0, y0, x1, y1);
    } else {
        RasterLine<Op, true>(buffer, pen, x0, y0, x1, y1);
    }
}

// The steps to a neighbour or to the same pixel from index i on, until the first longer one
// (returned, or count); (x0, y0) follows the points. All the points are in the buffer.
// A step to a neighbour draws its start pixel only, a step to itself nothing. Copy, AND NOT and
// OR give the same pixel when applied twice, and a step to itself is followed by a step that
// leaves (the run ends on no such step), which draws the same start pixel: so they write it
// anyway, without a branch, as these short steps come in no pattern. Invert writes the old value
// back instead.
template <int Op>
int RasterShortSteps(std::uint32_t* pixels, std::ptrdiff_t width, std::uint32_t pen, int& x0,
                     int& y0, const int* xy, int i, int count) {
    int x = x0;
    int y = y0;
    for (; i < count; ++i) {
        const int x1 = xy[2 * i];
        const int y1 = xy[2 * i + 1];
        if (static_cast<unsigned>(x1 - x + 1) > 2u || static_cast<unsigned>(y1 - y + 1) > 2u)
            break;
        std::uint32_t* pixel = &pixels[y * width + x];
        if constexpr (Op != kRasterInvert) {
            ApplyRaster<Op>(*pixel, pen);
        } else {
            const bool moved = x1 != x || y1 != y;
            const std::uint32_t old = *pixel;
            std::uint32_t drawn = old;
            ApplyRaster<Op>(drawn, pen);
            *pixel = moved ? drawn : old;
        }
        x = x1;
        y = y1;
    }
    x0 = x;
    y0 = y;
    return i;
}

// The lines through a run of points from the pen; HoldsRun: every point is in the buffer.
template <int Op, bool HoldsRun>
void RasterRunLines(CPixelBuffer& buffer, std::uint32_t pen, int& penX, int& penY, const int* xy,
                    int count) {
    int x0 = penX;
    int y0 = penY;
    int i = 0;
    while (i < count) {
        if constexpr (HoldsRun) {
            i = RasterShortSteps<Op>(buffer.Data(), buffer.Width(), pen, x0, y0, xy, i, count);
            if (i == count)
                break;
        }
        const int x1 = xy[2 * i];
        const int y1 = xy[2 * i + 1];
        if constexpr (HoldsRun) {
            RasterLine<Op, false>(buffer, pen, x0, y0, x1, y1);
        } else {
            RasterLineIn<Op>(buffer, pen, x0, y0, x1, y1);
        }
        x0 = x1;
        y0 = y1;
        ++i;
    }
    penX = x0;
    penY = y0;
}

// The lines of a run. When the buffer holds the clip rectangle and the pen, it holds every
// point of the run too (they lie in the clip rectangle), so no pixel needs a check.
template <int Op>
void RasterRun(CPixelBuffer& buffer, const ClipRect& clip, std::uint32_t pen, int& penX, int& penY,
               const int* xy, int count) {
    if (buffer.Contains(clip.x0, clip.y0) && buffer.Contains(clip.x1, clip.y1) &&
        buffer.Contains(penX, penY)) {
        RasterRunLines<Op, true>(buffer, pen, penX, penY, xy, count);
    } else {
        RasterRunLines<Op, false>(buffer, pen, penX, penY, xy, count);
    }
}

// The outline of the 5 x 5 square centred on (x, y), every pixel once, all inside the buffer.
template <int Op>
void RasterSquare(CPixelBuffer& buffer, std::uint32_t pen, int x, int y) {
    std::uint32_t* top = &buffer.At(x - 2, y - 2);
    std::uint32_t* bottom = &buffer.At(x - 2, y + 2);
    for (int i = 0; i < 5; ++i) {
        ApplyRaster<Op>(top[i], pen);
        ApplyRaster<Op>(bottom[i], pen);
    }
    for (int j = -1; j <= 1; ++j) {
        ApplyRaster<Op>(buffer.At(x - 2, y + j), pen);
        ApplyRaster<Op>(buffer.At(x + 2, y + j), pen);
    }
}

}  // namespace

namespace {

// Markers whose squares lie inside the clip rectangle and the buffer, drawn straight into the
// buffer; returns the index of the first one that does not fit (or count).
template <int Op>
int RasterSquares(CPixelBuffer& buffer, const ClipRect& clip, std::uint32_t pen, const float* xy,
                  int from, int count, int& penX, int& penY) {
    const int x0 = std::max(clip.x0, 0) + 2;
    const int y0 = std::max(clip.y0, 0) + 2;
    const int x1 = std::min(clip.x1, buffer.Width() - 1) - 2;
    const int y1 = std::min(clip.y1, buffer.Height() - 1) - 2;
    for (int i = from; i < count; ++i) {
        const int px = RoundPixel(xy[2 * i]);
        const int py = RoundPixel(xy[2 * i + 1]);
        if (px < x0 || px > x1 || py < y0 || py > y1)
            return i;
        RasterSquare<Op>(buffer, pen, px, py);
        penX = px - 2;
        penY = py - 2;
    }
    return count;
}

}  // namespace

void CScreenDevice::DrawMarkerRun(const float* xy, int count) {
    const std::uint32_t pen = PackPixel(m_pen) & 0x00FFFFFFu;
    int i = 0;
    while (i < count) {
        switch (m_rasterOp) {
            case kRasterCopy:
                i = RasterSquares<kRasterCopy>(m_buffer, Clip(), pen, xy, i, count, m_penX, m_penY);
                break;
            case kRasterAndNot:
                i = RasterSquares<kRasterAndNot>(m_buffer, Clip(), pen, xy, i, count, m_penX,
                                                 m_penY);
                break;
            case kRasterOr:
                i = RasterSquares<kRasterOr>(m_buffer, Clip(), pen, xy, i, count, m_penX, m_penY);
                break;
            default:
                i = RasterSquares<kRasterInvert>(m_buffer, Clip(), pen, xy, i, count, m_penX,
                                                 m_penY);
                break;
        }
        if (i < count) {
            // Clamped to the clip rectangle or near the buffer's edge: the general marker.
            DrawMarker(xy[2 * i], xy[2 * i + 1]);
            ++i;
        }
    }
}

void CScreenDevice::DrawMarker(float x, float y) {
    const int px = RoundPixel(x);
    const int py = RoundPixel(y);
    const ClipRect& clip = Clip();
    if (px - 2 >= clip.x0 && px + 2 <= clip.x1 && py - 2 >= clip.y0 && py + 2 <= clip.y1 &&
        m_buffer.Contains(px - 2, py - 2) && m_buffer.Contains(px + 2, py + 2)) {
        // Nothing clamped: the same pixels as the four lines below, written directly.
        const std::uint32_t pen = PackPixel(m_pen) & 0x00FFFFFFu;
        switch (m_rasterOp) {
            case kRasterCopy:
                RasterSquare<kRasterCopy>(m_buffer, pen, px, py);
                break;
            case kRasterAndNot:
                RasterSquare<kRasterAndNot>(m_buffer, pen, px, py);
                break;
            case kRasterOr:
                RasterSquare<kRasterOr>(m_buffer, pen, px, py);
                break;
            default:
                RasterSquare<kRasterInvert>(m_buffer, pen, px, py);
                break;
        }
        m_penX = px - 2;
        m_penY = py - 2;
        return;
    }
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

void CScreenDevice::LineRun(const float* xy, int count) {
    // All the points rounded first, in one plain loop.
    if (m_roundedRun.size() < 2 * static_cast<size_t>(count))
        m_roundedRun.resize(2 * static_cast<size_t>(count));
    int* rounded = m_roundedRun.data();
    for (int k = 0; k < 2 * count; ++k)
        rounded[k] = RoundPixel(xy[k]);
    // Steps to the same pixel at the end draw nothing and leave the pen where it is.
    while (count > 0) {
        const int beforeX = count > 1 ? rounded[2 * count - 4] : m_penX;
        const int beforeY = count > 1 ? rounded[2 * count - 3] : m_penY;
        if (rounded[2 * count - 2] != beforeX || rounded[2 * count - 1] != beforeY)
            break;
        --count;
    }
    const std::uint32_t pen = PackPixel(m_pen) & 0x00FFFFFFu;
    switch (m_rasterOp) {
        case kRasterCopy:
            RasterRun<kRasterCopy>(m_buffer, Clip(), pen, m_penX, m_penY, rounded, count);
            break;
        case kRasterAndNot:
            RasterRun<kRasterAndNot>(m_buffer, Clip(), pen, m_penX, m_penY, rounded, count);
            break;
        case kRasterOr:
            RasterRun<kRasterOr>(m_buffer, Clip(), pen, m_penX, m_penY, rounded, count);
            break;
        default:
            RasterRun<kRasterInvert>(m_buffer, Clip(), pen, m_penX, m_penY, rounded, count);
            break;
    }
}

void CScreenDevice::LineTo(float x, float y) {
    // The end pixel itself is left out, so joined lines (and inverting rubber bands) touch
    // every pixel once. The raster mode is chosen once per line, not per pixel.
    const int x1 = RoundPixel(x);
    const int y1 = RoundPixel(y);
    const std::uint32_t pen = PackPixel(m_pen) & 0x00FFFFFFu;
    switch (m_rasterOp) {
        case kRasterCopy:
            RasterLineIn<kRasterCopy>(m_buffer, pen, m_penX, m_penY, x1, y1);
            break;
        case kRasterAndNot:
            RasterLineIn<kRasterAndNot>(m_buffer, pen, m_penX, m_penY, x1, y1);
            break;
        case kRasterOr:
            RasterLineIn<kRasterOr>(m_buffer, pen, m_penX, m_penY, x1, y1);
            break;
        default:
            RasterLineIn<kRasterInvert>(m_buffer, pen, m_penX, m_penY, x1, y1);
            break;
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
