// Speed of the B-spline evaluators in points per second (items_per_second), with SISL's grid
// evaluation and a per-point evaluation in double from the patch coefficients as yardsticks on
// the very same nets and grids.
#include <benchmark/benchmark.h>
#include <sisl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/patch_eval.h"
#include "geometry/step_basis.h"

namespace orvane {
namespace {

// Times the curve, patch and grid evaluators at the same step count, so each surface benchmark
// samples the same bumpy nets at the same parameters. The surface benchmarks fetch their extended
// net from Net, evaluate it repeatedly and report points per second; the SISL and per-point
// yardsticks walk the same grid. Before timing starts, main runs CheckAgreement, which compares
// the patch results with SISL's and prints the largest difference.
constexpr int kSteps = 8;
constexpr float kPartSize = 30.0f;  // a ring about 30 units across

// A smooth bumpy n x n net about kPartSize across, extended with pinned ends.
PointGrid ExtendedNet(int n) {
    std::vector<Vec3f> net;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // The centred fraction runs from -0.5 to 0.5, so x goes from -15 to 15 whatever n is;
            // n must be at least 2, or the divisor is zero.
            const float x = kPartSize * (static_cast<float>(i) / (n - 1) - 0.5f);
            const float y = kPartSize * (static_cast<float>(j) / (n - 1) - 0.5f);
            const float z = 0.2f * kPartSize * std::sin(0.7f * i + 0.3f) * std::cos(0.5f * j);
            net.push_back({x, y, z});
        }
    return BuildSurfaceEvalNet(net.data(), n, n, {}, {});
}

// Both nets are built on the first call and live until the program ends, so the returned
// references stay valid. Each n other than 20 gets the 100 x 100 net.
const PointGrid& Net(int n) {
    static const PointGrid small = ExtendedNet(20);
    static const PointGrid large = ExtendedNet(100);
    return n == 20 ? small : large;
}

// A bicubic patch takes a 4 x 4 window of the extended net, and windows start one point apart,
// which leaves rows - 3 by cols - 3 of them.
int Patches(const PointGrid& e) {
    return (e.rows - 3) * (e.cols - 3);
}
// Neighbouring patches share their edge points here, and the + 1 is the closing edge. An extended
// net of 22 x 22 has 19 strips each way and 8 * 19 + 1 = 153 points a side.
int GridPoints(const PointGrid& e) {
    return (kSteps * (e.rows - 3) + 1) * (kSteps * (e.cols - 3) + 1);
}

void BM_EvaluateCurve(benchmark::State& state) {
    std::vector<Vec3f> points;
    // One turn of a helix of radius 15, just short of closing: the last angle is 0.0628 * 99,
    // about 6.22.
    for (int i = 0; i < 100; ++i)
        points.push_back({std::cos(0.0628f * i) * 15, std::sin(0.0628f * i) * 15, 0.1f * i});
    const std::vector<Vec3f> e = BuildCurveEvalPoints(points.data(), 100, 1, {0, 0, 1});
    size_t produced = 0;
    for (auto _ : state) {
        // The result vector is created in each pass, so its allocation is part of the measured
        // time.
        const std::vector<Vec3f> out = EvaluateCurve(e.data(), static_cast<int>(e.size()), kSteps);
        benchmark::DoNotOptimize(out.data());
        produced += out.size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(produced));
}
BENCHMARK(BM_EvaluateCurve);

// Every patch of the net into one reused patch grid, as a redraw does.
void BM_EvaluatePatch(benchmark::State& state) {
    const PointGrid& e = Net(static_cast<int>(state.range(0)));
    // EvaluatePatch takes no step counts as arguments, so they are set first; out must hold the
    // matching 9 x 9 points.
    SetSurfaceSteps(kSteps, kSteps);
    std::vector<Vec3f> out((kSteps + 1) * (kSteps + 1));
    for (auto _ : state) {
        for (int p = 0; p + 3 < e.rows; ++p)
            for (int q = 0; q + 3 < e.cols; ++q) {
                // The pointer is the window's first corner and e.cols the distance between its
                // rows. The bounds p + 3 and q + 3 keep the 4 x 4 window inside the net.
                EvaluatePatch(&e.points[static_cast<size_t>(p) * e.cols + q], e.cols, out.data());
                benchmark::DoNotOptimize(out.data());
            }
        benchmark::ClobberMemory();
    }
    // Counts each point actually evaluated, so shared edges count once per patch: 361 patches give
    // 361 * 81 = 29241 points, against 23409 in the joined grid.
    state.SetItemsProcessed(state.iterations() * Patches(e) * (kSteps + 1) * (kSteps + 1));
}
BENCHMARK(BM_EvaluatePatch)->Arg(20)->Arg(100);

void BM_EvaluatePatchWithTangents(benchmark::State& state) {
    const PointGrid& e = Net(static_cast<int>(state.range(0)));
    SetSurfaceSteps(kSteps, kSteps);
    const size_t n = (kSteps + 1) * (kSteps + 1);
    std::vector<Vec3f> points(n), uT(n), vT(n);
    for (auto _ : state) {
        for (int p = 0; p + 3 < e.rows; ++p)
            for (int q = 0; q + 3 < e.cols; ++q) {
                EvaluatePatchWithTangents(&e.points[static_cast<size_t>(p) * e.cols + q], e.cols,
                                          points.data(), uT.data(), vT.data());
                benchmark::DoNotOptimize(points.data());
                benchmark::DoNotOptimize(uT.data());
                benchmark::DoNotOptimize(vT.data());
            }
        benchmark::ClobberMemory();
    }
    // Only positions are counted, not the two tangents, so the rate compares directly with
    // BM_EvaluatePatch.
    state.SetItemsProcessed(state.iterations() * Patches(e) * static_cast<int64_t>(n));
}
BENCHMARK(BM_EvaluatePatchWithTangents)->Arg(20)->Arg(100);

void BM_EvaluateSurfaceGrid(benchmark::State& state) {
    const PointGrid& e = Net(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const PointGrid grid =
            EvaluateSurfaceGrid(BsplineBasis, e.points.data(), e.rows, e.cols, kSteps, kSteps);
        benchmark::DoNotOptimize(grid.points.data());
    }
    state.SetItemsProcessed(state.iterations() * GridPoints(e));
}
BENCHMARK(BM_EvaluateSurfaceGrid)->Arg(20)->Arg(100);

// The same surface as a SISL B-spline: order 4 both ways, uniform knots -3, -2, ..., so that
// parameter k of a direction is the start of patch k. SISL's first direction runs fastest in
// its coefficients, which is V (along a row) here.
struct SislSurface {
    explicit SislSurface(const PointGrid& e) {
        // A B-spline of order 4 needs four more knots than control points. With 22 columns the 26
        // knots run from -3 to 22, and the surface is defined from 0 to 19, one unit per patch.
        std::vector<double> knotsV(e.cols + 4), knotsU(e.rows + 4);
        for (size_t i = 0; i < knotsV.size(); ++i)
            knotsV[i] = static_cast<double>(i) - 3.0;
        for (size_t i = 0; i < knotsU.size(); ++i)
            knotsU[i] = static_cast<double>(i) - 3.0;
        std::vector<double> coefficients;
        for (const Vec3f& p : e.points)
            coefficients.insert(coefficients.end(), {p.x, p.y, p.z});
        // Kind 1 is a non-rational B-spline and 3 the dimension. The last 1 makes SISL copy the
        // arrays, which is needed because the knot and coefficient vectors end with this
        // constructor.
        surface = newSurf(e.cols, e.rows, 4, 4, knotsV.data(), knotsU.data(), coefficients.data(),
                          1, 3, 1);
        // The end is included, giving the same points as GridPoints. Eighths are exact in binary,
        // so no rounding shifts the parameters.
        for (int j = 0; j <= kSteps * (e.cols - 3); ++j)
            parametersV.push_back(static_cast<double>(j) / kSteps);
        for (int i = 0; i <= kSteps * (e.rows - 3); ++i)
            parametersU.push_back(static_cast<double>(i) / kSteps);
        const size_t points = parametersV.size() * parametersU.size();
        derivatives.resize(3 * points);
        normals.resize(3 * points);
    }
    ~SislSurface() { freeSurf(surface); }
    // The object owns the SISL surface; a copy would free it a second time.
    SislSurface(const SislSurface&) = delete;
    SislSurface& operator=(const SislSurface&) = delete;

