// Each command family registers its handlers; RegisterAllCommands calls them all at start.
#pragma once

namespace orvane {

class CCommandRegistry;

void RegisterFrameCommands(CCommandRegistry& registry);          // Exit, Help, About
void RegisterListCommands(CCommandRegistry& registry);           // pick filters, Hide ... Undelete
void RegisterFileCommands(CCommandRegistry& registry);           // New, Open, Save, Save As, Insert
void RegisterModeCommands(CCommandRegistry& registry);           // Pick, Undo, Redo
void RegisterCurveCommands(CCommandRegistry& registry);          // Curve menu edits
void RegisterSurfaceCommands(CCommandRegistry& registry);        // Surface menu edits
void RegisterUndoCommands(CCommandRegistry& registry);           // Restore
void RegisterViewCommands(CCommandRegistry& registry);           // View menu, display modes, snap
void RegisterCurveCreationCommands(CCommandRegistry& registry);  // Curve menu drawing, shapes
void RegisterMaterialCommands(CCommandRegistry& registry);       // Edit > Material
void RegisterSurfaceConstructionCommands(CCommandRegistry& registry);  // Surface menu builders
void RegisterDeformCommands(CCommandRegistry& registry);     // Deform menu: deformations, Flip 90
void RegisterJewelCommands(CCommandRegistry& registry);      // Misc > Jewel
void RegisterBlockCommands(CCommandRegistry& registry);      // Misc > Block
void RegisterCopyCommands(CCommandRegistry& registry);       // Copy menu
void RegisterTextLightCommands(CCommandRegistry& registry);  // Misc: Text, Light, T-Line
void RegisterExchangeCommands(CCommandRegistry& registry);   // File: Export, Import
void RegisterBooleanCommands(CCommandRegistry& registry);    // Misc > Boolean
void RegisterMeasureCommands(CCommandRegistry& registry);    // Misc: Volume / Mass, distance
void RegisterPictureCommands(CCommandRegistry& registry);    // Render to file, Save views
void RegisterSliceCommands(CCommandRegistry& registry);      // Misc: Cut into Slices
void RegisterNcCommands(CCommandRegistry& registry);         // Misc: NC program
void RegisterDatabaseCommands(CCommandRegistry& registry);   // File > Database
void RegisterStoneCommands(CCommandRegistry& registry);      // Misc > Setting
void RegisterBackgroundCommand(CCommandRegistry& registry);  // View > Background
void RegisterMappingCommands(CCommandRegistry& registry);    // Deform: UV-Map, ProjMap
void RegisterRingTrimCommands(CCommandRegistry& registry);   // Surface: Ring Blank, Trim by Curve

}  // namespace orvane
