// Setting stones on a torus band of major radius 9 and tube 1.5 (48 x 24 control points): one
// stone at a line of sight's hit, with and without its seat and four prongs, and a pavé row of
// N round stones of 1.5 mm along the band's top, seated; reported as time per setting with the
// stones placed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "gem_cuts.h"
#include "model/curve.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "modelling/stone_setting.h"
#include "support/round_solids.h"

namespace orvane {
namespace {

const CGemLibrary& RoundGem() {
    static const CGemLibrary gems = [] {
        CGemLibrary library;
        library.Add(gems::ToPolyMesh(gems::LibraryGems()[0].mesh));
        return library;
    }();
    return gems;
}

std::unique_ptr<CCurve> TopCircle() {
    auto curve = std::make_unique<CCurve>();
    constexpr int n = 24;
    const double rho = testing::ControlRadius(9.0, n);
    for (int i = 0; i < n; ++i) {
        const double a = testing::kTwoPi * i / n;
        curve->m_points.push_back(
            {static_cast<float>(rho * std::cos(a)), static_cast<float>(rho * std::sin(a)), 1.5f});
    }
    curve->m_closed = 1;
    curve->m_basePoints = curve->m_points;
    return curve;
}

void PlaceStone(benchmark::State& state) {
    const bool held = state.range(0) != 0;
    const StoneSetting setting{0, 6.5, 0.4, {held, 0.05, held ? 4 : 0, 0.8, false}};
    for (auto _ : state) {
        CObjectList list;
        list.AppendObject(testing::Torus(9.0, 1.5));
        const auto hit = NearestModelHit(list, {0.3f, 9.0f, 30.0f}, {0, 0, -1});
        benchmark::DoNotOptimize(SetStone(list, RoundGem(), setting, *hit, {0, 0, 1}).placed);
    }
}

void PaveAlongTop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const StoneSetting setting{0, 1.5, 0.1, {true, 0.05, 0, 0.5, false}};
    const PaveRequest pave{count, 1.5, 1.5, 0.2, 0.1, {0, 0, 1}};
    const std::unique_ptr<CCurve> curve = TopCircle();
    SettingResult result;
    for (auto _ : state) {
        CObjectList list;
        list.AppendObject(testing::Torus(9.0, 1.5));
        result = SetPave(list, RoundGem(), setting, pave, *curve);
        benchmark::DoNotOptimize(result.placed);
    }
    state.counters["placed"] = result.placed;
    state.counters["left_out"] = result.leftOut;
}

BENCHMARK(PlaceStone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// 0: as many as fit round the whole band (33).
BENCHMARK(PaveAlongTop)->Arg(15)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
