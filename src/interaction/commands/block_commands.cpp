// Misc > Block: a block from the picked closed outlines, with the ends chosen in its dialog.
#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/block_dialogs.h"
#include "interaction/commands/command_families.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/block_construction.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Asks for the block's settings, then builds from the picked curves as a one-shot. The dialog
// edits a copy, so cancelling leaves the kept settings, the current mode and the undo history
// alone. After OK, RunOneShot writes a snapshot even when no curve was consumed; only the redraw
// depends on that.
void BlockFromCurves() {
    CBlockRequest request = Program().KeptDialogSettings<CBlockRequest>();
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    Program().KeptDialogSettings<CBlockRequest>() = request;
    BlockSettings settings;
    settings.frontEnd = request.m_frontEnd;
    settings.rearEnd = request.m_rearEnd;
    settings.length = static_cast<float>(request.m_length);
    settings.radius = static_cast<float>(request.m_radius);
    const Matrix4f view = HasViews() ? Views().Active().m_viewMatrix : Identity();
    RunOneShot([&] {
        if (BuildBlockFromPickedCurves(ObjectList(), settings, view).consumed > 0)
            RedrawAll();
    });
}

}  // namespace

// Not OneShot: that would install a pick mode and write a snapshot even for a cancelled dialog.
void RegisterBlockCommands(CCommandRegistry& registry) {
    registry.Register(kCmdMiscBlock, RunKind::Dialog, BlockFromCurves);
}

}  // namespace orvane
