// The lock on the undo files: flock on "__kerv__.lck", "__kerv__.1.lck" ... in the run folder.
#include "interaction/undo_ring_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace orvane {
namespace {

// Gives each running copy its own undo file names by holding an flock on a numbered lock file. The
// constructor tries the instances in order until a lock is taken, and falls back to names with the
// process id. The lock lasts as long as m_fd stays open, so the destructor only closes it.
std::string InstanceTag(int instance) {
    return instance == 0 ? "__kerv__." : "__kerv__." + std::to_string(instance) + ".";
}

enum class LockResult { Taken, Busy, Unsupported };

LockResult TryLock(const std::string& path, int& fd) {
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return LockResult::Unsupported;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        return LockResult::Taken;
    // Saved first, because close may overwrite errno.
    const int error = errno;
    close(fd);
    fd = -1;
    return error == EWOULDBLOCK ? LockResult::Busy : LockResult::Unsupported;
}

}  // namespace

CUndoRingLock::CUndoRingLock(const std::string& folder) {
    for (int instance = 0; instance < kMaxInstances; ++instance) {
        const std::string tag = InstanceTag(instance);
        const LockResult result = TryLock(folder + tag + "lck", m_fd);
        if (result == LockResult::Taken) {
            // Instance 2 yields "__kerv__.2.00000005.tmp" for slot 5 and "__kerv__.2.csh" for the
            // counter.
            m_namePrefix = instance == 0 ? "" : tag;
            m_counterName = tag + "csh";
            return;
        }
        // Only a busy file leads to the next instance; any other failure ends the search.
        if (result == LockResult::Unsupported)
            break;
    }
    const std::string tag = "__kerv__.p" + std::to_string(getpid()) + ".";
    m_namePrefix = tag;
    m_counterName = tag + "csh";
}

CUndoRingLock::~CUndoRingLock() {
    if (m_fd >= 0)
        close(m_fd);
}

}  // namespace orvane
