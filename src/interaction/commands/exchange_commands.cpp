// File > Export and Import: the save or open dialog, then the writer or reader of the chosen
// type. Both run as one-shot commands, so an undo snapshot follows.
#include <algorithm>
#include <cctype>
#include <optional>

#include "display/viewport_set.h"
#include "exchange/bitmap_trace.h"
#include "exchange/dxf_reader.h"
#include "exchange/dxf_writer.h"
#include "exchange/iges_writer.h"
#include "exchange/rib_writer.h"
#include "exchange/stl_writer.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/exchange_dialogs.h"
#include "interaction/interaction_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

std::string LowerSuffix(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string s = path.substr(dot + 1);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The view of the viewport the current mode works in; before any press, the active one.
Matrix4f ModeViewMatrix() {
    const CInteractionMode* mode = CurrentMode();
    if (mode != nullptr && mode->m_viewport != nullptr)
        return mode->m_viewport->m_viewMatrix;
    return Views().Active().m_viewMatrix;
}

void RunExportCommand() {
    CExchangeTypes& kept = Program().KeptDialogSettings<CExchangeTypes>();
    static const char* const kSuffixes[] = {"dxf", "dxf", "dxf", "igs", "rib", "stl"};
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Save;
    dialog.title = "Export";
    dialog.filter =
        "DXF (*.dxf) 3DFace|*.dxf|DXF (*.dxf) PolyLine|*.dxf|DXF (*.dxf) Curves|*.dxf|"
        "IGES (*.igs)|*.igs|RIB (*.rib)|*.rib|STL (*.stl)|*.stl|";
    dialog.defaultSuffix = kSuffixes[std::clamp(kept.m_exportType, 1, 6) - 1];
    // The three DXF kinds share a suffix, so the chosen entry tells them apart.
    int chosen = 0;
    dialog.initialFilter = std::clamp(kept.m_exportType, 1, 6);
    dialog.chosenFilter = &chosen;
    const std::optional<std::string> path = Toolkit().RunFileDialog(dialog);
    if (!path)
        return;
    const int type =
        ExportTypeOfPath(*path, chosen >= 1 && chosen <= 6 ? chosen : kept.m_exportType);
    kept.m_exportType = type;
    if (type == kExportRib || type == kExportIges) {
        CBusyScope busy;
        PurgeObjects(-1);
        const ExportResult result = type == kExportRib
                                        ? ExportRib(ObjectList().First(), *path, ModeViewMatrix())
                                        : ExportIges(ObjectList().First(), *path);
        if (!result.written)
            Complain(LoadResourceString(kStrCannotWrite));
        return;
    }
    if (type >= 1 && type <= 3) {
        CBusyScope busy;
        PurgeObjects(-1);
        const CModelObject* first = ObjectList().First();
        const ExportResult result = type == 1   ? ExportDxfFaces(first, *path)
                                    : type == 2 ? ExportDxfMeshes(first, *path)
                                                : ExportCurveLists(first, *path);
        if (!result.written)
            Complain(LoadResourceString(kStrCannotWrite));
        return;
    }
    CBusyScope busy;
    PurgeObjects(-1);
    if (const ExportResult result = ExportStl(ObjectList().First(), *path); !result.written)
        Complain(LoadResourceString(kStrCannotWrite));
}

void RunImportCommand() {
    CExchangeTypes& kept = Program().KeptDialogSettings<CExchangeTypes>();
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Open;
    dialog.title = "Import";
    dialog.filter = "DXF (*.dxf)|*.dxf|Windows BMP (*.bmp)|*.bmp|";
    const std::optional<std::string> path = Toolkit().RunFileDialog(dialog);
    if (!path)
        return;
    const int type = ImportTypeOfPath(*path, kept.m_importType);
    kept.m_importType = type;
    CBusyScope busy;
    if (type == kImportBitmap)
        ImportBitmap(*path, ObjectList());
    else
        ImportDxf(*path, ObjectList());
    RedrawAll();
}

}  // namespace

int ExportTypeOfPath(const std::string& path, int remembered) {
    const std::string suffix = LowerSuffix(path);
    if (suffix == "stl")
        return 6;
    if (suffix == "rib")
        return 5;
    if (suffix == "igs" || suffix == "iges")
        return 4;
    if (suffix == "dxf")
        return remembered >= 1 && remembered <= 3 ? remembered : 1;
    return std::clamp(remembered, 1, 6);
}

int ImportTypeOfPath(const std::string& path, int remembered) {
    const std::string suffix = LowerSuffix(path);
    if (suffix == "bmp")
        return 2;
    if (suffix == "dxf")
        return 1;
    return std::clamp(remembered, 1, 2);
}

void RegisterExchangeCommands(CCommandRegistry& registry) {
    registry.Register(kCmdFileExport, RunKind::OneShot, RunExportCommand);
    registry.Register(kCmdFileImport, RunKind::OneShot, RunImportCommand);
}

}  // namespace orvane
