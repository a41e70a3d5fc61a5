// Choosing the folder for run files: the program directory when writable, else the user's
// state folder.
#include "interaction/state_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "shell/program_directory.h"

namespace orvane {
namespace {

// Picks one folder path, ending in '/', for the files of a run. StateFolder gathers the candidates
// from the environment and the password database, and ChooseStateFolder decides between them by
// probing the disk. A folder that fails its test leads to the next choice, and the program
// directory is the last answer, given without a further test.
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// Creating a file in a folder needs search permission as well as write permission, hence both
// bits. The error_code overload turns a missing path into false instead of an exception.
bool IsWritableFolder(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string HomeFolder() {
    // An empty HOME counts as unset, so the password database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "";
}

}  // namespace

std::string ChooseStateFolder(const std::string& programDirectory, const std::string& xdgStateHome,
                              const std::string& home, bool programDirectoryFirst) {
    if (programDirectoryFirst && IsWritableFolder(programDirectory))
        return WithSlash(programDirectory);
    std::filesystem::path base;
    // Relative values of the variable are invalid and ignored, as the base-directory rules say.
    if (!xdgStateHome.empty() && xdgStateHome.front() == '/')
        base = xdgStateHome;
    else if (!home.empty())
        base = std::filesystem::path(home) / ".local" / "state";
    else
        return WithSlash(programDirectory);
    const std::filesystem::path folder = base / "orvane";
    std::error_code error;
    // The error is not examined: the test that follows gives the answer for a folder that existed,
    // was just made or could not be made.
    std::filesystem::create_directories(folder, error);
    if (!IsWritableFolder(folder.string()))
        return WithSlash(programDirectory);
    return WithSlash(folder.string());
}

std::string StateFolder() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    return ChooseStateFolder(ProgramDirectory(), xdg ? xdg : "", HomeFolder(),
                             !ProgramDirectoryIsInstalled());
}

}  // namespace orvane
