// Shading and Rendering of one 1920 x 1080 viewport of the benchmark ring (about 100 000
// triangles of surface and 20 stones), seen through the camera of the POV-Ray yardstick
// ring.pov, on one thread and on all cores: milliseconds per frame, frames per second and
// peak memory. The yardsticks in the same run: the same ring exported as STL, converted to a
// mesh2 and traced by POV-Ray 3.7 on one thread at the same size, like for like (ring.pov:
// shadowless lights, no floor, no reflection) and, for information, ray-traced
// (ring_raytraced.pov); scenes and converter come from the folder named by ORVANE_YARDSTICKS.
// The report ends with the medians and how many times faster than POV-Ray each row is.
//
// orvane_bench_render --write-ring=ring.orv       writes the benchmark ring and exits
// orvane_bench_render --write-demo-ring=demo.orv  writes the demo ring and exits
// orvane_bench_render --save-frames=DIR ...       also keeps each row's last frame as PPM and
//                                                 PNG, and POV-Ray's pictures, in DIR
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "display/win_view.h"
#include "frame_files.h"
#include "interaction/command_registry.h"
#include "interaction/commands/view_commands.h"
#include "interaction/program.h"
#include "model/design_file.h"
#include "model/gem_library_loader.h"
#include "model/jewel.h"
#include "model/object_list.h"
#include "povray_yardstick.h"
#include "process_memory.h"
#include "render_summary.h"
#include "ring_model.h"
#include "shell/program_directory.h"
#include "shell/resource_ids.h"
#include "yardstick_camera.h"

