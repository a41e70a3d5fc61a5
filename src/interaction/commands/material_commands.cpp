// Edit > Material: the Select Material dialog, then the name given to every picked object, or
// "<-", which takes the name from an object picked in the view and opens the dialog again.
#include <memory>
#include <vector>

#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/material_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/placement/material_pick_mode.h"
#include "interaction/program.h"
#include "model/boolean_body.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// A body passes the name to every operand, nested bodies included, and keeps its own. Walked
// with a list rather than recursion, as bodies may nest deeply.
void AssignMaterial(CModelObject& object, const std::string& name) {
    std::vector<CModelObject*> pending{&object};
    while (!pending.empty()) {
        CModelObject* next = pending.back();
        pending.pop_back();
        if (auto* body = dynamic_cast<CBoolean*>(next)) {
            for (const auto& operand : body->m_operands)
                pending.push_back(operand.get());
        } else {
            next->m_materialName = name;
        }
    }
}

void SelectMaterial() {
    CSelectMaterialRequest& kept = Program().KeptDialogSettings<CSelectMaterialRequest>();
    CSelectMaterialRequest request = kept;
    request.m_folder = kept.m_folder.empty() ? MaterialFolder() : kept.m_folder;
    const int code = Toolkit().RunDialog(request);
    if (code == CSelectMaterialRequest::kPickButton) {
        InstallMode(std::make_unique<CPickMaterialMode>());
        return;
    }
    if (code != kDialogOk)
        return;
    kept.m_folder = request.m_folder;
    kept.m_name = request.m_name;
    InstallMode(std::make_unique<CPickMode>());
    const int assigned = ForEachObject(
        [&](CModelObject& object) { AssignMaterial(object, request.m_name); }, kStatePicked, 0);
    if (assigned > 0) {
        RedrawAll();
        WriteSnapshot();
    }
}

}  // namespace

void RegisterMaterialCommands(CCommandRegistry& registry) {
    registry.Register(kCmdEditMaterial, RunKind::Dialog, SelectMaterial);
}

}  // namespace orvane
