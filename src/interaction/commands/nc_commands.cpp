// Misc > NC program (the dialog, the run with its progress box, what the prompt line says, and
// the machining-box tool its "Setup..." starts) and Misc > Show NC program.
#include <cstdio>
#include <memory>

#include "display/viewport_set.h"
#include "display/window_progress.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/nc_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/nc/nc_box_tool.h"
#include "interaction/nc/nc_path_object.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "manufacturing/nc_generate.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"

namespace orvane {

// Scale choices become factors here, and the two NC commands run their dialogs on copies of kept
// requests, so Cancel changes nothing. Generating a program either writes it at once or hands the
// settings to the machining-box tool. A successful run also presets the show command's kept
// request, so that its dialog next opens on the program just written. The show command then
// appends a path object built from the file name and scale.
std::optional<float> ScaleForChoice(int code) {
    switch (code) {
        case kDialogOk:
            return 1.0f;
        case 175:
            return 10.0f;  // cm -> mm
        case 176:
            return 0.1f;  // mm -> cm
        case 177:
            return 25.4f;  // inch -> mm
        case 178:
            return 0.0393700787f;  // mm -> inch
        case 179:
            return 2.54f;  // inch -> cm
        case 180:
            return 0.3937f;  // cm -> inch
        default:
            return std::nullopt;
    }
}

namespace {

// Needs no view: without one, a default progress object takes the place of the box. A failed run
// returns before the show settings are touched, so they keep their earlier file name and scale.
void GenerateNcFromSettings(const NcSettings& settings) {
    NcRunResult result;
    {
        const CBusyScope busy;
        CWindowProgress progress =
            HasViews() ? CWindowProgress(Views(), LoadResourceString(kStrGeneratingNc))
                       : CWindowProgress();
        result = GenerateNcProgram(ObjectList().First(), GemLibrary(), settings, settings.fileName,
                                   progress);
    }
    // The progress box goes with the next redraw.
    RedrawAll();
    if (result.status != NcRunStatus::Written) {
        Complain(NcProblemText(result, settings, CurrentLanguage()));
        return;
    }
    ShowNcSettings& show = Program().KeptDialogSettings<CShowNcRequest>().m_settings;
    show.fileName = settings.fileName;
    show.scale = settings.scale;
    char text[1200];
    // The buffer bounds the prompt, so an overlong file name is cut, not overrun. The resource
    // text has to hold exactly one string placeholder.
    std::snprintf(text, sizeof text, LoadResourceString(kStrNcWritten), settings.fileName.c_str());
    ShowPrompt(text);
}

void RunNcProgramCommand() {
    CNcRequest& kept = Program().KeptDialogSettings<CNcRequest>();
    CNcRequest request = kept;
    const int code = Toolkit().RunDialog(request);
    // Codes have meaning only within their own dialog: 175 is "Setup..." here, while the scale
    // choice uses 175 for a factor of 10.
    if (code != kDialogOk && code != CNcRequest::kSetupCode)
        return;
    // Stored before the branch, so that "Setup..." keeps the edited values as well as OK.
    kept.m_settings = request.m_settings;
    InstallMode(std::make_unique<CPickMode>());
    if (code == kDialogOk) {
        GenerateNcFromSettings(kept.m_settings);
        return;
    }
    InstallMode(std::make_unique<CNcBoxTool>(kept.m_settings));
    ShowPromptId(kStrNcMachiningBox);
}

void RunShowNcCommand() {
    CShowNcRequest& kept = Program().KeptDialogSettings<CShowNcRequest>();
    CShowNcRequest request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    kept.m_settings = request.m_settings;
    InstallMode(std::make_unique<CPickMode>());
    // Each OK appends one more path object; paths shown earlier are not removed here.
    ObjectList().AppendObject(
        std::make_unique<CNcPathObject>(kept.m_settings.fileName, kept.m_settings.scale));
    RedrawAll();
}

}  // namespace

void RegisterNcCommands(CCommandRegistry& registry) {
    registry.Register(kCmdMiscNcProgram, RunKind::Dialog, RunNcProgramCommand);
    registry.Register(kCmdMiscShowNcProgram, RunKind::Dialog, RunShowNcCommand);
}

}  // namespace orvane
