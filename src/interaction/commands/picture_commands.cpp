// Misc > Render to file: the active viewport's view rendered into a bitmap file.
#include <memory>
#include <new>

#include "display/viewport_set.h"
#include "display/window_progress.h"
#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/commands/render_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "model/gem_library.h"
#include "model/light.h"
#include "model/object_list.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"

namespace orvane {
namespace {

void ShowProgramMessage(int id) {
    Toolkit().MessageBox(LoadResourceString(id), LoadResourceString(kStrAppTitle));
}

RenderFileResult RenderActiveView(const RenderFileSettings& settings) {
    const CViewport& active = Views().Active();
    ScanContext scene;
    scene.objects = ObjectList().First();
    scene.gems = &GemLibrary();
    scene.lights = PrepareLights(LightRing(), active.m_viewMatrix);
    const CBusyScope busy;
    CWindowProgress progress(Views(), LoadResourceString(kStrRenderingToFile));
    return RenderToFile(scene, {active.m_viewMatrix, active.m_viewSize, active.m_zoom}, settings,
                        progress);
}

void RunRenderToFileCommand() {
    CRenderRequest& kept = Program().KeptDialogSettings<CRenderRequest>();
    CRenderRequest request = kept;
    if (Toolkit().RunDialog(request) != kDialogOk)
        return;
    kept.m_settings = request.m_settings;
    InstallMode(std::make_unique<CPickMode>());
    RedrawAll();
    if (kept.m_settings.fileName.empty() || !HasViews())
        return;
    RenderFileResult result;
    bool outOfMemory = false;
    try {
        result = RenderActiveView(kept.m_settings);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    // The progress box drawn over the views goes with the redraw.
    RedrawAll();
    if (outOfMemory)
        ShowProgramMessage(kStrNotEnoughMemory);
    else if (result.status == RenderFileStatus::Unwritable)
        ShowProgramMessage(kStrCannotWrite);
}

}  // namespace

void RegisterPictureCommands(CCommandRegistry& registry) {
    registry.Register(kCmdMiscRenderToFile, RunKind::Dialog, RunRenderToFileCommand);
}

}  // namespace orvane
