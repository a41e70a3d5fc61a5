// File > Export and Import: the save or open dialog on the remembered filter entry, then the
// writer or reader of the entry chosen there. Both run as one-shot commands, so an undo
// snapshot follows; what the format had to say goes to the prompt line.
#include <optional>
#include <string>
#include <utility>

#include "display/viewport_set.h"
#include "display/window_progress.h"
#include "exchange/exchange_formats.h"
#include "exchange/exchange_report.h"
#include "exchange/import_by_content.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/exchange_dialogs.h"
#include "interaction/commands/print_options_dialogs.h"
#include "interaction/interaction_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

// The view of the viewport the current mode works in; before any press, the active one.
Matrix4f ModeViewMatrix() {
    const CInteractionMode* mode = CurrentMode();
    if (mode != nullptr && mode->m_viewport != nullptr)
        return mode->m_viewport->m_viewMatrix;
    return Views().Active().m_viewMatrix;
}

void ShowReport(const ExchangeReport& report) {
    if (report.text.empty())
        return;
    if (report.failed && !report.cancelled)
        Complain(report.text);
    else
        ShowPrompt(report.text);
}

struct ExchangeAnswer {
    std::string path;
    int entry = 0;  // the 1-based filter entry chosen
};

// The file dialog on the remembered entry; nullopt on Cancel. A dialog that cannot tell the
// entry chosen leaves the remembered one, which it opened on.
std::optional<ExchangeAnswer> RunExchangeDialog(FileDialogRequest dialog, int remembered) {
    int chosen = 0;
    dialog.initialFilter = remembered;
    dialog.chosenFilter = &chosen;
    std::optional<std::string> path = Toolkit().RunFileDialog(dialog);
    if (!path)
        return std::nullopt;
    return ExchangeAnswer{std::move(*path), chosen != 0 ? chosen : remembered};
}

void RunExportCommand() {
    CExchangeTypes& kept = Program().KeptDialogSettings<CExchangeTypes>();
    const ExportFormat& remembered = ExportFormatOf(kept.m_exportType);
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Save;
    dialog.title = "Export";
    dialog.filter = ExportFilter();
    dialog.defaultSuffix = remembered.suffix;
    const auto answer = RunExchangeDialog(dialog, static_cast<int>(remembered.type));
    if (!answer)
        return;
    // The chosen entry picks the writer: the three DXF kinds share a suffix, and a typed
    // suffix only names the file.
    const ExportFormat* chosen = ExportFormatAtEntry(answer->entry);
    const ExportFormat& format = chosen != nullptr ? *chosen : remembered;
    kept.m_exportType = format.type;
    ExportSource source{ObjectList().First(), ModeViewMatrix(), GemLibrary()};
    if (format.printOptions) {
        // The solids' options are asked after the file, so a Cancel here writes nothing.
        PrintOptions& options = Program().KeptDialogSettings<PrintOptions>();
        CPrintOptionsRequest request;
        request.m_options = options;
        if (Toolkit().RunDialog(request) != kDialogOk)
            return;
        options = request.m_options;
        source.print = options;
    }
    CBusyScope busy;
    PurgeObjects(-1);
    source.first = ObjectList().First();  // the purge may have removed the first object
    CWindowProgress progress;
    const ExportResult result =
        format.write(source, WithDefaultSuffix(answer->path, format.suffix), progress);
    ShowReport(ExportReport(result));
}

void RunImportCommand() {
    CExchangeTypes& kept = Program().KeptDialogSettings<CExchangeTypes>();
    const ImportFormat& remembered = ImportFormatOf(kept.m_importType);
    FileDialogRequest dialog;
    dialog.kind = FileDialogKind::Open;
    dialog.title = "Import";
    dialog.filter = ImportFilter();
    const auto answer = RunExchangeDialog(dialog, static_cast<int>(remembered.type));
    if (!answer)
        return;
    const ImportFormat* chosen = ImportFormatAtEntry(answer->entry);
    const ImportFormat& format = chosen != nullptr ? *chosen : remembered;
    kept.m_importType = format.type;
    CBusyScope busy;
    CWindowProgress progress;
    // The entry chosen picks the reader; a file plainly of the other format is read as such.
    const ImportResult result =
        ImportWithContentCheck(format, answer->path, {ObjectList(), PicturePlane::XY}, progress);
    RedrawAll();
    ShowReport(ImportReport(result));
}

}  // namespace

void RegisterExchangeCommands(CCommandRegistry& registry) {
    registry.Register(kCmdFileExport, RunKind::OneShot, RunExportCommand);
    registry.Register(kCmdFileImport, RunKind::OneShot, RunImportCommand);
}

}  // namespace orvane
