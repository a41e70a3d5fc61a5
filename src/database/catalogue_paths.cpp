// Resolving the catalogue's stored names inside the program folder.
#include "database/catalogue_paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/material_file.h"

namespace orvane {
namespace {

// name with '/' for '\', or nothing when it is empty, absolute or climbs out with "..".
std::optional<std::string> InsideName(const std::string& name) {
    std::string slashed = name;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (slashed.empty() || slashed.front() == '/' || slashed.find('\0') != std::string::npos)
        return std::nullopt;
    std::size_t start = 0;
    while (start <= slashed.size()) {
        const std::size_t end = std::min(slashed.find('/', start), slashed.size());
        if (slashed.compare(start, end - start, "..") == 0)
            return std::nullopt;
        start = end + 1;
    }
    return slashed;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

std::optional<std::string> CatalogueFile(const std::string& name, const std::string& folder) {
    const std::optional<std::string> inside = InsideName(name);
    if (!inside)
        return std::nullopt;
    // The material folder's resolution answers the name itself when nothing matches, which
    // would be read relative to the working folder: that answer is kept inside folder.
    const std::string resolved = ResolveMaterialPath(*inside, folder);
    if (resolved.starts_with(folder))
        return resolved;
    return folder + *inside;
}

std::optional<std::string> IndexToRead(const std::string& name, const CatalogueFolders& folders) {
    if (!folders.userCopies.empty()) {
        const std::optional<std::string> copy = CatalogueFile(name, folders.userCopies);
        if (copy && Exists(*copy))
            return copy;
    }
    return CatalogueFile(name, folders.program);
}

std::optional<std::string> IndexToWrite(const std::string& name, const CatalogueFolders& folders) {
    if (folders.userCopies.empty())
        return CatalogueFile(name, folders.program);
    // The copy takes the shipped index's own spelling, so the two correspond file for file.
    const std::optional<std::string> shipped = CatalogueFile(name, folders.program);
    if (!shipped)
        return std::nullopt;
    const std::string path = folders.userCopies + shipped->substr(folders.program.size());
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error)
        return std::nullopt;
    return path;
}

CatalogueFolders CatalogueFoldersFor(const std::string& programFolder,
                                     const std::string& stateFolder) {
    if (stateFolder.empty() || stateFolder == programFolder)
        return {programFolder, {}};
    return {programFolder, stateFolder + "database/"};
}

}  // namespace orvane
