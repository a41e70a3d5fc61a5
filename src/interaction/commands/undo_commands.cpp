// File > Restore (32930): the backup design file exchanges places with the model.
#include <string>

#include "interaction/command_registry.h"
#include "interaction/commands/command_families.h"
#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "interaction/undo_ring.h"
#include "model/design_file.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

void RestoreBackup() {
    CObjectChain chain;
    const DesignFileRead read =
        UndoRing() ? ReadDesignFile(UndoRing()->BackupPath(), chain) : DesignFileRead{};
    if (!read.opened) {
        ShowPromptId(kStrBackupMissing);
        return;
    }
    if (read.count <= 0) {
        ShowPromptId(kStrBackupEmpty);
        return;
    }
    // Writes the model shown as the new backup before emptying it, so Restore swaps the two.
    ResetModel(999);
    ObjectList().AppendChain(chain.ReleaseChain());
    RedrawAll();
}

}  // namespace

void RegisterUndoCommands(CCommandRegistry& registry) {
    registry.Register(kCmdFileRestore, RunKind::OneShot, RestoreBackup);
}

}  // namespace orvane
