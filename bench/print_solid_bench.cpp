// The print-ready export of the torus ring (about 100 000 triangles) with 20 gem seats cut into
// it, from the design to a binary STL, split into its tessellation, its Booleans (with the
// checks of their operands), the check of the result and the writing, beside the whole export with
// its pre-write check; and the ASCII STL text in facets per second. One thread: the Booleans run on
// one core.
#include <benchmark/benchmark.h>

#include <optional>

#include "exchange/mesh_boolean.h"
#include "exchange/solid_export.h"
#include "exchange/solid_file_writers.h"
#include "exchange/solid_tessellation.h"
#include "model/gem_library.h"
#include "model/object_cast.h"
#include "process_memory.h"
#include "shell/file_sink.h"
#include "shell/progress.h"
#include "support/print_fixtures.h"

namespace orvane {
namespace {

const CBoolean& Ring() {
    // 24 x 12 control points at 13 steps: 97 344 triangles in the torus.
    static const auto ring = testing::RingWithSeats(20, 24, 12, 13);
    return *ring;
}

std::vector<SolidMesh> Tessellated() {
    std::vector<SolidMesh> operands;
    for (const auto& operand : Ring().m_operands)
        operands.push_back(*SurfaceSolidMesh(ObjectAs<CSurface>(*operand), Identity(), 0));
    return operands;
}

const PrintSolids& Bodies() {
    static const PrintSolids solids = [] {
        CSilentProgress progress;
        return BuildPrintSolids(&Ring(), CGemLibrary(), {}, progress);
    }();
    return solids;
}

void Counters(benchmark::State& state, long facets) {
    state.counters["facets"] = static_cast<double>(facets);
    state.counters["facets_per_s"] = benchmark::Counter(
        static_cast<double>(facets), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

void Tessellation(benchmark::State& state) {
    ResetPeakRss();
    long facets = 0;
    for (auto _ : state) {
        const std::vector<SolidMesh> operands = Tessellated();
        facets = 0;
        for (const SolidMesh& m : operands)
            facets += static_cast<long>(m.triangles.size());
    }
    Counters(state, facets);
}

void Booleans(benchmark::State& state) {
    const std::vector<SolidMesh> operands = Tessellated();
    ResetPeakRss();
    long facets = 0;
    for (auto _ : state) {
        for (const SolidMesh& m : operands)
            benchmark::DoNotOptimize(SolidProblem(m));
        std::string error;
        const std::optional<SolidMesh> out = CombineMeshes(kSubtraction, operands, error);
        facets = out ? static_cast<long>(out->triangles.size()) : 0;
    }
    Counters(state, facets);
}

// The pre-write check of the result: closed, manifold, its volume, and its thin walls.
void Check(benchmark::State& state) {
    const PrintSolids& solids = Bodies();
    ResetPeakRss();
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckPrintBodies(solids, PrintOptions{}.thinWall));
    Counters(state, static_cast<long>(solids.bodies.front().mesh.triangles.size()));
}

template <void (*Write)(std::span<const PrintBody>, CFileSink&)>
void Writing(benchmark::State& state) {
    const PrintSolids& solids = Bodies();
    ResetPeakRss();
    for (auto _ : state) {
        CFileSink sink("/dev/null", SinkMode::kTruncate);
        Write(solids.bodies, sink);
        benchmark::DoNotOptimize(sink.Commit());
    }
    Counters(state, static_cast<long>(solids.bodies.front().mesh.triangles.size()));
}

void WholeExport(benchmark::State& state) {
    ResetPeakRss();
    long facets = 0;
    for (auto _ : state) {
        CSilentProgress progress;
        const SolidExportResult result =
            ExportSolid(&Ring(), "/dev/null", SolidFormat::BinaryStl, CGemLibrary(), {}, progress);
        facets = result.facets;
    }
    Counters(state, facets);
}

BENCHMARK(Tessellation)->Unit(benchmark::kMillisecond);
BENCHMARK(Booleans)->Unit(benchmark::kMillisecond);
BENCHMARK(Check)->Unit(benchmark::kMillisecond);
BENCHMARK(Writing<WriteBinaryStl>)->Name("WriteBinaryStl")->Unit(benchmark::kMillisecond);
BENCHMARK(Writing<WriteAsciiStl>)->Name("WriteAsciiStl")->Unit(benchmark::kMillisecond);
BENCHMARK(WholeExport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
