// Shading and Rendering of one 1920 x 1080 viewport of the benchmark ring (about 100 000
// triangles of surface and 20 stones), single-threaded: milliseconds per frame, pixels per
// second and peak memory. The yardstick in the same run: the same ring exported as STL,
// converted to a mesh2 and traced by POV-Ray 3.7 on one thread at the same size (its scene
// and converter are taken from the folder named by ORVANE_YARDSTICKS).
//
// orvane_bench_render --write-ring=ring.orv       writes the benchmark ring and exits
// orvane_bench_render --write-demo-ring=demo.orv  writes the demo ring and exits
// orvane_bench_render --save-frames=DIR ...         also keeps each pass's last frame as a PPM
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/view_commands.h"
#include "interaction/program.h"
#include "model/design_file.h"
#include "model/gem_library_loader.h"
#include "model/object_list.h"
#include "ring_model.h"
#include "shell/program_directory.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::string g_frameFolder;  // --save-frames

// The picture as a binary PPM, to look at what was measured.
void SaveFrame(const CPixelBuffer& buffer, const std::string& name) {
    if (g_frameFolder.empty())
        return;
    FILE* file = std::fopen((g_frameFolder + "/" + name + ".ppm").c_str(), "wb");
    if (file == nullptr)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", buffer.Width(), buffer.Height());
    for (int y = 0; y < buffer.Height(); ++y) {
        for (int x = 0; x < buffer.Width(); ++x) {
            const Rgb c = buffer.ColourAt(x, y);
            const unsigned char rgb[3] = {c.r, c.g, c.b};
            std::fwrite(rgb, 1, 3, file);
        }
    }
    std::fclose(file);
}

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The ring seen from above and in front, as the yardstick's camera sees it, filling the view.
void LookAtTheRing(CViewportSet& views) {
    CViewport& v = views.Active();
    v.m_viewMatrix = Multiply(ResetViewMatrix(k3DView), RotationAboutAxis(0, -0.66));
    v.SetZoom(2.8f);
}

void RenderRing(benchmark::State& state, int modeCommand) {
    CProgram program;
    LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
    CWinView window;
    ConnectViews(window.Views(), nullptr);
    window.Resize(kWidth + 4, kHeight + 4);  // the viewport inside its 2-pixel frame
    AppendBenchRing();
    DispatchCommand(kCmdView3D);
    LookAtTheRing(window.Views());
    DispatchCommand(modeCommand);
    const CViewport& v = window.Views().Active();
    const double pixels = static_cast<double>(v.m_width) * v.m_height;
    for (auto _ : state) {
        RedrawAll();
        benchmark::DoNotOptimize(window.Buffer().Data());
    }
    state.counters["pixels_per_s"] = benchmark::Counter(
        pixels * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
    state.counters["view_w"] = v.m_width;
    state.counters["view_h"] = v.m_height;
    SaveFrame(window.Buffer(), modeCommand == kCmdViewShading ? "shading" : "rendering");
    DisconnectViews();
}

void BM_ShadingRing(benchmark::State& state) {
    RenderRing(state, kCmdViewShading);
}
void BM_RenderingRing(benchmark::State& state) {
    RenderRing(state, kCmdViewRendering);
}

bool Run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// POV-Ray's own "Trace Time" of the ring; the benchmark's time is that figure.
void BM_PovRayRingYardstick(benchmark::State& state) {
    const char* yardsticks = std::getenv("ORVANE_YARDSTICKS");
    if (yardsticks == nullptr) {
        state.SkipWithError("set ORVANE_YARDSTICKS to the folder of ring.pov and stl_to_mesh2.py");
        return;
    }
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / "orvane-render-yardstick";
    fs::create_directories(work);
    const std::string dir = work.string() + "/";
    {
        CProgram program;
        LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
        AppendBenchRing();
        WriteDesignFile(dir + "ring.orv", ObjectList().First());
    }
    const std::string y = std::string(yardsticks) + "/";
    if (!Run("'" + ProgramDirectory() + "orvane-cli' export-stl '" + dir + "ring.orv' '" + dir +
             "ring.stl' > /dev/null") ||
        !Run("python3 '" + y + "stl_to_mesh2.py' '" + dir + "ring.stl' '" + dir +
             "ring100k_mesh2.inc'") ||
        !Run("cp '" + y + "ring.pov' '" + dir + "'")) {
        state.SkipWithError("the ring could not be exported for POV-Ray");
        return;
    }
    for (auto _ : state) {
        const std::string command = "cd '" + dir +
                                    "' && povray +Iring.pov +Oring.png +W1920 +H1080 +WT1 -D -V "
                                    "2>&1 | grep 'Trace Time'";
        FILE* pipe = popen(command.c_str(), "r");
        char line[256] = {};
        double seconds = -1.0;
        while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
            // "Trace Time:       0 hours  0 minutes  5 seconds (5.123 seconds)"
            if (const char* open = std::strchr(line, '('))
                seconds = std::atof(open + 1);
        }
        if (pipe != nullptr)
            pclose(pipe);
        if (seconds < 0.0) {
            state.SkipWithError("povray gave no Trace Time");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["trace_time_s"] = seconds;
    }
}

BENCHMARK(BM_ShadingRing)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderingRing)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PovRayRingYardstick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