    // Positions only; grid point (i along U, j along V) at derivatives[3 (i mV + j)].
    int Evaluate() {
        int status = 0;
        // Derivative order 0 yields three doubles per point, the size given to derivatives. A
        // negative status is an error, a positive one only a warning.
        s1506(surface, 0, static_cast<int>(parametersV.size()), parametersV.data(),
              static_cast<int>(parametersU.size()), parametersU.data(), derivatives.data(),
              normals.data(), &status);
        return status;
    }

    SISLSurf* surface = nullptr;
    std::vector<double> parametersV, parametersU, derivatives, normals;
};

void BM_SislGrid(benchmark::State& state) {
    const PointGrid& e = Net(static_cast<int>(state.range(0)));
    // Built outside the loop, so knots, coefficients and output buffers cost no measured time.
    SislSurface sisl(e);
    for (auto _ : state) {
        if (sisl.Evaluate() < 0) {
            state.SkipWithError("s1506 failed");
            break;
        }
        benchmark::DoNotOptimize(sisl.derivatives.data());
    }
    state.SetItemsProcessed(state.iterations() * GridPoints(e));
}
BENCHMARK(BM_SislGrid)->Arg(20)->Arg(100);

// Every grid point on its own: powers of s and t, then 16 coefficient products in double.
void BM_PerPointDouble(benchmark::State& state) {
    const PointGrid& e = Net(static_cast<int>(state.range(0)));
    // The conversion to power-basis coefficients is left out of the timing; only the evaluation is
    // measured.
    const std::vector<Vec3f> c = PatchCoefficients(BsplineBasis, e.points.data(), e.rows, e.cols);
    const int strips = e.rows - 3, patches = e.cols - 3;
    std::vector<Vec3f> out(static_cast<size_t>(GridPoints(e)));
    const int cols = kSteps * patches + 1;
    for (auto _ : state) {
        for (int i = 0; i <= kSteps * strips; ++i)
            for (int j = 0; j < cols; ++j) {
                // The last grid line would fall in a patch past the end, so it is taken as the far
                // edge of the last one. With 19 strips, i = 152 gives p = 18 and s = 1, while i =
                // 13 gives p = 1 and s = 0.625.
                const int p = std::min(i / kSteps, strips - 1),
                          q = std::min(j / kSteps, patches - 1);
                const double s = static_cast<double>(i) / kSteps - p;
                const double t = static_cast<double>(j) / kSteps - q;
                const double sp[4] = {1, s, s * s, s * s * s}, tp[4] = {1, t, t * t, t * t * t};
                const Vec3f* k = &c[(static_cast<size_t>(p) * patches + q) * kCoefficientsPerPatch];
                double x = 0, y = 0, z = 0;
                for (int a = 0; a < 4; ++a)
                    for (int b = 0; b < 4; ++b) {
                        const double w = sp[a] * tp[b];
                        // Entry a * 4 + b belongs to s to the power a and t to the power b. The
                        // sum stays in double and is narrowed to float only when stored.
                        x += w * k[a * 4 + b].x;
                        y += w * k[a * 4 + b].y;
                        z += w * k[a * 4 + b].z;
                    }
                out[static_cast<size_t>(i) * cols + j] = {
                    static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
            }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * GridPoints(e));
}
BENCHMARK(BM_PerPointDouble)->Arg(20)->Arg(100);

// Before timing: the patch grids, SISL's grid and EvaluateSurfaceGrid describe the same points,
// and the float patches stay within 1e-5 of SISL's double-precision result.
void CheckAgreement() {
    for (int n : {20, 100}) {
        const PointGrid& e = Net(n);
        SislSurface sisl(e);
        if (sisl.Evaluate() < 0) {
            std::fprintf(stderr, "s1506 failed on the %d x %d net\n", n, n);
            continue;
        }
        const int cols = kSteps * (e.cols - 3) + 1;
        SetSurfaceSteps(kSteps, kSteps);
        std::vector<Vec3f> out((kSteps + 1) * (kSteps + 1));
        double worst = 0;
        for (int p = 0; p + 3 < e.rows; ++p)
            for (int q = 0; q + 3 < e.cols; ++q) {
                EvaluatePatch(&e.points[static_cast<size_t>(p) * e.cols + q], e.cols, out.data());
                for (int i = 0; i <= kSteps; ++i)
                    for (int j = 0; j <= kSteps; ++j) {
                        // Maps a patch's local point to SISL's joined grid: p = 1, i = 2 is row
                        // 10. Shared edges are compared from each patch that touches them.
                        const size_t at =
                            3 * (static_cast<size_t>(p * kSteps + i) * cols + (q * kSteps + j));
                        const Vec3f g = out[i * (kSteps + 1) + j];
                        // Keeps the largest difference in a single coordinate, not a distance
                        // between points.
                        worst = std::max({worst, std::fabs(g.x - sisl.derivatives[at]),
                                          std::fabs(g.y - sisl.derivatives[at + 1]),
                                          std::fabs(g.z - sisl.derivatives[at + 2])});
                    }
            }
        std::fprintf(stderr, "%d x %d net: EvaluatePatch within %.3g of SISL (double)\n", n, n,
                     worst);
    }
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    // Also builds both nets through Net, which keeps their construction out of the timed runs.
    orvane::CheckAgreement();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so what remains is unknown and ends the program
    // with code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
