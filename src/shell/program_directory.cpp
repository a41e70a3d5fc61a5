// ProgramDirectory: the executable's folder from /proc/self/exe (else the working folder), or
// the installed data folder beside it.
#include "shell/program_directory.h"

#include <filesystem>
#include <system_error>

#include "shell/build_info.h"

namespace orvane {
namespace {

// Finds the data folder by reading where /proc/self/exe points, taking the parent folder and
// testing whether the installed data path leads to a directory from there. ProgramDirectory keeps
// the first answer, and ProgramDirectoryIsInstalled compares it with the bare executable folder.
// Both pass through WithSlash, so a missing final slash cannot make equal folders differ.
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return WithSlash((error ? std::filesystem::current_path(error) : exe.parent_path()).string());
}

}  // namespace

std::string ChooseDataFolder(const std::string& executableFolder,
                             const std::string& installedData) {
    std::error_code error;
    // Normalizing removes the ".." steps: "/opt/bin/" with "../share/d" becomes "/opt/share/d".
    const std::filesystem::path installed =
        (std::filesystem::path(executableFolder) / installedData).lexically_normal();
    if (!installedData.empty() && std::filesystem::is_directory(installed, error))
        return WithSlash(installed.string());
    return WithSlash(executableFolder);
}

const std::string& ProgramDirectory() {
    static const std::string directory =
        ChooseDataFolder(ExecutableFolder(), kInstalledDataFromPrograms);
    return directory;
}

bool ProgramDirectoryIsInstalled() {
    static const bool installed = ProgramDirectory() != ExecutableFolder();
    return installed;
}

}  // namespace orvane
