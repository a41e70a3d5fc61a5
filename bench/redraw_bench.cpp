// Full redraws of four views of 100 surfaces of 10 x 10 control points, in Normal and in Mesh,
// reported as frames per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/view_commands.h"
#include "interaction/program.h"
#include "model/surface.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Wavy 10 x 10 nets on a 10 x 10 raster of cells, all inside the default view.
void AppendSurfaces() {
    for (int s = 0; s < 100; ++s) {
        auto surface = std::make_unique<CSurface>();
        surface->m_uCount = 10;
        surface->m_vCount = 10;
        std::vector<Vec3f> net;
        const float ox = -20.0f + 4.0f * static_cast<float>(s % 10);
        const float oz = -20.0f + 4.0f * static_cast<float>(s / 10);
        for (int u = 0; u < 10; ++u) {
            for (int v = 0; v < 10; ++v) {
                net.push_back({ox + 0.4f * static_cast<float>(v),
                               2.0f * std::sin(0.7f * static_cast<float>(u + v + s)),
                               oz + 0.4f * static_cast<float>(u)});
            }
        }
        surface->SetPoints(net);
        AppendObject(std::move(surface))->m_state = kStateShown;
    }
}

void RedrawFourViews(benchmark::State& state, int modeCommand) {
    CProgram program;
    CWinView window;
    ConnectViews(window.Views(), nullptr);
    window.Resize(1600, 1000);
    AppendSurfaces();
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

void BM_RedrawNormal(benchmark::State& state) {
    RedrawFourViews(state, kCmdViewNormalWire);
}
void BM_RedrawQuick(benchmark::State& state) {
    RedrawFourViews(state, kCmdViewQuickWire);
}
void BM_RedrawMesh(benchmark::State& state) {
    RedrawFourViews(state, kCmdViewMeshWire);
}

BENCHMARK(BM_RedrawNormal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawQuick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
