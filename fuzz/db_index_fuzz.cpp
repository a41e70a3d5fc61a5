// Fuzz target: any bytes as a model database index. The reader must give the same entries
// however the bytes arrive, keep every line within its bound and free of line ends, carriage
// returns and NULs; what it gives must write and read back unchanged; and no stored name may
// resolve outside the program folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "database/catalogue_paths.h"
#include "database/database_index.h"

namespace {

void CheckLine(const std::string& line) {
    if (line.size() > orvane::kMaxIndexLine ||
        line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        std::abort();
}

void CheckName(const std::string& name) {
    static const std::string kFolder = "/catalogue/";
    const std::optional<std::string> path = orvane::CatalogueFile(name, kFolder);
    if (!path)
        return;
    if (!path->starts_with(kFolder) || path->find('\\') != std::string::npos ||
        ("/" + *path + "/").find("/../") != std::string::npos)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const orvane::DatabaseIndex whole = orvane::ParseDatabaseIndex(bytes);
    if (whole.entries.size() > orvane::kMaxIndexEntries)
        std::abort();

    // The same bytes in pieces whose sizes the first byte picks.
    const std::size_t piece = size == 0 ? 1 : data[0] % 7 + 1;
    orvane::CDatabaseIndexParser parser;
    for (std::size_t at = 0; at < size; at += piece)
        parser.Feed(bytes.subspan(at, std::min(piece, size - at)));
    const orvane::DatabaseIndex pieces = parser.Finish();
    if (pieces.entries != whole.entries || pieces.refusedRecords != whole.refusedRecords)
        std::abort();

    for (const orvane::DatabaseEntry& entry : whole.entries) {
        for (const std::string* line : {&entry.kind, &entry.picture, &entry.file})
            CheckLine(*line);
        CheckName(entry.picture);
        CheckName(entry.file);
    }

    orvane::CFileSink sink;
    orvane::WriteDatabaseRecords(sink, whole.entries);
    if (!sink.Commit())
        std::abort();
    const std::string& text = sink.Text();
    const orvane::DatabaseIndex again = orvane::ParseDatabaseIndex(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (again.entries != whole.entries || again.refusedRecords != 0)
        std::abort();
    return 0;
}
