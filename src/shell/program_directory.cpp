// ProgramDirectory from /proc/self/exe, falling back to the working directory.
#include "shell/program_directory.h"

#include <filesystem>
#include <system_error>

namespace orvane {

const std::string& ProgramDirectory() {
    static const std::string directory = [] {
        std::error_code error;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
        std::filesystem::path folder =
            error ? std::filesystem::current_path(error) : exe.parent_path();
        std::string text = folder.string();
        if (text.empty() || text.back() != '/') text += '/';
        return text;
    }();
    return directory;
}

}  // namespace orvane
