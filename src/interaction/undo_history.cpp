// Connecting the program's undo hooks to its undo ring.
#include "interaction/undo_history.h"

#include <memory>

#include "interaction/program.h"
#include "interaction/state_folder.h"
#include "interaction/undo_ring.h"

namespace orvane {

// Creates the program's undo ring and points five program hooks at it, so code that knows only
// Program() can record, undo and redo. The form without arguments just supplies StateFolder().
void StartUndoHistory() {
    StartUndoHistory(StateFolder());
}

void StartUndoHistory(const std::string& folder) {
    CProgram& program = Program();
    program.m_undoRing = std::make_unique<CUndoRing>(folder);
    // The hooks capture this raw pointer and are valid only while m_undoRing holds the ring, so
    // replacing the ring means setting all five again.
    CUndoRing* ring = program.m_undoRing.get();
    program.m_writeSnapshot = [ring] { ring->WriteSnapshot(); };
    program.m_dropRedo = [ring] { ring->DropRedo(); };
    program.m_writeBackup = [ring] { ring->WriteBackup(); };
    program.m_undoStep = [ring] { ring->UndoStep(); };
    program.m_redoStep = [ring] { ring->RedoStep(); };
}

CUndoRing* UndoRing() {
    return Program().m_undoRing.get();
}

}  // namespace orvane
