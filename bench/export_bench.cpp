// STL and DXF export of 100 and 1,000 open wavy 10 x 10 surfaces (steps 8), in facets or faces
// per second and peak memory, beside admesh reading and rewriting the same ASCII STL file.
// The files go to TMPDIR (TMPDIR=/dev/shm measures the writers rather than the disk).
// "orvane_bench_export --make-design N OUT.orv" writes such a design of N surfaces instead.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/dxf_writer.h"
#include "exchange/stl_writer.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "support/wavy_surfaces.h"

extern char** environ;

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Facets (or faces) of one wavy surface: 72 x 72 grid cells of two triangles.
constexpr double kTrianglesPerSurface = 2.0 * 72 * 72;

fs::path BenchFolder() {
    static const fs::path folder = [] {
        fs::path f =
            fs::temp_directory_path() / ("orvane-export-bench-" + std::to_string(getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// The process's peak resident memory since ResetPeakMemory, in MB.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

const CObjectList& Design(int surfaces) {
    static CObjectList* lists[2] = {};
    CObjectList*& list = lists[surfaces > 100 ? 1 : 0];
    if (list == nullptr) {
        list = new CObjectList;
        testing::AppendWavySurfaces(*list, surfaces);
    }
    return *list;
}

bool WriteStl(const CObjectList& list, const fs::path& path) {
    return ExportStl(list.First(), path.string(), CGemLibrary()).written;
}

bool WriteDxfFaces(const CObjectList& list, const fs::path& path) {
    return ExportDxfFaces(list.First(), path.string(), CGemLibrary()).written;
}

void ReportTriangles(benchmark::State& state, double triangles, const char* name) {
    state.counters[name] = benchmark::Counter(triangles * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate);
    // Equal at both sizes when the export is linear in its triangles.
    state.counters["s_per_triangle"] =
        benchmark::Counter(triangles * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Times write(list, path) over the design of range(0) surfaces into fileName in the bench
// folder, with the peak memory, the file's size and its triangles per second as rateName.
template <typename Write>
void BenchExport(benchmark::State& state, Write write, const char* fileName, const char* failure,
                 const char* rateName) {
    const auto surfaces = static_cast<int>(state.range(0));
    const CObjectList& list = Design(surfaces);
    const fs::path path = BenchFolder() / fileName;
    ResetPeakMemory();
    for (auto _ : state) {
        if (!write(list, path))
            state.SkipWithError(failure);
    }
    state.counters["peak_rss_mb"] = PeakMemoryMb();
    state.counters["file_mb"] = static_cast<double>(fs::file_size(path)) / 1e6;
    ReportTriangles(state, kTrianglesPerSurface * surfaces, rateName);
    fs::remove(path);
}

void BM_StlExport(benchmark::State& state) {
    BenchExport(state, WriteStl, "export.stl", "the STL file could not be written", "facets_per_s");
}

// The yardstick: admesh reads the same ASCII STL and writes it again as ASCII.
void BM_AdmeshRoundTrip(benchmark::State& state) {
    const auto surfaces = static_cast<int>(state.range(0));
    const fs::path input = BenchFolder() / "ring.stl";
    const fs::path output = BenchFolder() / "roundtrip.stl";
    if (!WriteStl(Design(surfaces), input)) {
        state.SkipWithError("the STL file could not be written");
        return;
    }
    // The child's own peak, through time(1): a spawned child's rusage would count the parent's
    // memory from before the exec.
    const std::string in = input.string(), out = output.string();
    const std::string peakFile = (BenchFolder() / "admesh-peak.txt").string();
    long peakKb = 0;
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>("/usr/bin/time"),
                        const_cast<char*>("-f"),
                        const_cast<char*>("%M"),
                        const_cast<char*>("-o"),
                        const_cast<char*>(peakFile.c_str()),
                        const_cast<char*>("admesh"),
                        const_cast<char*>("-a"),
                        const_cast<char*>(out.c_str()),
                        const_cast<char*>(in.c_str()),
                        nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError("/usr/bin/time is not installed");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("admesh failed");
            return;
        }
        long kb = 0;
        std::ifstream(peakFile) >> kb;
        peakKb = std::max(peakKb, kb);
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024.0;
    ReportTriangles(state, kTrianglesPerSurface * surfaces, "facets_per_s");
    fs::remove(input);
    fs::remove(output);
}

void BM_DxfFacesExport(benchmark::State& state) {
    BenchExport(state, WriteDxfFaces, "export.dxf", "the DXF file could not be written",
                "faces_per_s");
}

BENCHMARK(BM_StlExport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AdmeshRoundTrip)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DxfFacesExport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

int MakeDesign(int surfaces, const char* path) {
    CObjectList list;
    testing::AppendWavySurfaces(list, surfaces);
    const FileWriteResult saved = WriteDesignFile(path, list.First());
    if (!saved)
        std::fprintf(stderr, "%s: %s\n", path, saved.error.c_str());
    return saved ? 0 : 1;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--make-design") == 0)
        return orvane::MakeDesign(std::atoi(argv[2]), argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(orvane::BenchFolder());
    return 0;
}
