// Whole-file reads through the system calls, and the design file's writes through the file
// sink, so a failed write or a full disk is always seen.
#include "model/design_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvane {

// Moves whole files between disk and memory. Reading goes through a descriptor that is checked
// before its content is collected, and ReadDesignFile parses the resulting bytes. The writers all
// go through a CFileSink and report what Commit returns; they differ in the sink mode and in
// whether the bytes arrive ready-made or are streamed by a CByteWriter.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here before the type check
    // below could refuse it.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    // A refusal leaves its reason in errno for the callers that show one.
    struct stat info {};
    int reason = 0;
    if (fstat(fd, &info) != 0)
        reason = errno;
    else if (S_ISDIR(info.st_mode))
        reason = EISDIR;
    else if (!S_ISREG(info.st_mode))
        reason = EINVAL;
    else if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > kMaxReadableFile)
        reason = EFBIG;
    if (reason != 0) {
        close(fd);
        // Set after close, which may itself change errno.
        errno = reason;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // The size is only a hint: the loop reads until read returns 0, so a file that grows meanwhile
    // is still taken whole, up to the limit.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t block[65536];
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        // The negative case is tested first, so the cast sees only real counts. A total of exactly
        // 2147483648 bytes passes and one more is refused.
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
