// Full redraws of four views of open 10 x 10 surfaces: Normal with 100 and 1,000 surfaces in
// view and off screen, Quick and Mesh with 100; reported as frames per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "display/surface_wire_cache.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/view_commands.h"
#include "interaction/program.h"
#include "model/surface.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// count wavy 10 x 10 nets on a raster of cells of ten a row, all inside the default views, or
// all far beyond every view (off screen: moved along all three axes, so no view sees them).
void AppendSurfaces(int count, bool inView) {
    const float away = inView ? 0.0f : 10000.0f;
    for (int s = 0; s < count; ++s) {
        auto surface = std::make_unique<CSurface>();
        surface->m_uCount = 10;
        surface->m_vCount = 10;
        std::vector<Vec3f> net;
        const float ox = away - 20.0f + 4.0f * static_cast<float>(s % 10);
        const float oz = -20.0f + 4.0f * static_cast<float>((s / 10) % 10);
        const float oy = 0.5f * static_cast<float>(s / 100);
        for (int u = 0; u < 10; ++u) {
            for (int v = 0; v < 10; ++v) {
                net.push_back({ox + 0.4f * static_cast<float>(v),
                               away + oy + 2.0f * std::sin(0.7f * static_cast<float>(u + v + s)),
                               away + oz + 0.4f * static_cast<float>(u)});
            }
        }
        surface->SetPoints(net);
        AppendObject(std::move(surface))->m_state = kStateShown;
    }
}

void RedrawFourViews(benchmark::State& state, int modeCommand, int count, bool inView,
                     bool culledAndCached = true) {
    SetWireframeCaching(culledAndCached);
    CProgram program;
    CWinView window;
    ConnectViews(window.Views(), nullptr);
    window.Resize(1600, 1000);
    AppendSurfaces(count, inView);
    DispatchCommand(kCmdViewFour);  // Four views
    DispatchCommand(modeCommand);
    for (auto _ : state) {
        RedrawAll();
        benchmark::DoNotOptimize(window.Buffer().Data());
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    DisconnectViews();
}

// Arguments: the number of surfaces; 1 when they are in view, 0 when all are off screen; 1 with
// the view cull and the surface cache, 0 without (every object drawn afresh in every view).
void BM_RedrawNormal(benchmark::State& state) {
    RedrawFourViews(state, kCmdViewNormalWire, static_cast<int>(state.range(0)),
                    state.range(1) != 0, state.range(2) != 0);
}
void BM_RedrawQuick(benchmark::State& state) {
    RedrawFourViews(state, kCmdViewQuickWire, 100, true);
}
void BM_RedrawMesh(benchmark::State& state) {
    RedrawFourViews(state, kCmdViewMeshWire, 100, true);
}

BENCHMARK(BM_RedrawNormal)
    ->ArgNames({"surfaces", "in_view", "cached"})
    ->ArgsProduct({{100, 1000}, {1, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawQuick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
