// Whole-file reads through the system calls, and the design file's writes through the file
// sink, so a failed write or a full disk is always seen.
#include "model/design_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvane {

namespace {

// Why a path cannot be read whole, from what stat says of it; 0 when it may be.
int RefusalOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    if (!S_ISREG(info.st_mode))
        return EINVAL;
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > kMaxReadableFile)
        return EFBIG;
    return 0;
}

std::nullopt_t Refuse(int error, const struct stat* info, std::string* reason) {
    if (reason != nullptr) {
        const bool special = error == EINVAL && info != nullptr && !S_ISREG(info->st_mode);
        *reason = special ? "Not a regular file" : std::strerror(error != 0 ? error : EIO);
    }
    errno = error;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path,
                                                       std::string* reason) {
    // The type is looked at before opening: opening a pipe for reading would wait for a writer.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return Refuse(errno, nullptr, reason);
    if (const int refusal = RefusalOf(info))
        return Refuse(refusal, &info, reason);
    // Non-blocking all the same, for a file replaced by a pipe in between.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Refuse(errno, nullptr, reason);
    int refusal = fstat(fd, &info) != 0 ? errno : RefusalOf(info);
    if (refusal != 0) {
        close(fd);
        return Refuse(refusal, &info, reason);
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t block[65536];
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > kMaxReadableFile) {
            refusal = got < 0 ? errno : EFBIG;
            close(fd);
            return Refuse(refusal, nullptr, reason);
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
    // An unreadable file gives opened false and count -1; a readable one with the wrong magic
    // gives opened true and count -1.
    if (!bytes)
        return {};
    CByteReader reader(*bytes);
    return {true, ReadDesign(reader, chain)};
}

bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    CFileSink sink(path, SinkMode::kTruncate);
    sink.Write(bytes);
    return sink.Commit();
}

bool ReplaceFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    CFileSink sink(path, SinkMode::kReplace);
    sink.Write(bytes);
    return sink.Commit();
}

FileWriteResult WriteDesignFile(const std::string& path, const CModelObject* first) {
    CFileSink sink(path, SinkMode::kReplace);
    CByteWriter writer(sink);
    WriteDesign(writer, first);
    // The writer passes bytes on only at 65536 or more, so a smaller design is still wholly in its
    // buffer here and would be missing from the committed file without this call.
    writer.Flush();
    const bool written = sink.Commit();
    return {written, sink.Error()};
}

}  // namespace orvane
