// The frame's commands: Exit, Help Contents and About.
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/frame_dialogs.h"
#include "shell/program_directory.h"
#include "shell/resource_ids.h"
#include "shell/toolkit.h"

namespace orvane {

// Hooks the frame's commands to the toolkit, which closes the window, opens the help page or runs
// the About dialog.
inline constexpr const char* kHelpContentsPage = "help/index.html";

void RegisterFrameCommands(CCommandRegistry& registry) {
    registry.Register(kCmdFileExit, RunKind::Frame, [] { Toolkit().CloseMainWindow(); });
    // The page is appended without a separator, so the directory text has to end in one.
    registry.Register(kCmdHelpContents, RunKind::Frame,
                      [] { Toolkit().OpenHelp(ProgramDirectory() + kHelpContentsPage); });
    registry.Register(kCmdHelpAbout, RunKind::Frame, [] {
        CAboutRequest about;
        // The result is ignored, since the dialog edits nothing.
        Toolkit().RunDialog(about);
    });
}

}  // namespace orvane
