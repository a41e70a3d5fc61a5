// Shading of many small closed spheres, overlapping their neighbours, spread over one
// 1920 x 1080 picture: 1,000, 3,000 and 10,000 spheres on one thread and on every core,
// reported as milliseconds per picture and peak memory. Memory should follow what lies on the
// lines being scanned, and time grow in line with the spheres.
//
// orvane_bench_render_spheres --benchmark_filter=BM_ShadingSpheres/10000/1
//   runs one size alone, for /usr/bin/time -v to give that size's peak resident memory.
// orvane_bench_render_spheres --write-design=N,OUT.orv
//   writes the design of N spheres, for orvane-cli render's memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/surface.h"
#include "shell/progress.h"
#include "solids/image_sink.h"
#include "solids/line_pass.h"

namespace orvane {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kRadius = 12.0f;  // pixels

// A closed sphere of seven rows of latitude, eight control points round, at centre.
std::unique_ptr<CSurface> Sphere(Vec3f centre, float r) {
    auto s = std::make_unique<CSurface>();
    std::vector<Vec3f> net;
    for (int i = 0; i < 7; ++i) {
        const double lat = -1.5707963267948966 + 3.141592653589793 * i / 6;
        for (int k = 0; k < 8; ++k) {
            const double a = 6.283185307179586 * k / 8;
            net.push_back(centre + Vec3f{static_cast<float>(r * std::cos(lat) * std::cos(a)),
                                         static_cast<float>(r * std::cos(lat) * std::sin(a)),
                                         static_cast<float>(r * std::sin(lat))});
        }
    }
    s->m_uCount = 7;
    s->m_vCount = 8;
    s->m_vClosed = 1;
    s->SetPoints(net);
    s->m_state = kStateShown;
    return s;
}

// count spheres at places of a fixed pseudo-random sequence over the picture, so every run
// scans the same design.
std::vector<std::unique_ptr<CSurface>> Spheres(int count) {
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    std::vector<std::unique_ptr<CSurface>> spheres;
    for (int k = 0; k < count; ++k) {
        const Vec3f centre{next() * kWidth, next() * kHeight, next() * 100.0f};
        spheres.push_back(Sphere(centre, kRadius));
        if (k > 0) {
            spheres[static_cast<std::size_t>(k) - 1]->m_next = spheres.back().get();
        }
    }
    return spheres;
}

// Keeps a checksum of the picture rather than the picture.
class CChecksumSink final : public CImageSink {
public:
    void PutLine(int /*y*/, std::span<const Rgb> pixels, std::span<const float> /*d*/) override {
        for (const Rgb c : pixels)
            sum += c.r + 3u * c.g + 7u * c.b;
    }
    std::uint64_t sum = 0;
};

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Arguments: the sphere count and the threads (0: every core).
void BM_ShadingSpheres(benchmark::State& state) {
    const std::vector<std::unique_ptr<CSurface>> spheres =
        Spheres(static_cast<int>(state.range(0)));
    const CGemLibrary gems;
    ScanContext context;
    context.objects = spheres.front().get();
    context.gems = &gems;
    context.projection(1, 1) = -1.0f;  // model units are pixels, Y up
    context.projection(3, 1) = static_cast<float>(kHeight);
    context.rect = {0, kWidth - 1, 0, kHeight - 1};
    context.pass = PassKind::Shading;
    context.threads = static_cast<int>(state.range(1));
    std::uint64_t sum = 0;
    for (auto _ : state) {
        CChecksumSink sink;
        CSilentProgress progress;
        RunLinePass(context, sink, progress);
        sum = sink.sum;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["spheres"] = static_cast<double>(state.range(0));
    state.counters["checksum"] = static_cast<double>(sum % 1000000007u);
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}

BENCHMARK(BM_ShadingSpheres)
    ->ArgsProduct({{1000, 3000, 10000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// "N,OUT.orv": the design of N spheres written to OUT.orv.
int WriteSpheres(const std::string& what) {
    const std::size_t comma = what.find(',');
    if (comma == std::string::npos)
        return 2;
    const std::vector<std::unique_ptr<CSurface>> spheres =
        Spheres(std::stoi(what.substr(0, comma)));
    return WriteDesignFile(what.substr(comma + 1), spheres.front().get()).written ? 0 : 1;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]).rfind("--write-design=", 0) == 0)
        return orvane::WriteSpheres(std::string(argv[1]).substr(15));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
