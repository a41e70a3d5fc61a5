// Buffered file output through the system calls, so a failed write or a full disk is always
// seen, and the safe replacement of a file through a locked temporary beside it.
#include "shell/file_sink.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvane {
namespace {

// Longest "%.*f" text accepted: the integer digits of the largest double and the decimals.
constexpr int kMaxFixedDecimals = 30;
// The widest case is a sign, 309 integer digits, a point and 30 decimals, 341 characters in all,
// so std::to_chars cannot run out of room here.
constexpr std::size_t kNumberRoom = 400;

// One write may take only part of the data, so the loop carries on from where it stopped and
// retries after a signal. A write that takes nothing without reporting an error is treated as a
// full disk, which also keeps the loop from spinning. error is set only when the result is false.
bool WriteAll(int fd, const char* data, std::size_t size, int& error) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The file a symbolic link finally names, so saving through a link replaces its target and
// keeps the link.
std::string ResolveTarget(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, where stat would already have followed it. Paths that are
    // not links, or do not exist yet, come back unchanged.
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;  // a dangling link: the link itself is replaced
    std::string target = resolved;
    std::free(resolved);
    return target;
}

std::string FolderOf(const std::string& target) {
    const std::size_t slash = target.find_last_of('/');
    // The slash is kept, so that "/a.obj" gives "/" and not an empty folder name.
    return slash == std::string::npos ? "." : target.substr(0, slash + 1);
}

std::string NameOf(const std::string& target) {
    const std::size_t slash = target.find_last_of('/');
    return slash == std::string::npos ? target : target.substr(slash + 1);
}

// True for "." + name + ".P.S.saving" or the older ".P.S.A.saving" (P, S, A decimal).
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string prefix = "." + name + ".";
    constexpr std::string_view kSuffix = ".saving";
    // The size must exceed prefix and suffix together, which leaves at least one character for the
    // middle and keeps the two from overlapping.
    if (entry.size() <= prefix.size() + kSuffix.size() || entry.compare(0, prefix.size(), prefix) ||
        entry.compare(entry.size() - kSuffix.size(), kSuffix.size(), kSuffix))
        return false;
    const std::string_view middle(entry.data() + prefix.size(),
                                  entry.size() - prefix.size() - kSuffix.size());
    int groups = 1;
    bool digitBefore = false;
    // For name "a.obj", the entry ".a.obj.123.0.saving" leaves "123.0": two groups of digits,
    // accepted. A leading, doubled or final dot leaves an empty group and is refused, so similarly
    // named files of the user are not taken for temporaries.
    for (const char c : middle) {
        if (c == '.') {
            if (!digitBefore)
                return false;
            ++groups;
            digitBefore = false;
        } else if (c >= '0' && c <= '9') {
            digitBefore = true;
        } else {
            return false;
        }
    }
    return digitBefore && (groups == 2 || groups == 3);
}

// Makes a rename durable; a folder that cannot be opened or flushed costs only that.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

}  // namespace

// std::to_chars ignores the locale, so the decimal sign is always a point. No terminating zero is
// written; callers work from the returned end.
char* FormatGeneral(char* out, char* end, double v, int precision) {
    return std::to_chars(out, end, v, std::chars_format::general, precision).ptr;
}

std::string GeneralText(double v, int precision) {
    char text[kNumberRoom];
    return {text, FormatGeneral(text, text + sizeof text, v, precision)};
}

char* FormatFixed(char* out, char* end, double v, int decimals, int width) {
    // The digits go to a local array first because the padding depends on their length: 3.14159
    // with 2 decimals and width 8 gets four spaces before "3.14". Output that does not fit before
    // end is cut off there.
    char text[kNumberRoom];
    const char* stop = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed,
                                     std::clamp(decimals, 0, kMaxFixedDecimals))
                           .ptr;
    const auto length = static_cast<int>(stop - text);
    for (int pad = width - length; pad > 0 && out < end; --pad)
        *out++ = ' ';
    const std::size_t room = static_cast<std::size_t>(end - out);
    const std::size_t count = std::min(room, static_cast<std::size_t>(length));
    std::memcpy(out, text, count);
    return out + count;
}

std::string FixedText(double v, int decimals, int width) {
    char text[kNumberRoom + 64];
    // The width is capped to match the 64 characters the array has beyond kNumberRoom.
    return {text, FormatFixed(text, text + sizeof text, v, decimals, std::min(width, 64))};
}

CFileSink::CFileSink(const std::string& path, SinkMode mode)
    : m_mode(mode), m_buffer(new char[kSinkBufferBytes]) {
    // This must come before the path checks, since the default constructor passes an empty path.
    if (mode == SinkMode::kMemory)
        return;
    if (path.empty()) {
        Fail(ENOENT);
        return;
    }
    if (path.back() == '/') {
        Fail(EISDIR);
        return;
    }
    if (mode == SinkMode::kStandardOutput ||
        (mode == SinkMode::kReplace && path == kStandardOutputPath)) {
        // The mode itself is changed because Overwrite, Commit and Discard choose their behaviour
        // from m_mode. In kTruncate mode "-" is an ordinary file name.
        m_mode = SinkMode::kStandardOutput;
        m_target = kStandardOutputPath;
        m_fd = STDOUT_FILENO;
        return;
    }
    if (mode == SinkMode::kReplace)
        OpenReplacing(path);
    else
        OpenTruncating(path);
}

