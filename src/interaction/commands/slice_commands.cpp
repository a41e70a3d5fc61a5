// Misc > Cut into Slices and Show slices.
#include <memory>

#include "display/viewport_set.h"
#include "display/window_progress.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/show_slices.h"
#include "interaction/commands/slice_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "manufacturing/slice_message.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

// The dialog edits a copy, so leaving it by anything but OK keeps the settings of the last
// accepted run.
void RunCutIntoSlices() {
    CSliceRequest& kept = Program().KeptDialogSettings<CSliceRequest>();
    CSliceRequest request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    kept.m_settings = request.m_settings;
    InstallMode(std::make_unique<CPickMode>());
    SliceResult result;
    {
        // The busy scope and the progress display end with this block, before the views are
        // redrawn and a message can appear. Without views a default progress object is passed
        // instead.
        const CBusyScope busy;
        CWindowProgress progress =
            HasViews() ? CWindowProgress(Views(), LoadResourceString(kStrCuttingSlices))
                       : CWindowProgress();
        result = SliceModel(ObjectList().First(), GemLibrary(), kept.m_settings, progress);
    }
    RedrawAll();
    // A cancelled cut hands its path to the Show slices dialog just as a finished one does; after
    // other results that dialog keeps its earlier path.
    if (result.status == SliceStatus::Done || result.status == SliceStatus::Cancelled)
        Program().KeptDialogSettings<CShowSlicesRequest>().m_path = kept.m_settings.path;
    // Cancelled counts as not Done here, so it is reported too.
    if (result.status != SliceStatus::Done)
        Complain(SliceProblemText(result, kept.m_settings.path, CurrentLanguage()));
}

}  // namespace

void RegisterSliceCommands(CCommandRegistry& registry) {
    registry.Register(kCmdMiscCutIntoSlices, RunKind::Dialog, RunCutIntoSlices);
    registry.Register(kCmdMiscShowSlices, RunKind::Dialog, RunShowSlices);
}

}  // namespace orvane
