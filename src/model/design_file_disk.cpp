// Whole-file reads and safe replacement through the system calls, so a failed write or a full
// disk is always seen.
#include "model/design_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace orvane {
namespace {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The file a symbolic link finally names, so saving through a link replaces its target and
// keeps the link.
std::string ResolveTarget(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;  // a dangling link: the link itself is replaced
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// A name beside target that no other save of this or another process is using.
std::string TemporaryNameFor(const std::string& target, int attempt) {
    static std::atomic<unsigned> serial{0};
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name + "." + std::to_string(getpid()) + "." + std::to_string(serial++) +
           "." + std::to_string(attempt) + ".saving";
}

// Makes the rename itself durable; a folder that cannot be opened or flushed costs only that.
void SyncFolderOf(const std::string& target) {
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// One attempt: a fresh temporary file written, flushed, read back equal and renamed over target.
bool WriteOnce(const std::string& target, const std::string& temporary,
               std::span<const std::uint8_t> bytes, const struct stat* existing) {
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool good = WriteAll(fd, bytes) && fsync(fd) == 0;
    if (good && existing)
        good = fchmod(fd, existing->st_mode & 07777) == 0;
    good = close(fd) == 0 && good;
    if (good) {
        const std::optional<std::vector<std::uint8_t>> readBack = ReadWholeFile(temporary);
        good = readBack && readBack->size() == bytes.size() &&
               std::equal(bytes.begin(), bytes.end(), readBack->begin());
    }
    if (good)
        good = std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!good) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(target);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uint64_t>(info.st_size) > kMaxReadableFile) {
        close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t block[65536];
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > kMaxReadableFile) {
            close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.insert(bytes.end(), block, block + got);
    }
    close(fd);
    return bytes;
}

DesignFileRead ReadDesignFile(const std::string& path, CObjectChain& chain) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes)
        return {};
    CByteReader reader(*bytes);
    return {true, ReadDesign(reader, chain)};
}

bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes);
    const bool closed = close(fd) == 0;
    if (written && closed)
        return true;
    std::remove(path.c_str());
    return false;
}

bool ReplaceFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path.empty() || path.back() == '/')
        return false;
    const std::string target = ResolveTarget(path);
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || access(target.c_str(), W_OK) != 0))
        return false;
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        if (WriteOnce(target, TemporaryNameFor(target, attempt), bytes,
                      exists ? &existing : nullptr))
            return true;
    }
    return false;
}

bool WriteDesignFile(const std::string& path, const CModelObject* first) {
    CByteWriter writer;
    WriteDesign(writer, first);
    return ReplaceFileBytes(path, writer.Bytes());
}

}  // namespace orvane
