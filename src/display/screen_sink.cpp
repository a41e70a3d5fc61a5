// Lines of a pass into the view window's picture and depth buffer.
#include "display/screen_sink.h"

#include <algorithm>
#include <vector>

#include "display/depth_buffer.h"
#include "display/screen_device.h"
#include "display/viewport_set.h"

namespace orvane {
namespace {

// Clips and packs the line straight into the pixel buffer when the device is a CScreenDevice;
// other devices get one SetPixel call per pixel.
void PutPixels(CDrawDevice& device, int x0, int y, std::span<const Rgb> pixels) {
    if (auto* screen = dynamic_cast<CScreenDevice*>(&device)) {
        CPixelBuffer& buffer = screen->Buffer();
        if (y < 0 || y >= buffer.Height())
            return;
        // With x0 = -2, five pixels and a wide buffer, first is 0 and last is 2, so row[0] takes
        // pixels[2].
        const int first = std::max(x0, 0);
        const int last = std::min(x0 + static_cast<int>(pixels.size()), buffer.Width()) - 1;
        std::uint32_t* row = &buffer.At(0, y);
        for (int x = first; x <= last; ++x)
            row[x] = PackPixel(pixels[static_cast<std::size_t>(x - x0)]);
        return;
    }
    for (std::size_t k = 0; k < pixels.size(); ++k)
        device.SetPixel(static_cast<float>(x0 + static_cast<int>(k)), static_cast<float>(y),
                        pixels[k]);
}

// The visible depths of line y; a line the buffer holds unwrapped is written as one row.
void PutDepths(CDepthBuffer& buffer, const ClipRect& rect, int y, std::span<const float> depths) {
    if (static_cast<int>(depths.size()) <= buffer.Width()) {
        std::copy(depths.begin(), depths.end(), &buffer.At(rect.x0, y, rect));
        return;
    }
    // A line longer than the buffer's width can't be copied as one run, so At finds the cell for
    // each pixel.
    for (std::size_t k = 0; k < depths.size(); ++k)
        buffer.At(rect.x0 + static_cast<int>(k), y, rect) = depths[k];
}

}  // namespace

void CScreenSink::PutLine(int y, std::span<const Rgb> pixels, std::span<const float> depths) {
    CDrawDevice& device = m_views.Device();
    PutPixels(device, m_rect.x0, y, pixels);
    PutDepths(device.DepthBuffer(), m_rect, y, depths);
    // Follows the latest line, not the highest, so ClearLinesLeft relies on lines arriving top to
    // bottom.
    m_nextLine = y + 1;
    m_views.Present();
}

void CScreenSink::ClearLinesLeft(Rgb colour) {
    if (m_nextLine > m_rect.y1)
        return;
    // Both edges are inclusive: x from 10 to 19 gives 10 pixels. The max stops an inverted
    // rectangle's negative width from becoming a huge size_t.
    const auto width = static_cast<std::size_t>(std::max(m_rect.x1 - m_rect.x0 + 1, 0));
    const std::vector<Rgb> pixels(width, colour);
    const std::vector<float> depths(width, -1.0f);
    CDrawDevice& device = m_views.Device();
    for (int y = m_nextLine; y <= m_rect.y1; ++y) {
        PutPixels(device, m_rect.x0, y, pixels);
        PutDepths(device.DepthBuffer(), m_rect, y, depths);
    }
    // A repeated call now returns at the first check.
    m_nextLine = m_rect.y1 + 1;
    m_views.Present();
}

}  // namespace orvane
