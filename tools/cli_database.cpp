// orvane-cli database: the model database's catalogue listed level by level, as File > Database
// reads it, with what is missing or refused on the way.
#include "cli_commands.h"
#include "database/catalogue_tree.h"
#include "interaction/state_folder.h"
#include "shell/program_directory.h"

namespace orvane::cli {
namespace {

// Prints the catalogue as an indented list and turns what is wrong with it into an exit status.
// RunDatabase settles which folders to read, lets WalkCatalogue gather the whole tree, then prints
// one line per row while counting problems. The list goes to the output stream and the totals to
// the error stream.
constexpr const char* kDatabaseUsage = "database [FOLDER]";

// Each text brings its own leading space, so it can follow the file name directly and Present adds
// nothing.
const char* StatusText(CatalogueStatus status) {
    switch (status) {
        case CatalogueStatus::Present:
            return "";
        case CatalogueStatus::Missing:
            return " (missing)";
        case CatalogueStatus::Refused:
            return " (refused: the name leaves the folder)";
        case CatalogueStatus::ListedAlready:
            return " (listed above)";
    }
    return "";
}

}  // namespace

int RunDatabase(std::span<const std::string> arguments, Streams streams) {
    // An empty FOLDER is refused because the slash appended below would turn it into "/", the root
    // of the file system.
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0].empty())) {
        streams.err << "orvane-cli: expected at most one FOLDER\nusage: orvane-cli "
                    << kDatabaseUsage << '\n';
        return kExitUsage;
    }
    CatalogueFolders folders = CatalogueFoldersFor(ProgramDirectory(), StateFolder());
    if (arguments.size() == 1) {
        // Replaces both default folders; the second is left empty, so the user's state folder
        // plays no part when FOLDER is given.
        folders = {arguments[0], {}};
        if (!folders.program.ends_with('/'))
            folders.program += '/';
    }
    const CatalogueTree tree = WalkCatalogue(folders);
    if (!tree.topOpened) {
        streams.err << "orvane-cli: " << folders.program << kTopLevelIndex
                    << ": cannot read the catalogue's top level\n";
        return kExitUnreadable;
    }
    // Starts from the refused records because they are counted apart from the rows.
    int problems = tree.refusedRecords;
    for (const CatalogueRow& row : tree.rows) {
        const bool broken = row.status == CatalogueStatus::Missing ||
                            row.status == CatalogueStatus::Refused || row.thumbnailMissing;
        // Adds 0 or 1, so a row that is missing and also lacks its thumbnail counts once. A row
        // listed already is a problem only if its thumbnail is missing.
        problems += broken;
        streams.out << std::string(2 * static_cast<std::size_t>(row.depth), ' ')
                    << (row.entry.IsLevel() ? "level " : "design ") << row.entry.file
                    << StatusText(row.status) << (row.thumbnailMissing ? " (no thumbnail)" : "")
                    << '\n';
    }
    if (tree.refusedRecords > 0)
        streams.err << "orvane-cli: " << tree.refusedRecords
                    << " damaged record(s) left out (a line too long or not text)\n";
    if (tree.cutShort)
        streams.err << "orvane-cli: an index is too large; only its first entries are listed\n";
    if (problems > 0) {
        streams.err << "orvane-cli: " << problems << " problem(s) in the catalogue\n";
        return kExitDamaged;
    }
    return kExitOk;
}

}  // namespace orvane::cli
