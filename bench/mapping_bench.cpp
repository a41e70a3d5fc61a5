// Speed of Deform > ProjMap and UV-Map on patterns of many points over a dome (points per
// second, items_per_second), and of the background picture under a Shading or Rendering pass
// (frames per second of a 1920 x 1080 viewport).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "display/viewport.h"
#include "model/bmp_reader.h"
#include "model/surface.h"
#include "modelling/projection_mapping.h"
#include "modelling/uv_mapping.h"
#include "solids/background_sampler.h"
#include "solids/pixel_shading.h"

namespace orvane {
namespace {

// A dome n x n control points 30 units across at 8 steps a span (the display grid the
// projection meets: (8 (n - 1) + 1)^2 points, twice as many triangles).
std::unique_ptr<CSurface> Dome(int n) {
    auto dome = std::make_unique<CSurface>();
    dome->m_uCount = n;
    dome->m_vCount = n;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const float x = 30.0f * (static_cast<float>(i) / (n - 1) - 0.5f);
            const float y = 30.0f * (static_cast<float>(j) / (n - 1) - 0.5f);
            dome->m_points.push_back({x, y, 8.0f * std::exp(-(x * x + y * y) / 120.0f)});
        }
    }
    dome->m_basePoints = dome->m_points;
    return dome;
}

// count points spread over the dome's square, 20 units up.
std::vector<Vec3f> Pattern(int count) {
    std::vector<Vec3f> points;
    const int side = static_cast<int>(std::sqrt(static_cast<double>(count)));
    for (int k = 0; k < count; ++k)
        points.push_back({28.0f * (static_cast<float>(k % side) / side - 0.5f),
                          28.0f * (static_cast<float>(k / side) / side - 0.5f), 20.0f});
    return points;
}

std::vector<Vec3f*> Refs(std::vector<Vec3f>& points) {
    std::vector<Vec3f*> refs;
    refs.reserve(points.size());
    for (Vec3f& p : points)
        refs.push_back(&p);
    return refs;
}

void BM_ProjMapOntoDome(benchmark::State& state) {
    const std::unique_ptr<CSurface> dome = Dome(static_cast<int>(state.range(1)));
    const std::vector<Vec3f> pattern = Pattern(static_cast<int>(state.range(0)));
    ProjMapSettings settings;
    settings.placing = ProjPlacing::JustTouch;
    const Matrix4f front = ResetViewMatrix(kFrontView);
    for (auto _ : state) {
        std::vector<Vec3f> points = pattern;
        ProjectionMap(Refs(points), *dome, settings, front);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ProjMapOntoDome)
    ->Args({10000, 17})
    ->Args({100000, 17})
    ->Args({100000, 65})
    ->Unit(benchmark::kMillisecond);

void BM_UvMapOntoDome(benchmark::State& state) {
    const std::unique_ptr<CSurface> dome = Dome(33);
    const std::vector<Vec3f> pattern = Pattern(static_cast<int>(state.range(0)));
    const Matrix4f top = ResetViewMatrix(kTopView);
    for (auto _ : state) {
        std::vector<Vec3f> points = pattern;
        UvMapOntoSurface(Refs(points), *dome, top);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UvMapOntoDome)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The background of a whole 1920 x 1080 viewport from a 4000 x 3000 picture, line by line.
void BM_BackgroundFrame(benchmark::State& state) {
    Picture picture;
    picture.width = 4000;
    picture.height = 3000;
    picture.rowBytes = 12000;
    picture.pixels.assign(static_cast<std::size_t>(12000) * 3000, 0);
    for (std::size_t k = 0; k < picture.pixels.size(); ++k)
        picture.pixels[k] = static_cast<std::uint8_t>(k * 7);
    const ClipRect rect{0, 1919, 0, 1079};
    const auto sampling = static_cast<CBackgroundSampler::Sampling>(state.range(0));
    std::vector<Rgb> line(1920);
    for (auto _ : state) {
        const CBackgroundSampler sampler({&picture, FitMode::AutoFit}, rect, false, sampling,
                                         kShadeBackground);
        for (int y = 0; y < 1080; ++y)
            sampler.BackgroundLine(0, y, line);
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BackgroundFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
