// Deform > UV-Map > Single and Multiple, and Deform > ProjMap.
#include <memory>

#include "display/viewport_set.h"
#include "display/window_progress.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/mapping_dialogs.h"
#include "interaction/deform/map_target_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

void UvMapMultipleCommand() {
    if (!HasViews())
        return;
    MultipleResult result = MultipleResult::Nothing;
    {
        // The inner block ends the busy state and the progress display before the redraw and the
        // prompt; result is declared outside it to outlive them.
        const CBusyScope busy;
        CWindowProgress progress;
        result = UvMapMultiple(ObjectList(), Views().Active().m_viewMatrix, progress);
    }
    // Nothing returns without a redraw or a message. A stopped run still goes on to the redraw,
    // and only then shows its prompt.
    if (result == MultipleResult::Nothing)
        return;
    RedrawAll();
    if (result == MultipleResult::Stopped)
        ShowPromptId(kStrUvMapStopped);
}

void ProjMapCommand() {
    CProjMapRequest& kept = Program().KeptDialogSettings<CProjMapRequest>();
    // Edits go to a copy, so Cancel leaves the kept settings as they were.
    CProjMapRequest request = kept;
    const int code = Toolkit().RunDialog(request);
    if (code != kDialogOk && code != CProjMapRequest::kSetupButton)
        return;
    // Setup keeps the settings just as OK does, and before either mode is installed, so values
    // typed before pressing Setup are not lost.
    kept.m_settings = request.m_settings;
    if (code == CProjMapRequest::kSetupButton)
        InstallMode(std::make_unique<CProjDirectionTool>());
    else
        InstallMode(std::make_unique<CMapTargetMode>(MappingKind::Projection));
}

}  // namespace

void RegisterMappingCommands(CCommandRegistry& registry) {
    registry.Register(kCmdDeformUvMapSingle, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CMapTargetMode>(MappingKind::UvMap)); });
    // Multiple does all its work within the call and so is a one-shot, while Single installs a
    // mode that stays current after the handler returns.
    registry.Register(kCmdDeformUvMapMultiple, RunKind::OneShot, UvMapMultipleCommand);
    registry.Register(kCmdDeformProjMap, RunKind::DialogThenMode, ProjMapCommand);
}

}  // namespace orvane
