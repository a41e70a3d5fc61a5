// Render to file of the benchmark ring (about 100 000 triangles and 20 stones) at 4000 x 3000
// with anti-alias 3 (12000 x 9000 samples), seen through the camera of the POV-Ray yardstick
// ring.pov, on one thread and on every core: seconds per picture and the process's peak
// memory, which the bands in flight keep small however large the picture is.
//
// The yardstick in the same run, from a shell (see the yardsticks' README for ring.pov):
//   povray +Iring.pov +Oring.png +W4000 +H3000 +A0.3 +R3 -D -V
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "exchange/render_to_file.h"
#include "interaction/program.h"
#include "model/gem_library.h"
#include "model/gem_library_loader.h"
#include "model/light.h"
#include "model/object_list.h"
#include "process_memory.h"
#include "ring_model.h"
#include "shell/program_directory.h"
#include "shell/progress.h"
#include "yardstick_camera.h"

namespace orvane {
namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr float kViewSize = 25.0f;

void BM_RenderToFileRing(benchmark::State& state) {
    CProgram program;
    LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
    AppendBenchRing();
    PinholeCamera camera = RingYardstickCamera();
    camera.width = kWidth;
    camera.height = kHeight;
    const MatchedView matched = MatchCamera(camera, kViewSize);
    ScanContext scene;
    scene.objects = ObjectList().First();
    scene.gems = &GemLibrary();
    scene.lights = PrepareLights(LightRing(), matched.viewMatrix);
    scene.threads = static_cast<int>(state.range(0));  // 0: every core
    RenderFileSettings settings;
    settings.fileName =
        (std::filesystem::temp_directory_path() / "orvane-render-file-bench.bmp").string();
    settings.width = kWidth;
    settings.height = kHeight;
    settings.antialias = 3;
    ResetPeakRss();
    for (auto _ : state) {
        CSilentProgress progress;
        const RenderFileResult result =
            RenderToFile(scene, {matched.viewMatrix, kViewSize, matched.zoom}, settings, progress);
        if (result.status != RenderFileStatus::Written) {
            state.SkipWithError(("not written: " + result.error).c_str());
            break;
        }
    }
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
    std::filesystem::remove(settings.fileName);
}

BENCHMARK(BM_RenderToFileRing)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->ArgName("threads");

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
