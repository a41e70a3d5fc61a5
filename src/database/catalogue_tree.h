// The whole catalogue walked level by level from the top: what each entry names and whether
// it is there, for a listing or a check. Each index is read once, so a level named from many
// places or in a loop is listed once and the walk ends.
#pragma once

#include <string>
#include <vector>

#include "database/catalogue_paths.h"
#include "database/database_index.h"

namespace orvane {

enum class CatalogueStatus {
    Present,        // the file (and, for a sub-level, its index) is there
    Missing,        // the design or the sub-level's index cannot be read
    Refused,        // the name would leave the program folder
    ListedAlready,  // a sub-level whose index was listed before (a loop or a shared level)
};

struct CatalogueRow {
    int depth = 0;  // 0 for the top level's entries
    DatabaseEntry entry;
    CatalogueStatus status = CatalogueStatus::Present;
    bool thumbnailMissing = false;  // no readable thumbnail file: the browser shows grey
};

struct CatalogueTree {
    bool topOpened = false;          // the top level's index could be read
    std::vector<CatalogueRow> rows;  // depth first, in index order
    int refusedRecords = 0;          // records the indexes' reader refused, over all levels
    bool cutShort = false;           // an index passed the reader's bounds
};

// Walks from the index top (kTopLevelIndex by default) as the browser reads it: the user's
// copies first. Sub-levels deeper than kMaxCatalogueDepth are not opened.
inline constexpr int kMaxCatalogueDepth = 64;
CatalogueTree WalkCatalogue(const CatalogueFolders& folders,
                            const std::string& top = kTopLevelIndex);

}  // namespace orvane
