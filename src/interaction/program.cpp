// The program-wide instance and the services that reach its hooks.
#include "interaction/program.h"

#include <memory>

#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/undo_ring.h"
#include "shell/invariant.h"
#include "shell/prompt.h"

namespace orvane {
namespace {

CProgram* g_program = nullptr;

}  // namespace

CProgram::CProgram() {
    ORVANE_INVARIANT(g_program == nullptr);  // one program at a time
    g_program = this;
    SetCurrentObjectList(&m_objects);
    SetCurrentGemLibrary(&m_gems);
    SetCurrentInterruptState(&m_interrupt);
    ResetPrompt();
    RegisterAllCommands(m_commands);
    // The view starts in the pick mode, so some mode always receives the mouse.
    InstallMode(std::make_unique<CPickMode>());
}

CProgram::~CProgram() {
    if (m_currentMode)
        m_currentMode->OnRemove();
    m_currentMode.reset();
    m_parkedMode.reset();
    // The hooks reach the ring; both go before the ring's files are deleted.
    m_writeSnapshot = nullptr;
    m_dropRedo = nullptr;
    m_writeBackup = nullptr;
    m_undoStep = nullptr;
    m_redoStep = nullptr;
    m_undoRing.reset();
    m_objects.PurgeObjects(1 << 30);
    SetCurrentObjectList(nullptr);
    SetCurrentGemLibrary(nullptr);
    SetCurrentInterruptState(nullptr);
    g_program = nullptr;
}

CProgram& Program() {
    ORVANE_INVARIANT(g_program != nullptr);
    return *g_program;
}

void WriteSnapshot() {
    if (Program().m_writeSnapshot)
        Program().m_writeSnapshot();
}

void StepUndoRing(bool redo) {
    const std::function<void()>& step = redo ? Program().m_redoStep : Program().m_undoStep;
    if (step)
        step();
}

void RedrawAll() {
    if (Program().m_redrawAll)
        Program().m_redrawAll();
}

void RedrawObject(CModelObject& object) {
    if (Program().m_redrawObject)
        Program().m_redrawObject(object);
}

void ResetModel(int level) {
    InstallMode(std::make_unique<CPickMode>());
    if (level > 10 && Program().m_writeBackup)
        Program().m_writeBackup();
    PurgeObjects(level);
}

}  // namespace orvane
