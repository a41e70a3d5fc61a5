// Pick (32768) and Pick CV (32934) install their modes; Undo (57643) and Redo (57644) go to
// the current mode.
#include <memory>

#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_cv_mode.h"
#include "interaction/pick_mode.h"
#include "shell/resource_ids.h"

namespace orvane {

void RegisterModeCommands(CCommandRegistry& registry) {
    registry.Register(kCmdPickPick, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CPickMode>()); });
    registry.Register(kCmdPickCv, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CPickCvMode>()); });
    registry.Register(kCmdEditUndo, RunKind::Undo, [] { CurrentMode()->Undo(); });
    registry.Register(kCmdEditRedo, RunKind::Undo, [] { CurrentMode()->Redo(); });
}

}  // namespace orvane
