// CUndoRing: the ring of whole-model snapshot files, the counter file and the backup file.
#pragma once

#include <string>

#include "interaction/undo_ring_lock.h"

namespace orvane {

inline constexpr const char* kNoMoreUndo = "No more undo!!!";
inline constexpr const char* kNoMoreRedo = "No more redo!!!";
inline constexpr const char* kBackupFileName = "__kerv__.bak";

// The model shown always equals the snapshot of slot (newest - back steps) mod kRingSize. The
// files live in one folder; the ring's lock gives this running copy its own snapshot and
// counter names there, while the backup is shared (it carries a model from run to run).
class CUndoRing {
public:
    static constexpr int kRingSize = 32;

    // folder ends with '/'. The ring starts empty (newest index -1).
    explicit CUndoRing(const std::string& folder);
    // Deletes the snapshot files and the counter file (the backup stays).
    ~CUndoRing();
    CUndoRing(const CUndoRing&) = delete;
    CUndoRing& operator=(const CUndoRing&) = delete;

    // Records the model as the newest snapshot, discarding the steps ahead of it. A file that
    // cannot be written leaves a gap; the counters advance all the same.
    void WriteSnapshot();
    // One step back / forward; at the end of the history a complaint and no change. A snapshot
    // that cannot be read whole leaves the model as it is while the counters move.
    void UndoStep();
    void RedoStep();
    // The model shown becomes the newest snapshot; the steps ahead of it are forgotten.
    void DropRedo();
    // Saves the model as the backup design file, unless it has no object that is not deleted.
    // The old backup is replaced only by a complete new one.
    void WriteBackup();
    // The counter file, then the snapshot files from slot 0 until one cannot be deleted.
    void DeleteTemporaryFiles();

    std::string SnapshotPath(int slot) const;
    std::string CounterPath() const;
    std::string BackupPath() const;

    int NewestIndex() const { return m_newest; }
    int BackSteps() const { return m_backSteps; }
    int ValidCount() const { return m_validCount; }

private:
    void LoadSnapshot(int slot);
    void WriteCounterFile() const;
    int ShownSlot() const { return (m_newest + kRingSize - m_backSteps) % kRingSize; }

    std::string m_folder;
    CUndoRingLock m_lock;
    int m_newest = -1;
    int m_backSteps = 0;
    int m_validCount = 0;
};

}  // namespace orvane
