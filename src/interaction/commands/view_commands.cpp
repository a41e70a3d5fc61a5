// The View menu: layouts, pan, zoom, zoom box, zoom all, flip, roll, reset, snap, grid settings
// and the display modes (wireframes, Shading, Rendering). They change the views and redraw.
#include "interaction/commands/view_commands.h"

#include "display/grid_settings.h"
#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "interaction/zoom_box_mode.h"

namespace orvane {
namespace {

struct ViewCommand {
    int id;
    void (*run)(CViewportSet& views);
};

// clang-format off
constexpr ViewCommand kViewCommands[] = {
    {20020, [](CViewportSet& v) { v.SetLayout(1, kFrontView); }},
    {32886, [](CViewportSet& v) { v.SetLayout(1, kRightView); }},
    {32887, [](CViewportSet& v) { v.SetLayout(1, kTopView); }},
    {32888, [](CViewportSet& v) { v.SetLayout(1, k3DView); }},
    {32889, [](CViewportSet& v) { v.SetLayout(2, -1); }},
    {32890, [](CViewportSet& v) { v.SetLayout(3, -1); }},
    {32891, [](CViewportSet& v) { v.SetLayout(4, -1); }},
    {20130, [](CViewportSet& v) { v.Pan(0, +1); }},
    {20131, [](CViewportSet& v) { v.Pan(0, -1); }},
    {20132, [](CViewportSet& v) { v.Pan(-1, 0); }},
    {20133, [](CViewportSet& v) { v.Pan(+1, 0); }},
    {20140, [](CViewportSet& v) { v.Zoom(+1); }},
    {20141, [](CViewportSet& v) { v.Zoom(-1); }},
    {32962, [](CViewportSet& v) { v.ZoomAll(); }},
    {20150, [](CViewportSet& v) { v.Rotate(-1, 0); }},
    {20151, [](CViewportSet& v) { v.Rotate(+1, 0); }},
    {20152, [](CViewportSet& v) { v.Rotate(-1, 1); }},
    {20153, [](CViewportSet& v) { v.Rotate(+1, 1); }},
    {20160, [](CViewportSet& v) { v.Rotate(+1, 2); }},
    {20161, [](CViewportSet& v) { v.Rotate(-1, 2); }},
    {32897, [](CViewportSet& v) { v.ResetView(); }},
    {32960, [](CViewportSet& v) { v.ToggleSnap(); }},
    {20011, [](CViewportSet& v) { v.SetDisplayMode(kNormalMode); }},
    {20010, [](CViewportSet& v) { v.SetDisplayMode(kQuickMode); }},
    {20013, [](CViewportSet& v) { v.SetDisplayMode(kMeshMode); }},
    {20012, [](CViewportSet& v) { v.SetDisplayMode(kShadingMode); }},
    {32941, [](CViewportSet& v) { v.SetDisplayMode(kRenderingMode); }},
};
// clang-format on

constexpr int kZoomBoxId = 32904;
constexpr int kGridSettingsId = 33010;

void RunGridSettings() {
    CGridSettingsRequest& kept = Program().KeptDialogSettings<CGridSettingsRequest>();
    CGridSettingsRequest request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    // The dialog refuses bad values; a toolkit that lets one through changes nothing.
    if (!ValidGridSpacing(request.m_spacing))
        return;
    kept = request;
    if (HasViews())
        Views().SetGrid(request.m_gridOn, request.m_spacing);
}

}  // namespace

void RegisterViewCommands(CCommandRegistry& registry) {
    for (const ViewCommand& command : kViewCommands) {
        registry.Register(command.id, RunKind::View, [run = command.run] {
            if (HasViews())
                run(Views());
        });
    }
    registry.Register(kZoomBoxId, RunKind::View, [] {
        if (HasViews())
            PushZoomBoxMode();
    });
    registry.Register(kGridSettingsId, RunKind::Dialog, &RunGridSettings);
}

void ConnectViews(CViewportSet& views, std::function<void()> present) {
    CProgram& program = Program();
    program.m_redrawAll = [&views] { views.RedrawAll(); };
    program.m_redrawObject = [&views](CModelObject& object) { views.RedrawObject(object); };
    views.m_drawModeOverlay = [] {
        if (CInteractionMode* mode = CurrentMode())
            mode->DrawOverlay();
    };
    views.m_editedObject = [] { return Program().m_editedObject; };
    views.m_present = std::move(present);
}

void DisconnectViews() {
    CProgram& program = Program();
    program.m_redrawAll = nullptr;
    program.m_redrawObject = nullptr;
    if (HasViews()) {
        Views().m_drawModeOverlay = nullptr;
        Views().m_editedObject = nullptr;
        Views().m_present = nullptr;
    }
}

}  // namespace orvane
