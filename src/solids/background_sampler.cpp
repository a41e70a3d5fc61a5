// The background picture's placement turned into per-column and per-row taps, so a line costs
// one lookup per pixel.
#include "solids/background_sampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/bmp_reader.h"

namespace orvane {

// Gives each pixel of a rectangle its colour from a placed picture or, where the picture does not
// reach, the outside colour. The constructor fits the picture and stores a tap for each
// destination column; BackgroundLine then makes the one row tap its line needs and blends the two
// through Sample, and BackgroundPixel is a line of length one. m_picture is set only after all the
// checks have passed, so a null m_picture tells BackgroundLine that m_columns and the placement
// must not be used.
CBackgroundSampler::CBackgroundSampler(const BackgroundPicture& background, const ClipRect& rect,
                                       bool rowsUp, Sampling sampling, Rgb outside)
    : m_rect(rect), m_rowsUp(rowsUp), m_sampling(sampling), m_outside(outside) {
    const Picture* picture = background.picture;
    // The sides are widened before multiplying so the byte count cannot overflow an int; a buffer
    // shorter than its rows counts as no picture.
    if (picture == nullptr || picture->width < 1 || picture->height < 1 ||
        picture->pixels.size() <
            static_cast<std::size_t>(picture->rowBytes) * static_cast<std::size_t>(picture->height))
        return;
    const int k = std::max(1, background.samples);
    // The fit is made in output pixels and scaled back by k. With 801 columns and k = 2, the
    // viewport is 400 wide and covers at most 800 columns, so the last one keeps the outside
    // colour.
    m_placement = FitPicture(picture->width, picture->height,
                             {0, 0, (rect.x1 - rect.x0 + 1) / k, (rect.y1 - rect.y0 + 1) / k},
                             background.fit);
    PixelRect& placed = m_placement.destination;
    placed = {rect.x0 + placed.x * k, rect.y0 + placed.y * k, placed.width * k, placed.height * k};
    const PixelRect& src = m_placement.source;
    const PixelRect& dst = m_placement.destination;
    if (src.width < 1 || src.height < 1 || dst.width < 1 || dst.height < 1)
        return;
    m_picture = picture;
    m_columns.resize(static_cast<std::size_t>(dst.width));
    for (int i = 0; i < dst.width; ++i)
        m_columns[static_cast<std::size_t>(i)] =
            MakeTap(dst.x + i, dst.x, dst.width, src.x, src.width, sampling);
}

CBackgroundSampler::Tap CBackgroundSampler::MakeTap(int at, int destStart, int destLength,
                                                    int srcStart, int srcLength,
                                                    Sampling sampling) {
    const std::int64_t offset = at - destStart;
    if (sampling == Sampling::Nearest) {
        // Two source pixels over four destination pixels give 0, 0, 1, 1. The offset stays below
        // destLength, so the result stays inside the source part.
        const int k = srcStart + static_cast<int>(offset * srcLength / destLength);
        return {k, k, 0.0f};
    }
    // Pixel centres map onto pixel centres; the edges repeat the outermost pixels.
    const double f = srcStart + (static_cast<double>(offset) + 0.5) * srcLength / destLength - 0.5;
    const double last = srcStart + srcLength - 1;
    // With the same two over four, f runs -0.25, 0.25, 0.75, 1.25 and is clamped to 0, 0.25, 0.75,
    // 1.
    const double clamped = std::clamp(f, static_cast<double>(srcStart), last);
    const int first = static_cast<int>(std::floor(clamped));
    // On the last pixel first + 1 would leave the source part, so that pixel is paired with
    // itself, at weight 0.
    const int second = std::min(first + 1, static_cast<int>(last));
    return {first, second, static_cast<float>(clamped - first)};
}

Rgb CBackgroundSampler::Sample(const Tap& column, const std::uint8_t* upper,
                               const std::uint8_t* lower, float v) const {
    const std::uint8_t* a = upper + column.first * 3;
    if (m_sampling == Sampling::Nearest)
        return {a[2], a[1], a[0]};
    const std::uint8_t* b = upper + column.second * 3;
    const std::uint8_t* c = lower + column.first * 3;
    const std::uint8_t* d = lower + column.second * 3;
    const float u = column.weight;
    const auto mix = [&](int k) {
        // The bytes promote to int, so a falling difference stays negative instead of wrapping.
        const float top = a[k] + (b[k] - a[k]) * u;
        const float bottom = c[k] + (d[k] - c[k]) * u;
        // The cast truncates, so the added half rounds to the nearest value.
        return static_cast<std::uint8_t>(top + (bottom - top) * v + 0.5f);
    };
    return {mix(2), mix(1), mix(0)};
}

Rgb CBackgroundSampler::BackgroundPixel(int x, int y) const {
    Rgb colour = m_outside;
    BackgroundLine(x, y, {&colour, 1});
    return colour;
}

void CBackgroundSampler::BackgroundLine(int x0, int y, std::span<Rgb> pixels) const {
    std::fill(pixels.begin(), pixels.end(), m_outside);
    if (m_picture == nullptr)
        return;
    const PixelRect& dst = m_placement.destination;
    const int row = m_rowsUp ? m_rect.y0 + m_rect.y1 - y : y;
    if (row < dst.y || row >= dst.y + dst.height)
        return;
    const PixelRect& src = m_placement.source;
    const Tap rowTap = MakeTap(row, dst.y, dst.height, src.y, src.height, m_sampling);
    // Source rows count from the picture's top; the picture keeps its bottom row first.
    const int top = m_picture->height - 1;
    // In a picture 100 rows high, source row 0 is stored row 99.
    const std::uint8_t* upper = m_picture->Pixel(0, top - rowTap.first);
    const std::uint8_t* lower = m_picture->Pixel(0, top - rowTap.second);
    // Clipping to the placement keeps x - dst.x a valid index into m_columns; when the two do not
    // overlap, the loop does not run.
    const int from = std::max(x0, dst.x);
    const int to = std::min(x0 + static_cast<int>(pixels.size()), dst.x + dst.width);
    for (int x = from; x < to; ++x)
        pixels[static_cast<std::size_t>(x - x0)] =
            Sample(m_columns[static_cast<std::size_t>(x - dst.x)], upper, lower, rowTap.weight);
}

}  // namespace orvane
