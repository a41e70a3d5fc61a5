// Misc > Render to file: the active viewport's view rendered into a bitmap file; File > Save
// views: what the screen shows of the views written as a bitmap.
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "display/draw_device.h"
#include "exchange/bmp_writer.h"

#include "display/viewport_set.h"
#include "display/window_progress.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/render_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "model/gem_library.h"
#include "model/light.h"
#include "model/object_list.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

// Two commands write bitmaps by different routes. One renders the active viewport's scene afresh
// with the dialog's settings; the other reads back pixels the drawing device already holds, so its
// size follows the viewports on screen. Both turn an exhausted memory into a message instead of
// letting the exception leave the command.
void ShowProgramMessage(int id) {
    Toolkit().MessageBox(LoadResourceString(id), LoadResourceString(kStrAppTitle));
}

// The caller must have checked HasViews, since the active viewport is read at once. The scene
// holds pointers to the live object list and gem library, not copies. The lights are prepared with
// the same view matrix that is passed to the renderer, so the two have to stay in step.
RenderFileResult RenderActiveView(const RenderFileSettings& settings) {
    const CViewport& active = Views().Active();
    ScanContext scene;
    scene.objects = ObjectList().First();
    scene.gems = &GemLibrary();
    scene.lights = PrepareLights(LightRing(), active.m_viewMatrix);
    scene.background = Views().Background();
    const CBusyScope busy;
    CWindowProgress progress(Views(), LoadResourceString(kStrRenderingToFile));
    return RenderToFile(scene, {active.m_viewMatrix, active.m_viewSize, active.m_zoom}, settings,
                        progress);
}

void RunRenderToFileCommand() {
    CRenderRequest& kept = Program().KeptDialogSettings<CRenderRequest>();
    CRenderRequest request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    kept.m_settings = request.m_settings;
    InstallMode(std::make_unique<CPickMode>());
    RedrawAll();
    // The settings are already kept and pick mode is installed by now, so an empty file name or a
    // missing view ends the command quietly but does not lose the dialog's values.
    if (kept.m_settings.fileName.empty() || !HasViews())
        return;
    RenderFileResult result;
    bool outOfMemory = false;
    try {
        result = RenderActiveView(kept.m_settings);
    } catch (const std::bad_alloc&) {
        // Only a flag is set here. Unwinding has already destroyed the progress and busy objects,
        // and the message waits until the views have been redrawn.
        outOfMemory = true;
    }
    // The progress box drawn over the views goes with the redraw.
    RedrawAll();
    if (outOfMemory)
        ShowProgramMessage(kStrNotEnoughMemory);
    else if (result.status == RenderFileStatus::Unwritable)
        ShowProgramMessage(kStrCannotWrite);
}

// The screen area Save views writes: the active viewport alone in the single layout, else the
// rectangle round every shown viewport.
ClipRect SavedArea(CViewportSet& views) {
    if (views.Layout() == 1) {
        const CViewport& v = views.Active();
        // Both edges are inclusive, hence the -1: a viewport at left 100 with width 400 covers
        // columns 100 to 499.
        return {v.m_left, v.m_left + v.m_width - 1, v.m_top, v.m_top + v.m_height - 1};
    }
    // The start values are inside out, so the first viewport replaces all four. Two viewports at
    // left 0 and 404, each 400 wide, give columns 0 to 803, including the gap between them. With
    // no viewport shown the area stays inverted, which RunSaveViewsCommand tests for.
    ClipRect area{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
    views.ForEachShown([&area](CViewport& v) {
        area.x0 = std::min(area.x0, v.m_left);
        area.x1 = std::max(area.x1, v.m_left + v.m_width - 1);
        area.y0 = std::min(area.y0, v.m_top);
        area.y1 = std::max(area.y1, v.m_top + v.m_height - 1);
    });
    return area;
}

// The area's pixels, bottom row first, into path; false when the file cannot be written.
bool WriteScreenArea(CDrawDevice& device, const ClipRect& area, const std::string& path) {
    // The area must not be inverted: a negative difference would turn into a huge unsigned width.
    // The +1 undoes the inclusive edges, so columns 0 to 803 make 804 pixels.
    const auto width = static_cast<std::uint32_t>(area.x1 - area.x0 + 1);
    const auto height = static_cast<std::uint32_t>(area.y1 - area.y0 + 1);
    CFileSink sink(path, SinkMode::kReplace);
    if (!sink.Good())
        return false;
    CBmpWriter writer(sink, width, height);
    std::vector<Rgb> row(width);
    for (int y = area.y1; y >= area.y0; --y) {
        for (std::uint32_t x = 0; x < width; ++x)
            row[x] = device.GetPixel(static_cast<float>(area.x0 + static_cast<int>(x)),
                                     static_cast<float>(y));
        writer.WriteRow(row);
    }
    // Commit is reached only when the writer has finished successfully; a failure of either is
    // reported to the caller as false.
    return writer.Finish() && sink.Commit();
}

void RunSaveViewsCommand() {
    if (!HasViews())
        return;
    const ClipRect area = SavedArea(Views());
    // The order matters: the inverted area is ruled out before the casts to unsigned. A size for
    // which BmpFileBytes yields nothing also ends the command, before a file name is asked for.
    if (area.x1 < area.x0 || area.y1 < area.y0 ||
        !BmpFileBytes(static_cast<std::uint32_t>(area.x1 - area.x0 + 1),
                      static_cast<std::uint32_t>(area.y1 - area.y0 + 1)))
        return;
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Save;
    dialog.title = "Save Views";
    dialog.filter = kBmpFilter;
    dialog.defaultName = "orvn.bmp";
    dialog.defaultSuffix = "bmp";
    const std::optional<std::string> path = Toolkit().RunFileDialog(dialog);
    if (!path)
        return;
    try {
        if (!WriteScreenArea(Views().Device(), area, *path))
            ShowProgramMessage(kStrCannotWrite);
    } catch (const std::bad_alloc&) {
        ShowProgramMessage(kStrNotEnoughMemory);
    }
}

}  // namespace

void RegisterPictureCommands(CCommandRegistry& registry) {
    registry.Register(kCmdMiscRenderToFile, RunKind::Dialog, RunRenderToFileCommand);
    registry.Register(kCmdFileSaveViews, RunKind::Dialog, RunSaveViewsCommand);
}

}  // namespace orvane
