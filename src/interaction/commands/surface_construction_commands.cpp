// The Surface menu commands that build surfaces: Extend and Revolve from their dialogs, Loft,
// the pipes, and the Cylinder, Cone and Sphere primitives.
#include <memory>

#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/extend_dialog_run.h"
#include "interaction/commands/surface_construction_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "interaction/surface_construction_modes.h"
#include "model/object_list.h"
#include "modelling/curve_shapes.h"
#include "modelling/surface_construction.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Builds surfaces from picked curves or as ready-made primitives, and starts the modes that build
// from further picks. Extend and Revolve take their settings from a dialog, work out a step matrix
// from the active view, and give a maker function to the shared curve builder, which the circular
// pipe uses too. Loft, Rail and the section pipes only install a mode. When there are no views,
// the identity matrix takes the place of the view's.
Matrix4f ActiveViewMatrix() {
    return HasViews() ? Views().Active().m_viewMatrix : Identity();
}

// One surface per picked curve; the views are redrawn when any was built.
void BuildFromPickedCurves(const std::function<std::unique_ptr<CSurface>(const CCurve&)>& make) {
    if (!ConstructFromPickedCurves(ObjectList(), make).empty())
        RedrawAll();
}

// The Extend dialog on the Surface menu's values; "Setup..." takes the offsets from a drag and
// opens the dialog again.
void ExtendCurves() {
    const std::optional<CSurfaceExtendSettings> request =
        RunExtendDialog<CSurfaceExtendSettings>(kCmdSurfaceExtend);
    // A count of 1 or less builds nothing; the menu's own default is 2.
    if (!request || request->m_count <= 1)
        return;
    const Matrix4f step = ExtendStepOf(*request, ActiveViewMatrix());
    const int count = request->m_count;
    // The lambda holds references to this function's locals, so it must run before the function
    // returns. Storing it for later would need copies instead.
    RunOneShot([&] {
        BuildFromPickedCurves([&](const CCurve& c) { return ExtendCurve(c, count, step); });
    });
}

// The Revolve dialog, Full Revolution checked again each time it opens.
void RevolveCurves() {
    CSurfaceRevolveSettings request = Program().KeptDialogSettings<CSurfaceRevolveSettings>();
    // Set on the working copy after the kept values are read, so an unchecked box from the last
    // run is never offered again.
    request.m_fullRevolution = true;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    // Kept before the number is tested: OK with a number of 1 builds nothing, yet the dialog shows
    // that 1 next time.
    Program().KeptDialogSettings<CSurfaceRevolveSettings>() = request;
    if (request.m_number <= 1)
        return;
    // Step and axis must come from the same view matrix, because the axis chosen in the dialog is
    // relative to the screen and is turned into a world axis here.
    const Matrix4f view = ActiveViewMatrix();
    const Matrix4f step = RevolveStepOf(request, view);
    const int axis = WorldAxisOfScreen(view, request.m_axis);
    RunOneShot([&] {
        BuildFromPickedCurves([&](const CCurve& c) {
            return RevolveCurve(c, request.m_number, step, axis, request.m_fullRevolution);
        });
    });
}

// One section serves all the rails and has to outlive the build call, which only borrows it. This
// command is registered as one-shot, so it doesn't call RunOneShot itself as the dialog commands
// do.
void PipeCircular() {
    const std::unique_ptr<CCurve> section = CircularPipeSection();
    const Matrix4f view = ActiveViewMatrix();
    BuildFromPickedCurves(
        [&](const CCurve& rail) { return PipeAlongRail(rail, *section, section->m_points, view); });
}

// "Rail Surface" on its kept values, then the picks of the rails and sections.
void RailFromDialog() {
    CRailRequest request = Program().KeptDialogSettings<CRailRequest>();
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    Program().KeptDialogSettings<CRailRequest>() = request;
    // The mode is given options made from this run's request. A cancelled dialog returns earlier
    // and leaves the current mode installed.
    InstallMode(std::make_unique<CRailMode>(RailOptionsOf(request)));
}

// Ownership passes to AppendObject, and the object it returns is the only one redrawn.
void AppendPrimitive(std::unique_ptr<CSurface> surface) {
    RedrawObject(*AppendObject(std::move(surface)));
}

}  // namespace

// These values repeat the member initialisers of CRailRequest, so a changed default must be
// changed in both places.
void SetRailDefaults(CRailRequest& request) {
    request.m_rail = RailKind::Scale;
    request.m_section = RailSection::Single;
    request.m_widthFromZero = false;
    request.m_heightFromZero = false;
    request.m_byHeight = false;
}

// Overwrites extents set by hand: Vertical turns both from-zero flags on, and going back to Scale
// turns both off. The section choice is left alone.
void ChooseRail(CRailRequest& request, RailKind rail) {
    request.m_rail = rail;
    const bool fromZero =
        rail == RailKind::Vertical || rail == RailKind::Horizontal || rail == RailKind::FixedSize;
    request.m_widthFromZero = fromZero;
    request.m_heightFromZero = fromZero;
    request.m_byHeight = false;
}

// Copies field by field, so a new choice in the dialog has no effect on the mode until it is
// copied here too.
RailOptions RailOptionsOf(const CRailRequest& request) {
    RailOptions options;
    options.kind = request.m_rail;
    options.section = request.m_section;
    options.widthFromZero = request.m_widthFromZero;
    options.heightFromZero = request.m_heightFromZero;
    options.byHeight = request.m_byHeight;
    return options;
}

void RegisterSurfaceConstructionCommands(CCommandRegistry& registry) {
    registry.Register(kCmdSurfaceExtend, RunKind::Dialog, ExtendCurves);
    registry.Register(kCmdSurfaceRevolve, RunKind::Dialog, RevolveCurves);
    registry.Register(kCmdSurfaceLoft, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CLoftMode>()); });
    registry.Register(kCmdSurfacePipeCircular, RunKind::OneShot, PipeCircular);
    registry.Register(kCmdSurfacePipeHoriSection, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CPipeSectionMode>(false)); });
    // Both section pipes share one mode class; the flag is false for the horizontal section and
    // true for the vertical one.
    registry.Register(kCmdSurfacePipeVertSection, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CPipeSectionMode>(true)); });
    registry.Register(kCmdSurfaceRail, RunKind::DialogThenMode, RailFromDialog);
    registry.Register(kCmdSurfaceCylinder, RunKind::OneShot,
                      [] { AppendPrimitive(MakeCylinder()); });
    registry.Register(kCmdSurfaceCone, RunKind::OneShot, [] { AppendPrimitive(MakeCone()); });
    registry.Register(kCmdSurfaceSphere, RunKind::OneShot, [] { AppendPrimitive(MakeSphere()); });
}

}  // namespace orvane
