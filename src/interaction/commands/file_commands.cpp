// File commands: registered here as their behaviour is built.
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"

namespace orvane {

void RegisterFileCommands(CCommandRegistry& /*registry*/) {}

}  // namespace orvane
