// The depth map through the geometry-only pass and the crease test on it.
#include "exchange/outline_drawing.h"

#include <cmath>

#include "shell/progress.h"
#include "solids/pixel_shading.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

// Scans a view into a map of nearest depths and turns that map into grey outline pixels.
// OutlineDepthMap runs first and fills the map, border included; OutlineRow then averages factor x
// factor samples into each pixel, asking OnCrease, which compares slopes through Bend. Both must
// be given the same width, because it fixes the map's stride.
constexpr float kNoDepth = -1e20f;

// The depth of the nearest interval once the leading thin ones are dropped.
float NearestDepth(std::span<const ScanInterval> list) {
    const std::size_t visible = FirstVisibleCrossing(list);
    // Crossings count two to an interval, so an index of twice the list's size or more means
    // nothing is left to see.
    if (visible >= list.size() * 2)
        return kNoDepth;
    return CrossingOf(list, visible).depth;
}

// Whether sample at (mx, my) of a map of stride columns lies on a crease.
bool OnCrease(std::span<const float> map, std::size_t stride, std::size_t mx, std::size_t my,
              double threshold) {
    // Widened to double because the step to an empty sample is about 1e20, and its square in Bend
    // would overflow a float.
    const auto d = [&](std::size_t x, std::size_t y) {
        return static_cast<double>(map[y * stride + x]);
    };
    const double h0 = d(mx - 1, my), h1 = d(mx, my), h2 = d(mx + 1, my), h3 = d(mx + 2, my);
    const double v0 = d(mx, my - 1), v2 = d(mx, my + 1), v3 = d(mx, my + 2);
    // The last two tests catch a crease lying between two samples: depths 0, 1, 1, 0 have slopes
    // 1, 0, -1, where neighbouring slopes bend by only 0.29 but the outer two by 1.
    return Bend(h2 - h1, h1 - h0) >= threshold || Bend(v2 - h1, h1 - v0) >= threshold ||
           Bend(h3 - h2, h1 - h0) >= threshold || Bend(v3 - v2, h1 - v0) >= threshold;
}

}  // namespace

double Bend(double a, double b) {
    // One minus the cosine of the angle between the directions (1, a) and (1, b): slopes 0 and 1
    // give 0.29, slopes 1 and -1 give 1.
    return 1.0 - (a * b + 1.0) / std::sqrt((a * a + 1.0) * (b * b + 1.0));
}

std::vector<float> OutlineDepthMap(const ScanContext& context, int width, int height,
                                   CProgress& progress) {
    const std::size_t stride = static_cast<std::size_t>(width) + 3;
    const int rows = height + 3;
    std::vector<float> map(stride * static_cast<std::size_t>(rows), kNoDepth);
    ScanContext pass = context;
    pass.pass = PassKind::Geometry;
    pass.rect = {-1, width + 1, -1, height + 1};
    CScanScene scene(pass);
    for (int y = -1; y <= height + 1; ++y) {
        if (!progress.Report(static_cast<double>(y + 1) / rows))
            return {};
        if (scene.Empty() || !scene.BeginLine(y))
            continue;
        float* line = map.data() + static_cast<std::size_t>(y + 1) * stride;
        const int last = std::min(scene.LastColumn(), width + 1);
        // The clamping keeps x + 1 within the row's 0 .. width + 2; columns not visited stay at
        // kNoDepth.
        for (int x = std::max(scene.FirstColumn(), -1); x <= last; ++x)
            line[x + 1] = NearestDepth(scene.IntervalsAt(x));
    }
    return map;
}

void OutlineRow(std::span<const float> map, int width, int factor, int r, double threshold,
                std::span<Rgb> row) {
    const std::size_t stride = static_cast<std::size_t>(width) + 3;
    const int samples = factor * factor;
    for (std::size_t px = 0; px < row.size(); ++px) {
        int plain = 0;
        for (int sy = 0; sy < factor; ++sy) {
            for (int sx = 0; sx < factor; ++sx) {
                const std::size_t mx = px * static_cast<std::size_t>(factor) + sx + 1;
                const std::size_t my = static_cast<std::size_t>(r * factor + sy) + 1;
                plain += OnCrease(map, stride, mx, my, threshold) ? 0 : 1;
            }
        }
        // Integer division rounds down: with factor 2 and one crease among the four samples, 255 *
        // 3 / 4 gives 191.
        const auto grey = static_cast<std::uint8_t>(255 * plain / samples);
        row[px] = {grey, grey, grey};
    }
}

}  // namespace orvane
