// File commands: New, Open, Save and Save As are the frame's; Insert runs as a one-shot command,
// so an undo snapshot follows it.
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/document.h"

namespace orvane {

inline constexpr int kNewCommand = 57600;
inline constexpr int kOpenCommand = 57601;
inline constexpr int kSaveCommand = 57603;
inline constexpr int kSaveAsCommand = 57604;
inline constexpr int kInsertCommand = 32865;

void RegisterFileCommands(CCommandRegistry& registry) {
    registry.Register(kNewCommand, RunKind::Frame, RunNewCommand);
    registry.Register(kOpenCommand, RunKind::Frame, RunOpenCommand);
    registry.Register(kSaveCommand, RunKind::Frame, RunSaveCommand);
    registry.Register(kSaveAsCommand, RunKind::Frame, RunSaveAsCommand);
    registry.Register(kInsertCommand, RunKind::OneShot, RunInsertCommand);
}

}  // namespace orvane
