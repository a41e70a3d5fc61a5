// File commands: New, Open, Save and Save As are the frame's; Insert runs as a one-shot command,
// so an undo snapshot follows it.
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/document.h"
#include "shell/resource_ids.h"

namespace orvane {

void RegisterFileCommands(CCommandRegistry& registry) {
    registry.Register(kCmdFileNew, RunKind::Frame, RunNewCommand);
    registry.Register(kCmdFileOpen, RunKind::Frame, RunOpenCommand);
    registry.Register(kCmdFileSave, RunKind::Frame, RunSaveCommand);
    registry.Register(kCmdFileSaveAs, RunKind::Frame, RunSaveAsCommand);
    registry.Register(kCmdFileInsert, RunKind::OneShot, RunInsertCommand);
}

}  // namespace orvane
