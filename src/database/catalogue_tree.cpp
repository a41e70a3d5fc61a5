// The walk over the catalogue's levels.
#include "database/catalogue_tree.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace orvane {
namespace {

// Lists a catalogue as rows by reading an index, judging each entry and going down into its
// sub-levels. Top opens the first index and hands it to Level, which calls itself for a sub-level
// it may open. Both fill the one CatalogueTree that WalkCatalogue returns, and share a set of
// index paths that stops loops.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

class CCatalogueWalk {
public:
    CCatalogueWalk(const CatalogueFolders& folders, CatalogueTree& tree)
        : m_folders(folders), m_tree(tree) {}

    // Lists the level of index at path (already marked as listed) at depth.
    void Level(const std::string& path, int depth) {
        DatabaseIndex index = ReadDatabaseIndex(path);
        m_tree.refusedRecords += index.refusedRecords;
        m_tree.cutShort = m_tree.cutShort || index.cutShort;
        for (DatabaseEntry& entry : index.entries) {
            CatalogueRow row{depth, std::move(entry), CatalogueStatus::Present, false};
            const std::optional<std::string> picture =
                CatalogueFile(row.entry.picture, m_folders.program);
            row.thumbnailMissing = !picture || !IsFile(*picture);
            const std::optional<std::string> file =
                row.entry.IsLevel() ? IndexToRead(row.entry.file, m_folders)
                                    : CatalogueFile(row.entry.file, m_folders.program);
            // The set is consulted last, so only a sub-level whose index file exists is marked as
            // listed; the one insert both tests and marks.
            if (!file)
                row.status = CatalogueStatus::Refused;
            else if (!IsFile(*file))
                row.status = CatalogueStatus::Missing;
            else if (row.entry.IsLevel() && !m_listed.insert(*file).second)
                row.status = CatalogueStatus::ListedAlready;
            // With the limit at 64, a row at depth 62 can still open its level, while one at depth
            // 63 cannot.
            const bool open = row.entry.IsLevel() && row.status == CatalogueStatus::Present &&
                              depth + 1 < kMaxCatalogueDepth;
            // Added before the recursion so that a level stands directly ahead of its own entries.
            // The row is moved from here, so open has to be worked out first.
            m_tree.rows.push_back(std::move(row));
            if (open)
                Level(*file, depth + 1);
        }
    }

    void Top(const std::string& top) {
        const std::optional<std::string> path = IndexToRead(top, m_folders);
        m_tree.topOpened = path && IsFile(*path);
        if (!m_tree.topOpened)
            return;
        // Marked before the walk, so an entry leading back to the top index gets ListedAlready.
        m_listed.insert(*path);
        Level(*path, 0);
    }

private:
    const CatalogueFolders& m_folders;
    CatalogueTree& m_tree;
    std::set<std::string> m_listed;  // the index files listed so far
};

}  // namespace

CatalogueTree WalkCatalogue(const CatalogueFolders& folders, const std::string& top) {
    CatalogueTree tree;
    CCatalogueWalk(folders, tree).Top(top);
    return tree;
}

}  // namespace orvane