CFileSink::~CFileSink() {
    // A failed Commit has already discarded the file and also sets m_committed, so nothing is
    // removed twice.
    if (!m_committed)
        Discard();
}

void CFileSink::OpenReplacing(const std::string& path) {
    m_target = ResolveTarget(path);
    struct stat existing {};
    m_targetExisted = stat(m_target.c_str(), &existing) == 0;
    if (m_targetExisted) {
        if (!S_ISREG(existing.st_mode)) {
            Fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
            return;
        }
        // Renaming needs write permission on the folder but not on the file, so without this check
        // a read-only target would be replaced.
        if (access(m_target.c_str(), W_OK) != 0) {
            Fail(errno);
            return;
        }
        // Remembered for Commit, which puts it on the temporary; otherwise the replaced file would
        // end up with the permissions of a newly created one.
        m_targetMode = existing.st_mode & 07777;
    }
    RemoveStaleTemporaries(m_target);
    // The temporary stays locked while it is written, so that the clean-up of another save
    // knows it is alive; one that a cleaner unlinked before the lock was taken is given up.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Each attempt draws a new serial number, so a name that already exists is not tried
        // again.
        const std::string temporary = TemporaryNameFor(m_target);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            Fail(errno);
            return;
        }
        struct stat info {};
        // Locking an already unlinked file still succeeds, so the link count is what shows that
        // the name is gone and a later rename would fail.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &info) == 0 && info.st_nlink > 0) {
            m_fd = fd;
            m_temporary = temporary;
            return;
        }
        close(fd);
    }
    Fail(EEXIST);
}

void CFileSink::OpenTruncating(const std::string& path) {
    m_target = path;
    m_fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    struct stat info {};
    if (m_fd < 0)
        Fail(errno);
    else  // an incomplete file is removed, never a device or a pipe the caller named
        m_removeOnFailure = fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode);
}

void CFileSink::Fail(int error) {
    // Only the first error is kept, because later ones are usually its consequences. An error of 0
    // becomes EIO, so the text is not "Success".
    if (m_error.empty())
        m_error = std::strerror(error != 0 ? error : EIO);
}

void CFileSink::Flush() {
    Send(m_buffer.get(), m_used);
    // The buffer is emptied even when sending failed; a writer that runs on after a failure
    // therefore cannot overfill it.
    m_used = 0;
}

void CFileSink::Send(const char* data, std::size_t size) {
    int error = 0;
    if (size == 0 || !Good())
        return;
    if (m_mode == SinkMode::kMemory)
        m_text.append(data, size);
    else if (!WriteAll(m_fd, data, size, error))
        Fail(error);
}

char* CFileSink::Reserve(std::size_t count) {
    // Gives count contiguous bytes, provided count is no larger than the whole buffer. The caller
    // formats straight into them and then advances m_used and m_written itself.
    if (kSinkBufferBytes - m_used < count)
        Flush();
    return m_buffer.get() + m_used;
}

