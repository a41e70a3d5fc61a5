// Misc > Jewel: the Jewel dialog, then a new jewel at the world origin or a new cut for every
// picked jewel.
#include <memory>
#include <optional>

#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/jewel_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "modelling/jewel_placing.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

void RunJewelCommand() {
    CJewelRequest& kept = Program().KeptDialogSettings<CJewelRequest>();
    CJewelRequest request = kept;
    request.m_newEdit = CJewelRequest::kNewButton;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    const std::optional<int> gemIndex = GemIndexOfCutButton(request.m_cutButton);
    if (!gemIndex)
        return;  // not one of the dialog's cuts: keep nothing, change nothing
    kept.m_cutButton = request.m_cutButton;
    InstallMode(std::make_unique<CPickMode>());
    if (request.m_newEdit == CJewelRequest::kEditButton) {
        const int changed = SetPickedJewelsCut(ObjectList(), *gemIndex);
        RedrawAll();
        if (changed > 0)
            WriteSnapshot();
        return;
    }
    RedrawObject(PlaceNewJewel(ObjectList(), *gemIndex));
    WriteSnapshot();
}

}  // namespace

void RegisterJewelCommands(CCommandRegistry& registry) {
    registry.Register(kCmdMiscJewel, RunKind::Dialog, RunJewelCommand);
}

}  // namespace orvane
