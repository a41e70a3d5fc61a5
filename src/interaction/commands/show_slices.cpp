// Misc > Show slices.
#include "interaction/commands/show_slices.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "display/draw_device.h"
#include "display/interrupt.h"
#include "display/viewport_set.h"
#include "interaction/commands/slice_dialogs.h"
#include "interaction/program.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"
#include "shell/toolkit.h"

namespace orvane {
namespace {

std::string Formatted(int id, const std::string& path) {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, LoadResourceString(id), path.c_str());
    return buffer;
}

// One layer as closed polylines in every shown view, inverting what is under them.
void DrawLayer(const SlcReadLayer& layer, float f) {
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    std::vector<Vec3f> points;
    views.ForEachShown([&](CViewport& viewport) {
        views.PrepareViewport(viewport);
        device.SetRasterMode(kRasterInvert);
        for (const std::vector<float>& xy : layer.boundaries) {
            points.clear();
            // The stored ring repeats its first vertex; the closed polyline closes it itself.
            for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
                points.push_back({xy[i] * f, xy[i + 1] * f, layer.z * f});
            if (points.size() > 1 && points.front() == points.back())
                points.pop_back();
            device.BeginPrimitive(kClosedPolyline);
            device.Vertices(points.data(), static_cast<int>(points.size()));
            device.EndPrimitive();
        }
    });
    device.SetRasterMode(kRasterCopy);
    views.PrepareViewport();
    views.Present();
}

}  // namespace

SlicePlayback PlaySlices(std::istream& in, const std::string& path, bool showInch,
                         const std::function<void(const SlcReadLayer&, float)>& show,
                         const std::function<bool()>& interrupted) {
    SlicePlayback playback;
    CSlcReader reader(in);
    float f = reader.Inch() ? 25.4f : 1.0f;
    if (showInch)
        f *= 0.03937007874015748f;
    SlcReadLayer layer;
    SlcReadStatus status = reader.Status();
    while (status == SlcReadStatus::Layer) {
        status = reader.Next(layer);
        if (status != SlcReadStatus::Layer)
            break;
        show(layer, f);
        ++playback.layers;
        if (interrupted()) {
            playback.stopped = true;
            return playback;
        }
    }
    if (status == SlcReadStatus::NotSlc) {
        playback.problem = Formatted(kStrSliceNotSlc, path);
    } else if (status == SlcReadStatus::Damaged) {
        char buffer[1024];
        std::snprintf(buffer, sizeof buffer, LoadResourceString(kStrSliceDamaged), path.c_str(),
                      static_cast<unsigned long long>(reader.ProblemOffset()),
                      reader.Problem().c_str());
        playback.problem = buffer;
    }
    return playback;
}

void RunShowSlices() {
    CShowSlicesRequest& kept = Program().KeptDialogSettings<CShowSlicesRequest>();
    CShowSlicesRequest request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    kept = request;
    std::ifstream in(kept.m_path, std::ios::binary);
    if (!in) {
        Complain(Formatted(kStrSliceNotOpened, kept.m_path));
        return;
    }
    SlicePlayback playback;
    {
        const CBusyScope busy;
        const auto hold = std::chrono::milliseconds(10 * std::max(kept.m_delay, 0));
        bool stop = false;
        ClearInterrupt();  // a press left over from the dialog must not end the play-back
        playback = PlaySlices(
            in, kept.m_path, kept.m_unit == SliceUnit::Inch,
            [&](const SlcReadLayer& layer, float f) {
                if (!HasViews())
                    return;
                DrawLayer(layer, f);
                // The toolkit's look at pending input is what paints the layer on the screen
                // (and hears Escape). The drawing passes' poll skips looks that come within a
                // few milliseconds of the last one, which here was the look after the previous
                // layer was erased, so the window is asked directly: every layer is shown.
                stop = Toolkit().InterruptRequested() || InterruptRequested();
                std::this_thread::sleep_for(hold);
                DrawLayer(layer, f);
            },
            [&] { return stop || InterruptRequested(); });
    }
    if (!playback.problem.empty())
        Complain(playback.problem);
}

}  // namespace orvane
