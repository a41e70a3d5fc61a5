// "<-" of the Select Material dialog.
#include "interaction/placement/material_pick_mode.h"

#include <utility>

#include "display/viewport_set.h"
#include "interaction/commands/material_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/picking.h"
#include "interaction/program.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {

void CPickMaterialMode::OnInstall() {
    ShowPromptId(kStrPickMaterial);
}

int CPickMaterialMode::OnLeftDown(int /*flags*/, int x, int y) {
    m_picked = HasViews() ? PickObjectAt(x, y, 0) : nullptr;
    return 0;
}

int CPickMaterialMode::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    CModelObject* picked = std::exchange(m_picked, nullptr);
    if (!picked)
        return 0;
    Program().KeptDialogSettings<CSelectMaterialRequest>().m_name = picked->m_materialName;
    SwapMode(nullptr, 1);  // this mode stays parked until the next change of mode
    RedrawAll();           // takes the candidate colour off the picked object
    Toolkit().PostCommand(kCmdEditMaterial);
    return 0;
}

}  // namespace orvane
