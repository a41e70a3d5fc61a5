// The pick of the minuend for Subtract.
#include "interaction/boolean/subtract_pick_mode.h"

#include <utility>

#include "display/viewport_set.h"
#include "interaction/mode_manager.h"
#include "interaction/picking.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/boolean_forming.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {

void CSubtractPickMode::OnInstall() {
    ShowPromptId(kStrPickMinuend);
}

int CSubtractPickMode::OnLeftDown(int /*flags*/, int x, int y) {
    CModelObject* under = HasViews() ? PickObjectAt(x, y, 0) : nullptr;
    m_minuend = under && IsBooleanOperand(*under) ? under : nullptr;
    if (under && !m_minuend)
        RedrawObject(*under);  // takes the candidate colour off what was refused
    return 0;
}

int CSubtractPickMode::OnLeftUp(int /*flags*/, int x, int y) {
    CModelObject* minuend = std::exchange(m_minuend, nullptr);
    if (!minuend)
        return 0;
    // Released away from the pressed object: no pick, keep waiting.
    if (HasViews() && PickObjectAt(x, y, 0) != minuend) {
        RedrawAll();
        return 0;
    }
    FormBoolean(ObjectList(), kSubtraction, minuend);
    SwapMode(nullptr, 1);  // the pick mode again; this mode stays parked until the next
    RedrawAll();
    WriteSnapshot();
    return 0;
}

}  // namespace orvane
