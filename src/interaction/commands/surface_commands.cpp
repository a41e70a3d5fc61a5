// The Surface menu's edits: Close, Open, Reverse, the V-Curves Close, Open and Reverse, Swap U/V,
// the side flip of key V, Show CV, Hide CV, Divide and Step, each on every picked surface as a
// one-shot command (Divide and Step after their dialogs).
#include <functional>

#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/edit_dialogs.h"
#include "interaction/program.h"
#include "modelling/surface_edits.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Whether an edit also reaches the surfaces inside picked Boolean bodies.
enum class Reach { PickedSurfaces, AlsoInsideBodies };

// Registers id as a one-shot edit of the picked surfaces; the views are redrawn when any was.
void RegisterPickedSurfaceEdit(CCommandRegistry& registry, int id, Reach reach,
                               std::function<void(CSurface&)> edit) {
    const bool insideBodies = reach == Reach::AlsoInsideBodies;
    registry.Register(id, RunKind::OneShot, [insideBodies, edit = std::move(edit)] {
        if (ForEachPickedSurface(ObjectList(), insideBodies, edit) > 0)
            RedrawAll();
    });
}

SurfaceDivision DivisionOf(int directions) {
    switch (directions) {
        case kDivideUCurve:
            return SurfaceDivision::UCurves;
        case kDivideVCurve:
            return SurfaceDivision::VCurves;
        default:
            return SurfaceDivision::Both;
    }
}

// "Divide Surface...": the kept text and directions are offered again; a refused text is not
// kept.
void DivideSurfaces() {
    CDivideSurfaceRequest request = Program().KeptDialogSettings<CDivideSurfaceRequest>();
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    const std::optional<int> parts = DivisionNumberOrComplain(request.m_divisionText);
    if (!parts)
        return;
    Program().KeptDialogSettings<CDivideSurfaceRequest>() = request;
    const SurfaceDivision division = DivisionOf(request.m_directions);
    RunOneShot([parts = *parts, division] {
        if (DividePickedSurfaces(ObjectList(), parts, division) > 0)
            RedrawAll();
    });
}

StepMethod MethodOf(int method) {
    switch (method) {
        case kStepMultiple:
            return StepMethod::Multiple;
        case kStepDivide:
            return StepMethod::Divide;
        default:
            return StepMethod::Assign;
    }
}

// "Surface Step" opens with its defaults every time, so nothing is kept.
void StepSurfaces() {
    CSurfaceStepRequest request;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    SurfaceStepChange change;
    change.u = request.m_uStep;
    change.v = request.m_vStep;
    change.uNumber = request.m_uNumber;
    change.vNumber = request.m_vNumber;
    change.method = MethodOf(request.m_method);
    RunOneShot([change] {
        const auto apply = [&change](CSurface& s) { ApplyStepChange(s, change); };
        if (ForEachPickedSurface(ObjectList(), true, apply) > 0)
            RedrawAll();
    });
}

}  // namespace

void RegisterSurfaceCommands(CCommandRegistry& registry) {
    constexpr Reach kPicked = Reach::PickedSurfaces;
    constexpr Reach kInside = Reach::AlsoInsideBodies;
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceClose, kPicked,
                              [](CSurface& s) { s.m_uClosed = 1; });
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceOpen, kPicked,
                              [](CSurface& s) { s.m_uClosed = 0; });
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceReverse, kPicked, ReverseSurfaceRows);
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceVCurvesClose, kPicked,
                              [](CSurface& s) { s.m_vClosed = 1; });
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceVCurvesOpen, kPicked,
                              [](CSurface& s) { s.m_vClosed = 0; });
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceVCurvesReverse, kPicked, ReverseSurfaceColumns);
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceSwapUV, kPicked, SwapSurfaceUV);
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceFlipSide, kInside,
                              [](CSurface& s) { s.m_orientation = -s.m_orientation; });
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceShowCvs, kInside,
                              [](CSurface& s) { s.m_cvsHidden = 0; });
    RegisterPickedSurfaceEdit(registry, kCmdSurfaceHideCvs, kInside,
                              [](CSurface& s) { s.m_cvsHidden = 1; });
    registry.Register(kCmdSurfaceDivide, RunKind::Dialog, DivideSurfaces);
    registry.Register(kCmdSurfaceStep, RunKind::Dialog, StepSurfaces);
}

}  // namespace orvane
