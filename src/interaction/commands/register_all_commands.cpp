// The list of command families known to the program.
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"

namespace orvane {

// Fills one registry by passing it to each command family in turn, and holds no state of its own.
// A family's register function binds its command ids to the functions that run them, so a new
// family needs its call added to this list, or its commands are not registered by this route.
void RegisterAllCommands(CCommandRegistry& registry) {
    RegisterFrameCommands(registry);
    RegisterModeCommands(registry);
    RegisterListCommands(registry);
    RegisterFileCommands(registry);
    RegisterCurveCommands(registry);
    RegisterSurfaceCommands(registry);
    RegisterUndoCommands(registry);
    RegisterViewCommands(registry);
    RegisterCurveCreationCommands(registry);
    RegisterMaterialCommands(registry);
    RegisterSurfaceConstructionCommands(registry);
    RegisterDeformCommands(registry);
    RegisterJewelCommands(registry);
    RegisterBlockCommands(registry);
    RegisterCopyCommands(registry);
    RegisterTextLightCommands(registry);
    RegisterExchangeCommands(registry);
    RegisterBooleanCommands(registry);
    RegisterMeasureCommands(registry);
    RegisterPictureCommands(registry);
    RegisterSliceCommands(registry);
    RegisterNcCommands(registry);
    RegisterDatabaseCommands(registry);
    RegisterStoneCommands(registry);
    RegisterBackgroundCommand(registry);
    RegisterMappingCommands(registry);
    RegisterRingTrimCommands(registry);
}

}  // namespace orvane
