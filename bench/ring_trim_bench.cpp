// Speed of the ring blanks and the trims from curves: making a US 7 band, measuring a band back
// for its size, and projecting an oval onto the top of the band (257 x 97 grid points) and onto
// a small sheet, in loop points per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/matrix4f.h"
#include "modelling/curve_trim.h"
#include "modelling/ring_band.h"
#include "modelling/ring_blank.h"
#include "modelling/ring_sizes.h"

namespace orvane {
namespace {

RingBlankShape Us7() {
    return {RingInnerDiameter(RingSizeSystem::kUs, 7), 4.0, 1.6, RingProfile::kComfortFit};
}

// A closed oval of 12 points about (x, y) in the X/Y plane, above everything (z = 50).
std::unique_ptr<CCurve> Oval(double x, double y, double rx, double ry) {
    auto curve = std::make_unique<CCurve>();
    std::vector<Vec3f> points;
    for (int k = 0; k < 12; ++k) {
        const double a = k * 0.5235987755982988;
        points.push_back({static_cast<float>(x + rx * std::cos(a)),
                          static_cast<float>(y + ry * std::sin(a)), 50.0f});
    }
    curve->SetPoints(std::move(points));
    curve->m_closed = 1;
    return curve;
}

void BM_MakeRingBlank(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeRingBlank(Us7()));
}
BENCHMARK(BM_MakeRingBlank);

void BM_MeasureRingBand(benchmark::State& state) {
    const auto band = MakeRingBlank(Us7());
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureRingBand(*band));
}
BENCHMARK(BM_MeasureRingBand);

void Project(benchmark::State& state, const CSurface& surface, const CCurve& curve) {
    int points = 0;
    for (auto _ : state) {
        const CurveTrim trim = ProjectCurveTrim(curve, surface, Identity(), TrimKeep::kOutside);
        if (trim.problem != CurveTrimProblem::kNone) {
            state.SkipWithError("the oval missed the surface");
            return;
        }
        points += trim.loop.PointCount();
    }
    state.SetItemsProcessed(points);
}

// Seen from the top, the oval lands on the band's top face.
void BM_ProjectOntoRingBlank(benchmark::State& state) {
    Project(state, *MakeRingBlank(Us7()), *Oval(0, 0, 0.8, 1.2));
}
BENCHMARK(BM_ProjectOntoRingBlank)->Unit(benchmark::kMillisecond);

void BM_ProjectOntoSheet(benchmark::State& state) {
    CSurface sheet;
    std::vector<Vec3f> net;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            net.push_back({float(i), float(j), 0.2f * float((i + j) % 2)});
    sheet.SetPoints(std::move(net));
    sheet.m_uCount = sheet.m_vCount = 8;
    Project(state, sheet, *Oval(3.5, 3.5, 2, 1.3));
}
BENCHMARK(BM_ProjectOntoSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
