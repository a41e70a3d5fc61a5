// Volume / Mass's estimate over the resolution: a torus ring of major radius 9 and tube radius
// 1 (exact volume 2 pi^2 R r^2 = 177.653) and a cube of side 10, each at grid steps from 0.4 to
// 0.0125; reported as the time per estimate with the volume and its relative error.
#include <benchmark/benchmark.h>

#include <cmath>

#include "manufacturing/volume_estimate.h"
#include "model/gem_library.h"
#include "shell/progress.h"
#include "solids/scan_fixtures.h"
#include "support/round_solids.h"

namespace orvane {
namespace {

constexpr double kTorusVolume = 2.0 * 3.141592653589793 * 3.141592653589793 * 9.0;
constexpr double kCubeVolume = 1000.0;

void Estimate(benchmark::State& state, const CModelObject& solid, double exact) {
    const float r = static_cast<float>(state.range(0)) / 10000.0f;
    for (auto _ : state) {
        CSilentProgress progress;
        benchmark::DoNotOptimize(EstimateVolume(&solid, CGemLibrary(), r, progress).volume);
    }
    CSilentProgress progress;
    const VolumeEstimate estimate = EstimateVolume(&solid, CGemLibrary(), r, progress);
    state.counters["resolution"] = r;
    state.counters["volume"] = estimate.volume;
    state.counters["error_pct"] = 100.0 * (estimate.volume - exact) / exact;
    state.counters["lines"] = estimate.grid.lines;
}

void TorusRing(benchmark::State& state) {
    static const auto torus = testing::Torus(9.0, 1.0);
    Estimate(state, *torus, kTorusVolume);
}

// Set off the grid so that no face lies on a sample.
void Cube(benchmark::State& state) {
    static const auto cube = testing::Box({0.013f, 0.027f, 0.031f}, {10.013f, 10.027f, 10.031f});
    Estimate(state, *cube, kCubeVolume);
}

// Resolutions in units of 0.0001.
void Resolutions(benchmark::internal::Benchmark* b) {
    for (const int r : {4000, 2000, 1000, 500, 250, 125})
        b->Arg(r);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(TorusRing)->Apply(Resolutions);
BENCHMARK(Cube)->Apply(Resolutions);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
