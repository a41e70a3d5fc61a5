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
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Each table row pairs a command id with a small function on the viewport set, and registration
// wraps it in a closure that looks the set up when the command runs and does nothing while there
// are no views. The zoom box and the grid settings are registered apart from the table, since one
// pushes an interaction mode and the other runs a dialog. ConnectViews then fills hooks on both
// sides, the program's redraws and the views' callbacks, and DisconnectViews empties them. The
// redraw hooks hold a reference to the viewport set, so the set must outlive them.
struct ViewCommand {
    int id;
    void (*run)(CViewportSet& views);
};

// clang-format off
constexpr ViewCommand kViewCommands[] = {
    {kCmdViewFront, [](CViewportSet& v) { v.SetLayout(1, kFrontView); }},
    {kCmdViewRight, [](CViewportSet& v) { v.SetLayout(1, kRightView); }},
    {kCmdViewTop, [](CViewportSet& v) { v.SetLayout(1, kTopView); }},
    {kCmdView3D, [](CViewportSet& v) { v.SetLayout(1, k3DView); }},
    {kCmdViewFrontRight, [](CViewportSet& v) { v.SetLayout(2, -1); }},
    {kCmdViewFrontTop, [](CViewportSet& v) { v.SetLayout(3, -1); }},
    {kCmdViewFour, [](CViewportSet& v) { v.SetLayout(4, -1); }},
    {kCmdViewPanUp, [](CViewportSet& v) { v.Pan(0, +1); }},
    {kCmdViewPanDown, [](CViewportSet& v) { v.Pan(0, -1); }},
    {kCmdViewPanLeft, [](CViewportSet& v) { v.Pan(-1, 0); }},
    {kCmdViewPanRight, [](CViewportSet& v) { v.Pan(+1, 0); }},
    {kCmdViewZoomIn, [](CViewportSet& v) { v.Zoom(+1); }},
    {kCmdViewZoomOut, [](CViewportSet& v) { v.Zoom(-1); }},
    {kCmdViewZoomAll, [](CViewportSet& v) { v.ZoomAll(); }},
    {kCmdViewFlipUp, [](CViewportSet& v) { v.Rotate(-1, 0); }},
    {kCmdViewFlipDown, [](CViewportSet& v) { v.Rotate(+1, 0); }},
    {kCmdViewFlipLeft, [](CViewportSet& v) { v.Rotate(-1, 1); }},
    {kCmdViewFlipRight, [](CViewportSet& v) { v.Rotate(+1, 1); }},
    {kCmdViewRollLeft, [](CViewportSet& v) { v.Rotate(+1, 2); }},
    {kCmdViewRollRight, [](CViewportSet& v) { v.Rotate(-1, 2); }},
    {kCmdViewReset, [](CViewportSet& v) { v.ResetView(); }},
    {kCmdViewSnap, [](CViewportSet& v) { v.ToggleSnap(); }},
    {kCmdViewNormalWire, [](CViewportSet& v) { v.SetDisplayMode(kNormalMode); }},
    {kCmdViewQuickWire, [](CViewportSet& v) { v.SetDisplayMode(kQuickMode); }},
    {kCmdViewMeshWire, [](CViewportSet& v) { v.SetDisplayMode(kMeshMode); }},
    {kCmdViewShading, [](CViewportSet& v) { v.SetDisplayMode(kShadingMode); }},
    {kCmdViewRendering, [](CViewportSet& v) { v.SetDisplayMode(kRenderingMode); }},
};
// clang-format on

void RunGridSettings() {
    CGridSettingsRequest& kept = Program().KeptDialogSettings<CGridSettingsRequest>();
    // The dialog edits a copy, so Cancel or a refused spacing leaves the kept settings as they
    // were.
    CGridSettingsRequest request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    // The dialog refuses bad values; a toolkit that lets one through changes nothing.
    if (!ValidGridSpacing(request.m_spacing))
        return;
    // Stored before the views are looked at, so settings accepted with no view window still appear
    // when the dialog is next opened.
    kept = request;
    if (HasViews())
        Views().SetGrid(request.m_gridOn, request.m_spacing);
}

}  // namespace

void RegisterViewCommands(CCommandRegistry& registry) {
    for (const ViewCommand& command : kViewCommands) {
        // The function pointer is copied into the closure, which therefore does not depend on the
        // loop variable. Commands can be registered before a view window exists.
        registry.Register(command.id, RunKind::View, [run = command.run] {
            if (HasViews())
                run(Views());
        });
    }
    registry.Register(kCmdViewZoomBox, RunKind::View, [] {
        if (HasViews())
            PushZoomBoxMode();
    });
    registry.Register(kCmdViewGridSettings, RunKind::Dialog, &RunGridSettings);
}

void ConnectViews(CViewportSet& views, std::function<void()> present) {
    CProgram& program = Program();
    program.m_redrawAll = [&views] { views.RedrawAll(); };
    program.m_redrawObject = [&views](CModelObject& object) { views.RedrawObject(object); };
    // The mode is looked up at each repaint, so a change of mode needs no new connection; with no
    // current mode nothing is drawn.
    views.m_drawModeOverlay = [] {
        if (CInteractionMode* mode = CurrentMode())
            mode->DrawOverlay();
    };
    views.m_editedObject = [] { return Program().m_editedObject; };
    views.m_present = std::move(present);
}

// The program's hooks are emptied in either case, the views' own only while HasViews() still
// holds.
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
