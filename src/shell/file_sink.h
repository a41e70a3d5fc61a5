// CFileSink: the one way the program streams a file to disk, through a bounded buffer, with
// numbers formatted exactly as printf would and the system's reason for every failure.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace orvane {

// How a sink's bytes reach its path.
enum class SinkMode {
    // A fresh temporary file beside the target, flushed to the disk and renamed over it on
    // Commit, so the path always holds either its old or its complete new content.
    kReplace,
    // The path itself, created or truncated, without flushing: for files rewritten at every
    // step (the undo snapshots) where speed matters more than surviving a power cut.
    kTruncate,
    // No file: the text collects in memory (Text()), for short texts and tests.
    kMemory,
    // The process's standard output, for a pipeline: what a kReplace sink named
    // kStandardOutputPath becomes. Bytes leave as the buffer fills, so a failure part-way
    // cannot take back what already went; Commit sends the rest and leaves the stream open.
    kStandardOutput,
};

// The name that makes a kReplace sink write to standard output, as command-line tools take "-".
inline constexpr const char* kStandardOutputPath = "-";

// What a write to a file came to; converts to written.
struct FileWriteResult {
    bool written = false;
    // The system's reason when written is false, for example "No space left on device".
    std::string error;
    explicit operator bool() const { return written; }
};

// The bytes kept in memory before they go to the file; a sink never holds more.
inline constexpr std::size_t kSinkBufferBytes = std::size_t{1} << 20;

// printf's "%.{precision}g" text of v (the C locale), "%g" by default. Finite values only.
std::string GeneralText(double v, int precision = 6);
// The same text put at out (at most end); returns its end. 32 chars hold any precision to 17.
char* FormatGeneral(char* out, char* end, double v, int precision = 6);
// printf's "%{width}.{decimals}f" text of v. Finite values only.
std::string FixedText(double v, int decimals, int width = 0);
// The same text put at out (at most end); returns its end. Room for the widest double's
// digits: 400 chars.
char* FormatFixed(char* out, char* end, double v, int decimals, int width = 0);

// Streams one file (or collects a text in memory). Writes after a failure do nothing, so a writer
// may run to its end and look once at Commit's result. A sink that is destroyed without a
// successful Commit leaves no trace: in kReplace mode the temporary file goes and the target keeps
// its old content; in kTruncate mode the incomplete file is removed.
//
// kReplace follows a symbolic link (its target is replaced and the link kept), keeps the
// permissions of an existing file, refuses an existing target that is not a regular file or
// may not be written, and first removes the temporary files that earlier saves of the same
// target left behind when their process died mid-write.
class CFileSink {
public:
    CFileSink(const std::string& path, SinkMode mode);
    // A kMemory sink.
    CFileSink() : CFileSink({}, SinkMode::kMemory) {}
    ~CFileSink();
    CFileSink(const CFileSink&) = delete;
    CFileSink& operator=(const CFileSink&) = delete;

    // False once anything failed (opening included); Error() then says why.
    bool Good() const { return m_error.empty(); }
    // The system's reason for the first failure, for example "No space left on device";
    // empty while Good().
    const std::string& Error() const { return m_error; }
    // Bytes handed to the sink so far.
    std::uint64_t Written() const { return m_written; }

    void Write(std::span<const std::uint8_t> bytes);
    void Write(std::string_view text);
    void WriteByte(std::uint8_t value);
    // The same text as GeneralText, FixedText and "%lld".
    void WriteGeneral(double v, int precision = 6);
    void WriteFixed(double v, int decimals, int width = 0);
    void WriteInteger(long long v);

    // Puts bytes over what was written at offset (a header whose counts are known only at the
    // end); offset + size must not pass Written(). Not on standard output, whose bytes are
    // gone: that fails the sink. False once the sink has failed.
    bool Overwrite(std::uint64_t offset, std::span<const std::uint8_t> bytes);

    // kMemory: everything written so far, once Commit has run.
    const std::string& Text() const { return m_text; }

    // Sends the rest of the buffer, then kReplace: flushes the file to the disk, checks its
    // size and renames it over the target; kTruncate: closes the file. True when the whole
    // content is in place. A sink commits once; later writes and commits fail.
    bool Commit();

    // The temporary name a kReplace sink uses beside target (a resolved path): the target's
    // name after a dot, then the process id, a serial number and ".saving".
    static std::string TemporaryNameFor(const std::string& target);
    // Removes, in target's folder, the temporary files of target that no running save holds
    // (each sink keeps its temporary locked; a killed process loses its lock). Returns how
    // many it removed.
    static int RemoveStaleTemporaries(const std::string& target);

private:
    void OpenReplacing(const std::string& path);
    void OpenTruncating(const std::string& path);
    void Fail(int error);
    void Flush();
    void Send(const char* data, std::size_t size);
    char* Reserve(std::size_t count);
    void Discard();

    int m_fd = -1;
    SinkMode m_mode;
    std::string m_target;     // the file that gets the content
    std::string m_temporary;  // kReplace: the file written until Commit
    bool m_targetExisted = false;
    mode_t m_targetMode = 0;
    bool m_removeOnFailure = false;  // kTruncate: the path is a regular file this sink made
    bool m_committed = false;
    std::string m_error;
    std::uint64_t m_written = 0;
    std::size_t m_used = 0;
    std::unique_ptr<char[]> m_buffer;
    std::string m_text;  // kMemory
};

}  // namespace orvane