void CFileSink::Write(std::span<const std::uint8_t> bytes) {
    Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void CFileSink::Write(std::string_view text) {
    if (!Good() || m_committed) {
        Fail(EBADF);
        return;
    }
    // Counts the bytes accepted, wherever they are now; Commit compares this total with the size
    // of the file.
    m_written += text.size();
    // With 700 KiB of the 1 MiB buffer used, a text of 500 KiB causes a flush and is then
    // buffered, while one of 2 MiB goes out directly. Flushing first keeps the bytes in order.
    if (text.size() > kSinkBufferBytes - m_used) {
        Flush();
        if (text.size() >= kSinkBufferBytes) {
            Send(text.data(), text.size());
            return;
        }
    }
    std::memcpy(m_buffer.get() + m_used, text.data(), text.size());
    m_used += text.size();
}

void CFileSink::WriteByte(std::uint8_t value) {
    const char c = static_cast<char>(value);
    Write(std::string_view(&c, 1));
}

void CFileSink::WriteGeneral(double v, int precision) {
    if (!Good() || m_committed)
        return;
    char* out = Reserve(kNumberRoom);
    const char* end = FormatGeneral(out, out + kNumberRoom, v, precision);
    m_used += static_cast<std::size_t>(end - out);
    m_written += static_cast<std::size_t>(end - out);
}

void CFileSink::WriteFixed(double v, int decimals, int width) {
    if (!Good() || m_committed)
        return;
    char* out = Reserve(kNumberRoom + 64);
    const char* end = FormatFixed(out, out + kNumberRoom + 64, v, decimals, std::min(width, 64));
    m_used += static_cast<std::size_t>(end - out);
    m_written += static_cast<std::size_t>(end - out);
}

void CFileSink::WriteInteger(long long v) {
    if (!Good() || m_committed)
        return;
    // The longest value, -9223372036854775808, takes 20 characters.
    char* out = Reserve(24);
    const char* end = std::to_chars(out, out + 24, v).ptr;
    m_used += static_cast<std::size_t>(end - out);
    m_written += static_cast<std::size_t>(end - out);
}

bool CFileSink::Overwrite(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    // Testing offset first keeps the unsigned subtraction from wrapping. With 100 bytes written, 4
    // bytes at offset 96 are accepted and 5 are refused.
    if (m_committed || offset > m_written || bytes.size() > m_written - offset)
        Fail(EINVAL);
    else if (m_mode == SinkMode::kStandardOutput)
        Fail(ESPIPE);
    if (!Good())
        return false;
    // The bytes to be replaced may still be in the buffer, so they must reach the file or m_text
    // before they can be overwritten there.
    Flush();
    if (!Good())
        return false;
    if (m_mode == SinkMode::kMemory) {
        m_text.replace(static_cast<std::size_t>(offset), bytes.size(),
                       reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return true;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // pwrite leaves the file position alone, so the next ordinary write still continues at the
        // end.
        const ssize_t n = pwrite(m_fd, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Fail(n < 0 ? errno : EIO);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool CFileSink::Commit() {
    if (m_committed) {
        Fail(EBADF);
        return false;
    }
    Flush();
    // Permissions, flush and size check all need the open descriptor, so they come before the
    // close. The flush must also precede the rename, or a power cut could leave the target's name
    // on incomplete content.
    if (Good() && m_mode == SinkMode::kReplace) {
        struct stat info {};
        if (m_targetExisted && fchmod(m_fd, m_targetMode) != 0)
            Fail(errno);
        else if (fsync(m_fd) != 0 || fstat(m_fd, &info) != 0)
            Fail(errno);
        else if (static_cast<std::uint64_t>(info.st_size) != m_written)
            Fail(EIO);  // the file system kept less than it accepted
    }
    if (m_mode == SinkMode::kStandardOutput) {
        m_fd = -1;  // the stream stays open for the rest of the process
    } else if (m_fd >= 0) {
        // Some file systems report a failed write only at close, so its result counts. m_fd is
        // cleared before the check, which keeps Discard from closing the descriptor again.
        const int closed = close(m_fd);
        m_fd = -1;
        if (closed != 0)
            Fail(errno);
    }
    if (Good() && m_mode == SinkMode::kReplace) {
        // The temporary lies in the target's own folder, so the rename normally stays within one
        // file system and swaps the content in a single step.
        if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
            Fail(errno);
        else
            SyncFolder(FolderOf(m_target));
    }
    if (!Good()) {
        // Discard runs before m_committed is set, because the destructor no longer cleans up after
        // that.
        Discard();
        m_committed = true;
        return false;
    }
    m_committed = true;
    return true;
}

void CFileSink::Discard() {
    if (m_mode == SinkMode::kStandardOutput) {
        m_fd = -1;
        return;
    }
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (m_mode == SinkMode::kReplace && !m_temporary.empty())
        unlink(m_temporary.c_str());
    else if (m_mode == SinkMode::kTruncate && m_removeOnFailure)
        unlink(m_target.c_str());
    // Clearing both makes a repeated call harmless: no file is left for it to remove.
    m_removeOnFailure = false;
    m_temporary.clear();
}

std::string CFileSink::TemporaryNameFor(const std::string& target) {
    // The process id separates running processes and the atomic counter separates sinks within
    // one, even across threads. "out/a.obj" in process 4711 gives "out/.a.obj.4711.0.saving".
    // IsTemporaryOf must go on accepting this form, or leftovers would no longer be found.
    static std::atomic<unsigned> serial{0};
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    return folder + "." + NameOf(target) + "." + std::to_string(getpid()) + "." +
           std::to_string(serial++) + ".saving";
}

int CFileSink::RemoveStaleTemporaries(const std::string& target) {
    const std::string name = NameOf(target);
    DIR* folder = opendir(FolderOf(target).c_str());
    if (!folder)
        return 0;
    int removed = 0;
    while (const dirent* entry = readdir(folder)) {
        if (!IsTemporaryOf(entry->d_name, name))
            continue;
        // A live save holds the lock on its temporary; the lock of a dead process is gone.
        const int fd =
            openat(dirfd(folder), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps a pipe with a
        // matching name from stalling it. Entries that cannot be opened are left alone.
        if (fd < 0)
            continue;
        struct stat info {};
        // The order matters: the name is unlinked only once the entry is known to be a regular
        // file and its lock has been obtained. A lock held elsewhere fails at once because of
        // LOCK_NB, and that file stays.
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            unlinkat(dirfd(folder), entry->d_name, 0) == 0)
            ++removed;
        // Closing also gives up the lock taken above.
        close(fd);
    }
    closedir(folder);
    return removed;
}

}  // namespace orvane
