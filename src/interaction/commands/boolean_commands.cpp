// Misc > Boolean: Union, Intersect and Subtract form a body from the picked solids; Dis-Boolean
// takes the picked bodies apart.
#include <memory>
#include <utility>

#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/mode_manager.h"
#include "interaction/picking.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/boolean_forming.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// One-shot bodies: the dispatcher installs the pick mode before and writes the snapshot after.
void FormFromPicked(BooleanOperation op) {
    if (FormBoolean(ObjectList(), op, nullptr))
        RedrawAll();
}

// Waits for a pick of a solid, which becomes the minuend of the objects picked before; a press
// on anything else is ignored and the mode keeps waiting.
class CSubtractPickMode : public CInteractionMode {
public:
    void OnInstall() override { ShowPromptId(kStrPickMinuend); }
    int OnLeftDown(int /*flags*/, int x, int y) override {
        CModelObject* under = HasViews() ? PickObjectAt(x, y, 0) : nullptr;
        m_minuend = under && IsBooleanOperand(*under) ? under : nullptr;
        if (under && !m_minuend)
            RedrawObject(*under);  // takes the candidate colour off what was refused
        return 0;
    }
    int OnLeftUp(int /*flags*/, int x, int y) override {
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

private:
    CModelObject* m_minuend = nullptr;
};

void DisBoolean() {
    if (DissolvePickedBodies(ObjectList()) > 0)
        RedrawAll();
}

}  // namespace

void RegisterBooleanCommands(CCommandRegistry& registry) {
    registry.Register(kCmdMiscUnion, RunKind::OneShot, [] { FormFromPicked(kUnion); });
    registry.Register(kCmdMiscIntersect, RunKind::OneShot, [] { FormFromPicked(kIntersection); });
    registry.Register(kCmdMiscSubtract, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CSubtractPickMode>()); });
    registry.Register(kCmdMiscDisBoolean, RunKind::OneShot, DisBoolean);
}

}  // namespace orvane
