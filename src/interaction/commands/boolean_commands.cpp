// Misc > Boolean: Union, Intersect and Subtract form a body from the picked solids; Dis-Boolean
// takes the picked bodies apart.
#include <memory>

#include "interaction/boolean/subtract_pick_mode.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/boolean_forming.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// One-shot bodies: the dispatcher installs the pick mode before and writes the snapshot after.
void FormFromPicked(BooleanOperation op) {
    if (FormBoolean(ObjectList(), op, nullptr))
        RedrawAll();
}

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
