// Reading and writing the database index files.
#include "database/database_index.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace orvane {
namespace {

// Turns index bytes into three-line records and writes such records back. ReadDatabaseIndex feeds
// the file in blocks to CDatabaseIndexParser, which keeps the unfinished record between calls, so
// a block may end in the middle of a line. Finish then hands over the result. Writing goes through
// a CFileSink, and success is reported only after its Commit.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool DatabaseEntry::IsLevel() const {
    return kind == "directory" || kind == "DIRECTORY" || kind == "Directory";
}

bool CDatabaseIndexParser::Feed(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        if (m_index.cutShort)
            return false;
        // Counts carriage returns and refused bytes too. An index of exactly kMaxIndexBytes is
        // still read whole; the next byte cuts it short.
        if (++m_bytes > kMaxIndexBytes) {
            m_index.cutShort = true;
            return false;
        }
        if (byte == '\r')
            continue;
        if (byte == '\n') {
            EndLine();
            continue;
        }
        std::string& line = m_lines[m_lineCount];
        // The rest of an overlong line is read past but not kept: the record is refused.
        if (byte == 0 || line.size() == kMaxIndexLine)
            m_recordBad = true;
        else
            line.push_back(static_cast<char>(byte));
    }
    return !m_index.cutShort;
}

void CDatabaseIndexParser::EndLine() {
    if (++m_lineCount < 3)
        return;
    // A bad record is refused only at its third line, so the next record starts in the right
    // place. This test comes before the limit, so with 10000 entries held a bad record is just
    // counted, while a good one sets cutShort.
    if (m_recordBad) {
        ++m_index.refusedRecords;
    } else if (m_index.entries.size() == kMaxIndexEntries) {
        m_index.cutShort = true;
    } else {
        m_index.entries.push_back({m_lines[0], m_lines[1], m_lines[2]});
    }
    for (std::string& line : m_lines)
        line.clear();
    m_lineCount = 0;
    m_recordBad = false;
}

DatabaseIndex CDatabaseIndexParser::Finish() {
    m_index.opened = true;
    return std::move(m_index);
}

DatabaseIndex ParseDatabaseIndex(std::span<const std::uint8_t> bytes) {
    CDatabaseIndexParser parser;
    parser.Feed(bytes);
    return parser.Finish();
}

DatabaseIndex ReadDatabaseIndex(const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return {};
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {};
    CDatabaseIndexParser parser;
    std::uint8_t buffer[16384];
    for (;;) {
        // Zero means the end of the file or a read error; either way the complete records read so
        // far are returned.
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        if (got == 0 || !parser.Feed(std::span(buffer, got)))
            break;
    }
    return parser.Finish();
}

// The parser drops "\r" and ends a line at "\n", so these records read back as the same three
// strings.
void WriteDatabaseRecords(CFileSink& sink, std::span<const DatabaseEntry> entries) {
    for (const DatabaseEntry& entry : entries) {
        sink.Write(entry.kind);
        sink.Write("\r\n");
        sink.Write(entry.picture);
        sink.Write("\r\n");
        sink.Write(entry.file);
        sink.Write("\r\n");
    }
}

FileWriteResult WriteDatabaseIndex(const std::string& path,
                                   std::span<const DatabaseEntry> entries) {
    CFileSink sink(path, SinkMode::kReplace);
    WriteDatabaseRecords(sink, entries);
    if (!sink.Commit())
        return {false, sink.Error()};
    return {true, {}};
}

}  // namespace orvane
