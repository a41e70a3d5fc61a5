// The undo ring's counters, its snapshot files and the backup.
#include "interaction/undo_ring.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "interaction/program.h"
#include "interaction/undo_snapshot.h"
#include "model/design_file.h"
#include "model/object_list.h"
#include "shell/prompt.h"

namespace orvane {

// Keeps the undo history as up to 32 snapshot files used in rotation, described by the newest
// slot, the steps back from it and the number of valid slots. WriteSnapshot advances the ring,
// while UndoStep and RedoStep move only the back count and reload the model from the slot it
// selects. The destructor deletes the files while the lock is still held, because m_lock is
// destroyed after the destructor's body has run.
CUndoRing::CUndoRing(const std::string& folder) : m_folder(folder), m_lock(folder) {}

CUndoRing::~CUndoRing() {
    DeleteTemporaryFiles();
}

std::string CUndoRing::SnapshotPath(int slot) const {
    char number[16];
    std::snprintf(number, sizeof number, "%08d", slot);
    return m_folder + m_lock.NamePrefix() + number + ".tmp";
}

std::string CUndoRing::CounterPath() const {
    return m_folder + m_lock.CounterName();
}

std::string CUndoRing::BackupPath() const {
    return m_folder + kBackupFileName;
}

void CUndoRing::WriteSnapshot() {
    // Steps ahead of the shown model are dropped first. With newest 5, two steps back and 6 valid,
    // 4 remain, the new slot is 4 and the count becomes 5. An empty ring goes from -1 to slot 0,
    // and a full one overwrites its oldest slot.
    m_validCount -= m_backSteps;
    m_newest = (kRingSize + m_newest - m_backSteps + 1) % kRingSize;
    if (m_validCount < kRingSize)
        ++m_validCount;
    m_backSteps = 0;
    const std::string path = SnapshotPath(m_newest);
    // A file of an earlier run left in the slot must not answer for this step later.
    if (!WriteFileBytes(path, EncodeSnapshot(ObjectList().First())))
        std::remove(path.c_str());
    WriteCounterFile();
}

void CUndoRing::UndoStep() {
    // The model shown occupies one valid slot itself, so 32 snapshots allow 31 undo steps, and an
    // empty ring allows none.
    if (m_backSteps >= m_validCount - 1) {
        Complain(kNoMoreUndo);
        return;
    }
    ++m_backSteps;
    LoadSnapshot(ShownSlot());
    WriteCounterFile();
}

void CUndoRing::RedoStep() {
    if (m_backSteps <= 0) {
        Complain(kNoMoreRedo);
        return;
    }
    --m_backSteps;
    LoadSnapshot(ShownSlot());
    WriteCounterFile();
}

void CUndoRing::DropRedo() {
    m_validCount -= m_backSteps;
    // Adding kRingSize keeps the remainder from going negative: newest 1 with 3 steps back gives
    // slot 30.
    m_newest = (kRingSize + m_newest - m_backSteps) % kRingSize;
    m_backSteps = 0;
}

void CUndoRing::LoadSnapshot(int slot) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(SnapshotPath(slot));
    if (!bytes)
        return;
    CObjectChain chain;
    // A snapshot whose write was cut short (a full disk, a killed copy) holds only part of its
    // model: showing it would drop the rest, so it counts as unreadable.
    if (!DecodeSnapshot(*bytes, chain).whole)
        return;
    // Every object goes, whatever its state; the current mode stays and no backup is written.
    PurgeObjects(1 << 30);
    ObjectList().AppendChain(chain.ReleaseChain());
    RedrawAll();
}

void CUndoRing::WriteCounterFile() const {
    char text[64];
    const int length =
        std::snprintf(text, sizeof text, "%d %d %d", m_backSteps, m_validCount, m_newest);
    const auto* begin = reinterpret_cast<const std::uint8_t*>(text);
    // The length leaves out the terminating zero, so the file holds just the three numbers.
    WriteFileBytes(CounterPath(), std::span<const std::uint8_t>(begin, length));
}

void CUndoRing::WriteBackup() {
    bool anyKept = false;
    for (const CModelObject* object = ObjectList().First(); object; object = object->m_next)
        anyKept = anyKept || object->m_state >= 0;
    if (!anyKept)
        return;
    WriteDesignFile(BackupPath(), ObjectList().First());
}

void CUndoRing::DeleteTemporaryFiles() {
    std::remove(CounterPath().c_str());
    for (int slot = 0; slot < kRingSize; ++slot)
        if (std::remove(SnapshotPath(slot).c_str()) != 0)
            break;
}

}  // namespace orvane