namespace orvane {
namespace {

std::string g_frameFolder;  // --save-frames

// How far (in pixels) the view puts the ring's points from where the yardstick's camera puts
// them. The yardstick's picture is the mirror image of the view's (see yardstick_camera.cpp),
// so a point is compared with its mirror in the plane X = 0.
double PixelsOff(const CViewport& viewport, const PinholeCamera& camera, Vec3f p,
                 const Matrix4f& placement = Identity()) {
    const PicturePoint seen = ViewportPicturePoint(viewport, p, placement);
    const Vec3f model = TransformPoint(placement, p);
    const PicturePoint meant = CameraPicturePoint(camera, {-model.x, model.y, model.z});
    return std::hypot(seen.x - meant.x, seen.y - meant.y);
}

// The worst of points round the band's outer, inner, top and bottom circles.
double BandErrorPixels(const CViewport& viewport, const PinholeCamera& camera) {
    double worst = 0.0;
    for (int k = 0; k < 120; ++k) {
        const double a = 6.283185307179586 * k / 120;
        const float c = static_cast<float>(std::cos(a));
        const float s = static_cast<float>(std::sin(a));
        for (const auto& [radius, height] :
             {std::pair{10.0f, 0.0f}, {8.0f, 0.0f}, {9.0f, 1.0f}, {9.0f, -1.0f}}) {
            worst = std::max(worst, PixelsOff(viewport, camera, {radius * c, radius * s, height}));
        }
    }
    return worst;
}

// The worst of the stones' centres, drawn through their placements as the renderer does.
double StoneErrorPixels(const CViewport& viewport, const PinholeCamera& camera) {
    double worst = 0.0;
    ForEachObject(
        [&](CModelObject& object) {
            const auto& jewel = static_cast<const CJewel&>(object);
            worst = std::max(
                worst, PixelsOff(viewport, camera, {0.0f, 0.0f, 0.0f}, jewel.m_placement.current));
        },
        -1, kTypeJewel);
    return worst;
}

// Frames per second and milliseconds per frame over the timed loop's seconds.
void SetFrameCounters(benchmark::State& state, double seconds) {
    const auto frames = static_cast<double>(state.iterations());
    if (frames <= 0.0 || seconds <= 0.0)
        return;
    state.counters["fps"] = frames / seconds;
    state.counters["ms_per_frame"] = 1000.0 * seconds / frames;
}

// The thread counts of a render row: one, and every core the machine has.
void ThreadCounts(benchmark::internal::Benchmark* bench) {
    bench->ArgName("threads")->Arg(1);
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores > 1)
        bench->Arg(static_cast<int>(cores));
}

// The engine reads its thread count from ORVANE_THREADS at the start of every pass; a row sets
// it for its own passes only.
class CThreadCountScope {
public:
    explicit CThreadCountScope(int threads) {
        setenv("ORVANE_THREADS", std::to_string(threads).c_str(), 1);
    }
    ~CThreadCountScope() { unsetenv("ORVANE_THREADS"); }
    CThreadCountScope(const CThreadCountScope&) = delete;
    CThreadCountScope& operator=(const CThreadCountScope&) = delete;
};

void RenderRing(benchmark::State& state, int modeCommand) {
    const auto threads = static_cast<int>(state.range(0));
    const CThreadCountScope threadCount(threads);
    const PinholeCamera camera = RingYardstickCamera();
    CProgram program;
    LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
    CWinView window;
    ConnectViews(window.Views(), nullptr);
    window.Resize(camera.width + 4, camera.height + 4);  // the viewport inside its 2-pixel frame
    AppendBenchRing();
    DispatchCommand(kCmdView3D);
    CViewport& v = window.Views().Active();
    if (v.m_width != camera.width || v.m_height != camera.height) {
        state.SkipWithError("the viewport is not the yardstick's picture size");
        DisconnectViews();
        return;
    }
    ApplyMatchedView(MatchCamera(camera, v.m_viewSize), v);
    ResetPeakRss();
    DispatchCommand(modeCommand);  // one untimed pass
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        RedrawAll();
        benchmark::DoNotOptimize(window.Buffer().Data());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    SetFrameCounters(state, elapsed.count());
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
    state.counters["camera_error_px"] = BandErrorPixels(v, camera);
    state.counters["stone_error_px"] = StoneErrorPixels(v, camera);
    if (!g_frameFolder.empty()) {
        const std::string mode = modeCommand == kCmdViewShading ? "shading" : "rendering";
        SaveViewportFrame(window.Buffer(), v, g_frameFolder,
                          "orvane_" + mode + "_threads" + std::to_string(threads));
    }
    DisconnectViews();
}

void BM_ShadingRing(benchmark::State& state) {
    RenderRing(state, kCmdViewShading);
}
void BM_RenderingRing(benchmark::State& state) {
    RenderRing(state, kCmdViewRendering);
}

// POV-Ray's own "Trace Time" of a scene is the benchmark's time.
void TraceRing(benchmark::State& state, const char* scene, const std::string& picture) {
    const YardstickFolder& folder = PreparedYardstickFolder();
    if (!folder.error.empty()) {
        state.SkipWithError(folder.error.c_str());
        return;
    }
    const PinholeCamera camera = RingYardstickCamera();
    const std::string mismatch = SceneCameraMismatch(folder.path + scene, camera);
    if (!mismatch.empty()) {
        state.SkipWithError(mismatch.c_str());
        return;
    }
    TraceResult trace;
    for (auto _ : state) {
        trace = TraceScene(folder.path, scene, picture + ".png", camera);
        if (!trace.error.empty()) {
            state.SkipWithError(trace.error.c_str());
            return;
        }
        state.SetIterationTime(trace.traceSeconds);
    }
    SetFrameCounters(state, trace.traceSeconds * static_cast<double>(state.iterations()));
    state.counters["peak_rss_MB"] = trace.peakRssMegabytes;
    state.counters["parse_time_s"] = trace.parseSeconds;
    if (!g_frameFolder.empty()) {
        const std::string command =
            "cp '" + folder.path + picture + ".png' '" + g_frameFolder + "/" + picture + ".png'";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "cannot copy %s.png\n", picture.c_str());
    }
}

void BM_PovRayRingLikeForLike(benchmark::State& state) {
    TraceRing(state, kLikeForLikeScene, "povray_ring");
}
void BM_PovRayRingRayTraced(benchmark::State& state) {
    TraceRing(state, kRayTracedScene, "povray_ring_raytraced");
}

BENCHMARK(BM_ShadingRing)
    ->Apply(ThreadCounts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_RenderingRing)
    ->Apply(ThreadCounts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_PovRayRingLikeForLike)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
// For information only: a scan-line pass traces no shadows, floor or reflections.
BENCHMARK(BM_PovRayRingRayTraced)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Writes one of the rings as a design file (for the yardstick and the screenshots).
int WriteRing(const std::string& path, void (*append)()) {
    CProgram program;
    LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
    append();
    if (!WriteDesignFile(path, ObjectList().First())) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.rfind("--save-frames=", 0) == 0) {
            orvane::g_frameFolder = arg.substr(14);
            for (int j = k; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --k;
            continue;
        }
        if (arg.rfind("--write-ring=", 0) == 0)
            return orvane::WriteRing(arg.substr(13), &orvane::AppendBenchRing);
        if (arg.rfind("--write-demo-ring=", 0) == 0)
            return orvane::WriteRing(arg.substr(18), &orvane::AppendDemoRing);
    }
    benchmark::Initialize(&argc, argv);
    orvane::CRenderSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary("BM_PovRayRingLikeForLike");
    benchmark::Shutdown();
    return 0;
}
