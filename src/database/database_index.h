// The model database's index files: records of three text lines (kind, thumbnail, file), read
// line by line with bounded memory and rewritten whole through a temporary file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shell/file_sink.h"

namespace orvane {

// One catalogue entry: a design to insert, or a sub-level with an index of its own. Both names
// are relative to the program folder, as the index stores them.
struct DatabaseEntry {
    std::string kind;  // the first line as stored; rewritten as it was read
    std::string picture;
    std::string file;
    // Kind "directory", "DIRECTORY" or "Directory" marks a sub-level; any other a design.
    bool IsLevel() const;
    friend bool operator==(const DatabaseEntry&, const DatabaseEntry&) = default;
};

// The longest line an index may hold; a record with a longer line is refused whole, so the
// records after it keep their places.
inline constexpr std::size_t kMaxIndexLine = 1023;
// Bounds on what one index is read for: entries past these are ignored and counted as left out.
inline constexpr std::size_t kMaxIndexEntries = 10000;
inline constexpr std::uint64_t kMaxIndexBytes = std::uint64_t{64} << 20;

struct DatabaseIndex {
    bool opened = false;  // false: no readable index file (an empty level)
    std::vector<DatabaseEntry> entries;
    int refusedRecords = 0;  // complete records refused: a line too long or holding a NUL
    bool cutShort = false;   // the index passed kMaxIndexEntries or kMaxIndexBytes
};

// Builds a DatabaseIndex from bytes fed in any pieces. A line ends at a line feed and
// carriage returns are dropped wherever they stand; a last record of fewer than three lines
// is not counted.
class CDatabaseIndexParser {
public:
    // False once the bounds are reached: further bytes are ignored.
    bool Feed(std::span<const std::uint8_t> bytes);
    // The index read so far (opened is set true); the parser is spent afterwards.
    DatabaseIndex Finish();

private:
    void EndLine();

    DatabaseIndex m_index;
    std::string m_lines[3];
    int m_lineCount = 0;       // complete lines of the record in progress
    bool m_recordBad = false;  // a line of the record in progress is refused
    std::uint64_t m_bytes = 0;
};

// The index in bytes (what a fuzzer and the tests give).
DatabaseIndex ParseDatabaseIndex(std::span<const std::uint8_t> bytes);

// Reads the regular file at path (a folder, a device or a missing file give opened == false),
// at most kMaxIndexBytes of it.
DatabaseIndex ReadDatabaseIndex(const std::string& path);

// The records of entries, each line ended by "\r\n".
void WriteDatabaseRecords(CFileSink& sink, std::span<const DatabaseEntry> entries);

// Replaces the index at path with entries through a temporary file renamed over it, so a
// failed write leaves the old index whole.
FileWriteResult WriteDatabaseIndex(const std::string& path, std::span<const DatabaseEntry> entries);

}  // namespace orvane
