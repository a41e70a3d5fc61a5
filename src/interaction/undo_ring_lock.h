// CUndoRingLock: keeps two running copies of the program from sharing one set of undo files.
#pragma once

#include <string>

namespace orvane {

// Holds an exclusive lock on one lock file in the run-file folder for its lifetime. The first
// copy of the program gets instance 0 and the plain file names; a copy started while another
// holds instance 0 takes the next free instance and its own names. When the folder cannot be
// locked at all (no lock support, no free instance), the names carry the process id, which no
// other running copy shares. The lock files themselves stay: deleting a lock file that
// another copy may be opening would let two copies own the same instance.
class CUndoRingLock {
public:
    // folder ends with '/'.
    explicit CUndoRingLock(const std::string& folder);
    ~CUndoRingLock();
    CUndoRingLock(const CUndoRingLock&) = delete;
    CUndoRingLock& operator=(const CUndoRingLock&) = delete;

    // What goes between the folder and a snapshot's "%08d.tmp": "" for instance 0.
    const std::string& NamePrefix() const { return m_namePrefix; }
    // The counter file's name inside the folder: "__kerv__.csh" for instance 0.
    const std::string& CounterName() const { return m_counterName; }
    bool Locked() const { return m_fd >= 0; }

    static constexpr int kMaxInstances = 16;

private:
    int m_fd = -1;
    std::string m_namePrefix;
    std::string m_counterName;
};

}  // namespace orvane
