// Where the catalogue's names lead: thumbnails, designs and index files named relative to the
// program folder, and the per-user copies of the indexes Delete rewrites when the program
// folder may not be written.
#pragma once

#include <optional>
#include <string>

namespace orvane {

// The folders the catalogue lives in, each ending in '/'. userCopies is empty when the program
// folder is writable; otherwise rewritten indexes go there (under the same relative names) and
// are read from there first.
struct CatalogueFolders {
    std::string program;
    std::string userCopies;
};

// The top level's index name.
inline constexpr const char* kTopLevelIndex = "orvn.lib";

// The path a stored name stands for inside folder: '\' read as '/', and when the exact file is
// missing a file of the same name in other letter case. Nothing for a name that could leave the
// folder (empty, absolute, or with a ".." part); a name that finds no file gives folder + name.
std::optional<std::string> CatalogueFile(const std::string& name, const std::string& folder);

// The index file a level's name is read from: the user's copy when there is one, else the
// program folder's. Nothing when the name is refused.
std::optional<std::string> IndexToRead(const std::string& name, const CatalogueFolders& folders);

// Where a rewritten index goes: the user's copy (its folders made) when userCopies is set,
// else the program folder's file. Nothing when the name is refused or no folder can be made.
std::optional<std::string> IndexToWrite(const std::string& name, const CatalogueFolders& folders);

// The folders for the running program: the program folder, and the "database/" folder of the
// state folder when that is not the program folder itself.
CatalogueFolders CatalogueFoldersFor(const std::string& programFolder,
                                     const std::string& stateFolder);

}  // namespace orvane
