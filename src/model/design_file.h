// The design file: the magic, one record per object and the end mark, read into a free chain
// and written from the object list; also reading and safely replacing design files on disk
// (design_file_disk.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/byte_stream.h"
#include "model/model_object.h"
#include "shell/file_sink.h"

namespace orvane {

inline constexpr std::string_view kDesignMagic = "KERVVELORAND0100";
inline constexpr std::uint8_t kRecordMark = ':';
inline constexpr std::uint8_t kEndMark = '#';
inline constexpr std::uint8_t kOperandEndMark = '%';
// Older writers ended lists with the value of an end-of-file read; it still ends a list.
inline constexpr std::uint8_t kLegacyEndMark = 0xFF;

// Objects read from a file, in file order. The chain owns them until it hands them over.
class CObjectChain {
public:
    CObjectChain() = default;
    CObjectChain(const CObjectChain&) = delete;
    CObjectChain& operator=(const CObjectChain&) = delete;

    void Append(std::unique_ptr<CModelObject> object) { m_objects.push_back(std::move(object)); }
    int Count() const { return static_cast<int>(m_objects.size()); }
    const std::vector<std::unique_ptr<CModelObject>>& Objects() const { return m_objects; }
    // Hands the objects over as a free chain (first's m_prev and last's m_next empty) and
    // forgets them; nullptr when empty. The caller owns the chain.
    CModelObject* ReleaseChain();
    // Hands the objects over one by one, unlinked, in file order.
    std::vector<std::unique_ptr<CModelObject>> ReleaseObjects();

    // Records of the file that did not become objects: unknown type, bad or cut short.
    int m_droppedRecords = 0;

private:
    std::vector<std::unique_ptr<CModelObject>> m_objects;
};

enum class RecordStatus {
    kRead,        // an object
    kUnknownTag,  // no object; nothing after the tag was consumed
    kBad,         // no object: the body was cut short or its values do not fit together
};

struct ReadObjectResult {
    std::unique_ptr<CModelObject> object;
    RecordStatus status = RecordStatus::kBad;
};

// The class of a type tag with its construction defaults; nullptr for any other tag.
std::unique_ptr<CModelObject> CreateObject(std::int32_t tag);
// The record factory: a type tag, then the class's ReadBody. A record the input cuts short
// leaves the reader failed.
ReadObjectResult ReadObject(CByteReader& reader);

// -1 when the input does not begin with the magic (nothing is built); otherwise the number of
// top-level objects appended to chain. The list ends at '#', 0xFF, the end of the input, or a
// record cut short (which is dropped); other bytes between records are skipped.
int ReadDesign(CByteReader& reader, CObjectChain& chain);
// The magic, then ':' and WriteBody of every object from first along the next links whose
// state is 0 or more and whose type is not 0, then '#'.
void WriteDesign(CByteWriter& writer, const CModelObject* first);

// The whole content of the regular file at path; nothing when it cannot be opened or read, is
// not a regular file (a folder, a device, a pipe) or is larger than kMaxReadableFile. A refusal
// leaves its error number in errno and, when reason is given, its text there ("Is a
// directory", "Permission denied"). A pipe is refused before it is opened, so it never blocks.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path,
                                                       std::string* reason = nullptr);
inline constexpr std::uint64_t kMaxReadableFile = std::uint64_t{1} << 31;

struct DesignFileRead {
    bool opened = false;  // false: the file could not be read at all
    int count = -1;       // ReadDesign's result
};

// Reads the whole file at path and runs ReadDesign on it.
DesignFileRead ReadDesignFile(const std::string& path, CObjectChain& chain);

// Replaces the file at path with bytes so that path always holds either its old or its
// complete new content, through a kReplace file sink (shell/file_sink.h): a fresh temporary
// file in the same folder, flushed to the disk, its size checked and renamed over the target.
// A symbolic link is followed and an existing file keeps its permissions; an existing target
// that may not be written (read-only, a folder) is refused. On false the old file is untouched
// and no temporary file is left behind.
bool ReplaceFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

// Creates or truncates path and writes bytes, without flushing them to the disk: for files
// rewritten at every step, such as the undo snapshots. False when the file does not open or a
// write fails; a file left incomplete by a failed write is removed.
bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

// WriteDesign of the chain from first streamed into a safe replacement of path (as
// ReplaceFileBytes), holding only a small buffer in memory whatever the size of the design.
// The error says why when the file could not be written.
FileWriteResult WriteDesignFile(const std::string& path, const CModelObject* first);

}  // namespace orvane
