// File > Database: the catalogue browser, kept for the run of the program, and the insertion of
// the design chosen in it. It runs as a one-shot command, so an undo snapshot follows.
#include "database/database_browser.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/database_dialogs.h"
#include "interaction/document.h"
#include "interaction/program.h"
#include "interaction/state_folder.h"
#include "shell/program_directory.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {

int AskDatabaseAction() {
    CDatabaseActionRequest request;
    return Toolkit().RunDialog(request);
}

CatalogueFolders ProgramCatalogueFolders() {
    return CatalogueFoldersFor(ProgramDirectory(), StateFolder());
}

void RunDatabaseCommandOn(const CatalogueFolders& folders) {
    // The browser, with its level stack, lives as long as the program.
    CDatabaseBrowser& browser = Program().KeptDialogSettings<CDatabaseBrowser>();
    CDatabaseRequest request(browser, folders);
    request.m_askAction = AskDatabaseAction;
    if (Toolkit().RunDialog(request) != kDialogOk || !browser.Chosen())
        return;
    const std::optional<std::string> path = CatalogueFile(browser.Chosen()->file, folders.program);
    if (!path) {
        ShowPromptId(kStrCannotOpenInsert);
        return;
    }
    InsertDocument(*path);
}

void RegisterDatabaseCommands(CCommandRegistry& registry) {
    registry.Register(kCmdFileDatabase, RunKind::OneShot,
                      [] { RunDatabaseCommandOn(ProgramCatalogueFolders()); });
}

}  // namespace orvane
