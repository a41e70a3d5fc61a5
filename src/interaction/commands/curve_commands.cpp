// The Curve menu's edits: Close, Open, Reverse, Divide, Show CV and Hide CV, each on every
// picked curve as a one-shot command (Divide after its dialog).
#include <functional>

#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/edit_dialogs.h"
#include "interaction/program.h"
#include "modelling/curve_edits.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Registers id as a one-shot edit of every picked curve; the views are redrawn when any was.
void RegisterPickedCurveEdit(CCommandRegistry& registry, int id,
                             std::function<void(CCurve&)> edit) {
    registry.Register(id, RunKind::OneShot, [edit = std::move(edit)] {
        if (ForEachPickedCurve(ObjectList(), edit) > 0)
            RedrawAll();
    });
}

// "Divide curves...": the kept division text is offered again; a refused text is not kept.
void DivideCurves() {
    CDivideCurvesRequest request = Program().KeptDialogSettings<CDivideCurvesRequest>();
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    const std::optional<int> parts = DivisionNumberOrComplain(request.m_divisionText);
    if (!parts)
        return;
    Program().KeptDialogSettings<CDivideCurvesRequest>() = request;
    RunOneShot([parts = *parts] {
        if (DividePickedCurves(ObjectList(), parts) > 0)
            RedrawAll();
    });
}

}  // namespace

void RegisterCurveCommands(CCommandRegistry& registry) {
    RegisterPickedCurveEdit(registry, kCmdCurveClose, [](CCurve& c) { c.m_closed = 1; });
    RegisterPickedCurveEdit(registry, kCmdCurveOpen, [](CCurve& c) { c.m_closed = 0; });
    RegisterPickedCurveEdit(registry, kCmdCurveReverse, ReverseCurve);
    RegisterPickedCurveEdit(registry, kCmdCurveShowCvs, [](CCurve& c) { c.m_cvsHidden = 0; });
    RegisterPickedCurveEdit(registry, kCmdCurveHideCvs, [](CCurve& c) { c.m_cvsHidden = 1; });
    registry.Register(kCmdCurveDivide, RunKind::Dialog, DivideCurves);
}

}  // namespace orvane
