// Misc > Volume / Mass and Misc > Measure distance.
#include <memory>

#include "display/viewport_set.h"
#include "display/window_progress.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/volume_dialogs.h"
#include "interaction/measure/distance_tool.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "manufacturing/volume_message.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

// Estimating the volume runs the dialog on a copy of the kept request, so Cancel leaves the kept
// one as it was. After OK the command goes back to pick mode, runs the estimate over the object
// list with a progress box, redraws, and then shows either the problem or the result. Measuring a
// distance only installs its tool as the current mode, which does the rest.
void RunVolumeCommand() {
    CVolumeRequest& kept = Program().KeptDialogSettings<CVolumeRequest>();
    CVolumeRequest request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    kept.m_settings = request.m_settings;
    kept.m_alloy = request.m_alloy;
    InstallMode(std::make_unique<CPickMode>());
    const float r = kept.m_settings.resolution;
    VolumeEstimate estimate;
    {
        // The inner block ends the busy state and destroys the progress object before the redraw
        // and before a message box can open.
        const CBusyScope busy;
        CWindowProgress progress =
            HasViews() ? CWindowProgress(Views(), LoadResourceString(kStrEstimatingVolume))
                       : CWindowProgress();
        estimate = EstimateVolume(ObjectList().First(), GemLibrary(), r, progress);
    }
    // The box drawn over the views goes with the next redraw.
    RedrawAll();
    if (estimate.status != VolumeStatus::Done) {
        Complain(VolumeProblemText(estimate, r, CurrentLanguage()));
        return;
    }
    // The density plays no part in the estimate itself; it enters only here, when the message is
    // worded.
    Toolkit().MessageBox(VolumeMessageText(estimate, kept.m_settings.density, CurrentLanguage()),
                         kVolumeMessageCaption);
}

}  // namespace

void RegisterMeasureCommands(CCommandRegistry& registry) {
    registry.Register(kCmdMiscVolumeMass, RunKind::Dialog, RunVolumeCommand);
    registry.Register(kCmdMiscMeasureDistance, RunKind::Mode,
                      [] { InstallMode(std::make_unique<CDistanceTool>()); });
}

}  // namespace orvane
