// Cut into Slices on the torus ring standing upright (major radius 9, tube radius 1: 20 mm
// high) at the menu's 0.0127 mm layers and 0.00635 mm sampling, on one thread: seconds, layers
// per second and peak memory, and the peak at half the layers (it must not grow with them).
// Yardstick in the same run: CuraEngine slicing our own STL of the same ring at 0.05 mm
// layers with its stock printer definition (scripts/install-deps.sh bench installs it).
// Usage: orvane_bench_slice [FOLDER]   (FOLDER for the files, by default the temporary folder)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/stl_writer.h"
#include "manufacturing/slice_model.h"
#include "model/gem_library.h"
#include "process_memory.h"
#include "shell/progress.h"
#include "support/round_solids.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The bench ring turned to stand on its edge: its axis along Y, so Z spans 20 mm.
std::unique_ptr<CSurface> UprightRing() {
    auto ring = testing::Torus(9.0, 1.0);
    for (int u = 0; u < ring->m_uCount; ++u) {
        for (int v = 0; v < ring->m_vCount; ++v) {
            Vec3f& p = ring->At(u, v);
            std::swap(p.y, p.z);
        }
    }
    return ring;
}

struct SliceRow {
    double seconds = 0.0;
    std::int64_t layers = 0;
    double peakMb = 0.0;
    std::uintmax_t bytes = 0;
};

SliceRow Slice(const CModelObject& ring, double thickness, const fs::path& out) {
    SliceSettings settings;
    settings.thickness = thickness;
    settings.path = out.string();
    CSilentProgress progress;
    ResetPeakRss();
    const auto start = std::chrono::steady_clock::now();
    const SliceResult result = SliceModel(&ring, CGemLibrary(), settings, progress);
    SliceRow row;
    row.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    row.layers = result.layersScanned;
    row.peakMb = PeakRssMegabytes();
    row.bytes = result.status == SliceStatus::Done ? fs::file_size(out) : 0;
    return row;
}

// CuraEngine on stl at 0.05 mm layers: wall seconds and peak memory, or a negative time.
SliceRow CuraYardstick(const fs::path& stl, const fs::path& folder) {
    const std::string definition = "/usr/share/cura/resources/definitions/fdmprinter.def.json";
    const std::string gcode = (folder / "ring.gcode").string();
    const std::string log = (folder / "cura.log").string();
    const std::vector<std::string> args = {"CuraEngine", "slice",
                                           "-j",         definition,
                                           "-s",         "layer_height=0.05",
                                           "-s",         "layer_height_0=0.05",
                                           "-s",         "center_object=true",
                                           "-l",         stl.string(),
                                           "-o",         gcode};
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    SliceRow row;
    row.seconds = -1.0;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execvp("CuraEngine", argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return row;
    row.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    row.peakMb = PeakRssMegabytes(usage);
    row.bytes = fs::file_size(gcode);
    return row;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    using namespace orvane;
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    setenv("ORVANE_THREADS", "1", 1);
    const auto ring = UprightRing();
    const SliceRow half = Slice(*ring, 0.0254, folder / "ring-half.slc");
    const SliceRow full = Slice(*ring, 0.0127, folder / "ring.slc");
    std::printf(
        "orvane slice 0.0127 mm, 0.00635 sampling, 1 thread: %.2f s, %lld layers, "
        "%.0f layers/s, peak %.1f MB, %ju bytes\n",
        full.seconds, static_cast<long long>(full.layers), full.layers / full.seconds, full.peakMb,
        full.bytes);
    std::printf("orvane slice 0.0254 mm (half the layers): %.2f s, peak %.1f MB\n", half.seconds,
                half.peakMb);
    const fs::path stl = folder / "ring.stl";
    if (!ExportStl(ring.get(), stl.string(), CGemLibrary()).written) {
        std::printf("the ring's STL could not be written\n");
        return 1;
    }
    const SliceRow cura = CuraYardstick(stl, folder);
    if (cura.seconds < 0.0) {
        std::printf("CuraEngine did not run (scripts/install-deps.sh bench; see %s)\n",
                    (folder / "cura.log").string().c_str());
        return 1;
    }
    std::printf("CuraEngine 0.05 mm layers: %.2f s, peak %.1f MB\n", cura.seconds, cura.peakMb);
    std::printf("orvane / CuraEngine time: %.2f\n", full.seconds / cura.seconds);
    return 0;
}
