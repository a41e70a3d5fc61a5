// InstallMode and SwapMode: the current mode changes only here.
#include "interaction/mode_manager.h"

#include "display/viewport_set.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"

namespace orvane {
namespace {

// A new current mode works in the active viewport until a press names another.
void TakeActiveViewport(CInteractionMode& mode) {
    if (HasViews())
        mode.m_viewport = &Views().Active();
}

}  // namespace

void InstallMode(std::unique_ptr<CInteractionMode> mode) {
    if (!mode)
        return;
    CProgram& program = Program();
    if (program.m_currentMode)
        program.m_currentMode->OnRemove();
    program.m_currentMode = std::move(mode);
    program.m_currentMode->OnInstall();
    TakeActiveViewport(*program.m_currentMode);
    if (program.m_dropRedo)
        program.m_dropRedo();
}

void SwapMode(std::unique_ptr<CInteractionMode> mode, int notify) {
    CProgram& program = Program();
    program.m_parkedMode = std::move(program.m_currentMode);
    if (notify && program.m_parkedMode)
        program.m_parkedMode->OnRemove();
    program.m_currentMode = mode ? std::move(mode) : std::make_unique<CPickMode>();
    TakeActiveViewport(*program.m_currentMode);
    if (notify)
        program.m_currentMode->OnInstall();
}

CInteractionMode* CurrentMode() {
    return Program().m_currentMode.get();
}

}  // namespace orvane
