// The pick mode's prompt and its default Undo and Redo through the snapshot ring.
#include "interaction/pick_mode.h"

#include "interaction/program.h"
#include "shell/prompt.h"

namespace orvane {

void CPickMode::OnInstall() { ShowPromptId(kPickingPromptId); }

void CPickMode::Undo() {
    if (Program().m_undoStep) Program().m_undoStep();
}

void CPickMode::Redo() {
    if (Program().m_redoStep) Program().m_redoStep();
}

}  // namespace orvane
