// The Copy menu: Cut & Paste, the Flip 90 quarter-turn copies, the mirror and cycle copies,
// and the Extend and Revolve rows and rings of copies.
#include <memory>
#include <vector>

#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/copy_dialogs.h"
#include "interaction/commands/extend_dialog_run.h"
#include "interaction/copy/paste_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/copy_operations.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

Matrix4f ActiveViewMatrix() {
    return HasViews() ? Views().Active().m_viewMatrix : Identity();
}

// The copies of every picked object, each drawn as it is made.
std::vector<CModelObject*> CopyPicked(const std::vector<CopyTransform>& transforms) {
    std::vector<CModelObject*> copies = MakeTransformedCopies(ObjectList(), transforms);
    for (CModelObject* copy : copies)
        RedrawObject(*copy);
    return copies;
}

// One quarter-turned copy of every picked object; then sources and copies are unpicked.
void Flip90Copy(int column, int sign) {
    if (CopyPicked(Flip90Copies(ActiveViewMatrix(), column, sign)).empty())
        return;
    ForEachObject(
        [](CModelObject& object) {
            object.m_state = kStateShown;
            RedrawObject(object);
        },
        kStatePicked, 0);
}

void ExtendCopy() {
    const std::optional<CCopyExtendSettings> request =
        RunExtendDialog<CCopyExtendSettings>(kCmdCopyExtend);
    if (!request || request->m_count <= 1)
        return;
    const Matrix4f step = ExtendStepOf(*request, ActiveViewMatrix());
    RunOneShot([&] { CopyPicked(StepCopies(step, request->m_count)); });
}

void RevolveCopy() {
    CCopyRevolveSettings request = Program().KeptDialogSettings<CCopyRevolveSettings>();
    request.m_fullRevolution = true;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    Program().KeptDialogSettings<CCopyRevolveSettings>() = request;
    if (request.m_number <= 1)
        return;
    const Matrix4f step = RevolveStepOf(request, ActiveViewMatrix());
    RunOneShot([&] { CopyPicked(StepCopies(step, request.m_number)); });
}

// Cuts the picked objects and starts placing their copies; with nothing picked, says so.
void CutAndPaste() {
    std::vector<std::unique_ptr<CModelObject>> clones = CutPicked(ObjectList());
    if (clones.empty()) {
        Complain(LoadResourceString(kStrNothingToCopy));
        return;
    }
    RedrawAll();
    InstallMode(std::make_unique<CPasteMode>(std::move(clones)));
    // The cut is a step of its own, so Undo brings the cut objects back before any paste.
    WriteSnapshot();
}

}  // namespace

void RegisterCopyCommands(CCommandRegistry& registry) {
    registry.Register(kCmdCopyCutPaste, RunKind::Mode, CutAndPaste);
    registry.Register(kCmdCopyFlipUp, RunKind::OneShot, [] { Flip90Copy(1, -1); });
    registry.Register(kCmdCopyFlipDown, RunKind::OneShot, [] { Flip90Copy(1, 1); });
    registry.Register(kCmdCopyFlipLeft, RunKind::OneShot, [] { Flip90Copy(0, 1); });
    registry.Register(kCmdCopyFlipRight, RunKind::OneShot, [] { Flip90Copy(0, -1); });
    registry.Register(kCmdCopyVertMirror, RunKind::OneShot,
                      [] { CopyPicked(MirrorCopies(ActiveViewMatrix(), true)); });
    registry.Register(kCmdCopyHoriMirror, RunKind::OneShot,
                      [] { CopyPicked(MirrorCopies(ActiveViewMatrix(), false)); });
    registry.Register(kCmdCopyCycle, RunKind::OneShot,
                      [] { CopyPicked(CycleCopies(ActiveViewMatrix())); });
    registry.Register(kCmdCopyExtend, RunKind::Dialog, ExtendCopy);
    registry.Register(kCmdCopyRevolve, RunKind::Dialog, RevolveCopy);
}

}  // namespace orvane
