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
#include "shell/resource_strings.h"

namespace orvane {
namespace {

constexpr int kCutPasteCommand = 32783;
constexpr int kFlipUpCommand = 32545;
constexpr int kFlipRightCommand = 32546;
constexpr int kFlipLeftCommand = 32547;
constexpr int kFlipDownCommand = 32548;
constexpr int kCycleCommand = 32785;
constexpr int kExtendCommand = 32786;
constexpr int kRevolveCommand = 32787;
constexpr int kHoriMirrorCommand = 32790;
constexpr int kVertMirrorCommand = 32791;
constexpr int kNothingToCopyPromptId = 61390;  // "No object to be copied!!!"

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
        RunExtendDialog<CCopyExtendSettings>(kExtendCommand);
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
        Complain(LoadResourceString(kNothingToCopyPromptId));
        return;
    }
    RedrawAll();
    InstallMode(std::make_unique<CPasteMode>(std::move(clones)));
    // The cut is a step of its own, so Undo brings the cut objects back before any paste.
    WriteSnapshot();
}

}  // namespace

void RegisterCopyCommands(CCommandRegistry& registry) {
    registry.Register(kCutPasteCommand, RunKind::Mode, CutAndPaste);
    registry.Register(kFlipUpCommand, RunKind::OneShot, [] { Flip90Copy(1, -1); });
    registry.Register(kFlipDownCommand, RunKind::OneShot, [] { Flip90Copy(1, 1); });
    registry.Register(kFlipLeftCommand, RunKind::OneShot, [] { Flip90Copy(0, 1); });
    registry.Register(kFlipRightCommand, RunKind::OneShot, [] { Flip90Copy(0, -1); });
    registry.Register(kVertMirrorCommand, RunKind::OneShot,
                      [] { CopyPicked(MirrorCopies(ActiveViewMatrix(), true)); });
    registry.Register(kHoriMirrorCommand, RunKind::OneShot,
                      [] { CopyPicked(MirrorCopies(ActiveViewMatrix(), false)); });
    registry.Register(kCycleCommand, RunKind::OneShot,
                      [] { CopyPicked(CycleCopies(ActiveViewMatrix())); });
    registry.Register(kExtendCommand, RunKind::Dialog, ExtendCopy);
    registry.Register(kRevolveCommand, RunKind::Dialog, RevolveCopy);
}

}  // namespace orvane
