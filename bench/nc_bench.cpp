// The NC program's steps on a torus ring (major radius 9, tube radius 1) in a 20 x 20 mm box
// at 0.01 mm steps (2001 x 2001 cells) with a 1 mm ball tool, on one thread: the height map,
// the tool offset by the direct kernel and by the fast way (with the count of cells where they
// differ, which must be 0; the fast way also on four threads), the text, and the whole run. Each
// row reports its own peak resident memory (the sampled map is made before the rows start).
// Run it with ORVANE_THREADS=1 for the whole run on one core.
#include <benchmark/benchmark.h>

#include "manufacturing/nc_generate.h"
#include "manufacturing/nc_height_map.h"
#include "manufacturing/nc_program.h"
#include "manufacturing/nc_tool_offset.h"
#include "model/gem_library.h"
#include "process_memory.h"
#include "shell/file_sink.h"
#include "shell/progress.h"
#include "support/round_solids.h"

namespace orvane {
namespace {

const CModelObject& Ring() {
    static const auto torus = testing::Torus(9.0, 1.0);
    return *torus;
}

NcSettings Settings() {
    NcSettings s;
    s.corner1 = {-10, -10, -1.5f};
    s.corner2 = {10, 10, 1.5f};
    s.fineX = s.fineY = 0.01f;
    s.toolDiameter = 1.0f;
    return s;
}

const HeightMap& SampledMap() {
    static const HeightMap map = [] {
        HeightMap sampled;
        CSilentProgress progress;
        const NcSettings s = Settings();
        SampleHeightMap(&Ring(), CGemLibrary(), PlanNcGrid(s), s, progress, sampled);
        return sampled;
    }();
    return map;
}

void SampleMap(benchmark::State& state) {
    const NcSettings s = Settings();
    for (auto _ : state) {
        HeightMap map;
        CSilentProgress progress;
        benchmark::DoNotOptimize(
            SampleHeightMap(&Ring(), CGemLibrary(), PlanNcGrid(s), s, progress, map));
    }
    state.counters["cells"] = static_cast<double>(SampledMap().h.size());
}

// threads: the fast way's (0 every core).
HeightMap Offset(bool direct, int threads = 1) {
    HeightMap map = SampledMap();
    const NcSettings s = Settings();
    OffsetForTool(s.tool, s.toolDiameter, s.offsetRadius, s.fineX, s.fineY, map, direct, threads);
    return map;
}

const HeightMap& DirectMap() {
    static const HeightMap map = Offset(true);
    return map;
}

void StartPeak() {
    SampledMap();
    ResetPeakRss();
}

void OffsetDirect(benchmark::State& state) {
    StartPeak();
    for (auto _ : state)
        benchmark::DoNotOptimize(Offset(true).h.data());
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

// threads in range(0): 1 for one core, 4 for four.
void OffsetFast(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    StartPeak();
    for (auto _ : state)
        benchmark::DoNotOptimize(Offset(false, threads).h.data());
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
    const HeightMap fast = Offset(false, threads);
    int differing = 0;
    for (std::size_t k = 0; k < fast.h.size(); ++k)
        differing += fast.h[k] != DirectMap().h[k];
    state.counters["differing_cells"] = differing;
}

void WriteText(benchmark::State& state) {
    const HeightMap map = Offset(false);
    const NcSettings s = Settings();
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        CFileSink sink;
        WriteNcProgram(map, PlanNcGrid(s), s, sink);
        sink.Commit();
        bytes = sink.Text().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void WholeProgram(benchmark::State& state) {
    const NcSettings s = Settings();
    StartPeak();
    for (auto _ : state) {
        CFileSink sink;
        CSilentProgress progress;
        benchmark::DoNotOptimize(
            GenerateNcProgram(&Ring(), CGemLibrary(), s, sink, progress).status);
    }
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

BENCHMARK(SampleMap)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OffsetDirect)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OffsetFast)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1)->Arg(4);
BENCHMARK(WriteText)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(WholeProgram)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
