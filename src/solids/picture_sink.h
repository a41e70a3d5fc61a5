// CPictureSink: a pass's picture kept in memory, for tests, benchmarks and writers that need
// the whole picture at once.
#pragma once

#include <span>
#include <vector>

#include "solids/clip_rect.h"
#include "solids/image_sink.h"

namespace orvane {

class CPictureSink final : public CImageSink {
public:
    // A picture of rect, black with no depths until its lines arrive.
    explicit CPictureSink(const ClipRect& rect);

    void PutLine(int y, std::span<const Rgb> pixels, std::span<const float> depths) override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixels and depths row by row from the rectangle's top line.
    const std::vector<Rgb>& Pixels() const { return m_pixels; }
    const std::vector<float>& Depths() const { return m_depths; }
    // Pixel (x, y) in the pass's coordinates; x and y inside the rectangle.
    Rgb At(int x, int y) const;
    // The lines received, in the order they came.
    const std::vector<int>& Lines() const { return m_lines; }

private:
    ClipRect m_rect;
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_pixels;
    std::vector<float> m_depths;
    std::vector<int> m_lines;
};

}  // namespace orvane
