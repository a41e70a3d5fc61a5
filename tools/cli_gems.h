// The program's gem library for one orvane-cli command, read from beside the program as at
// start-up.
#pragma once

#include "model/gem_library.h"
#include "model/gem_library_loader.h"
#include "shell/program_directory.h"

namespace orvane::cli {

// Installed as the current gem library for its lifetime.
class CCliGems {
public:
    CCliGems() {
        SetCurrentGemLibrary(&m_gems);
        LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
    }
    ~CCliGems() { SetCurrentGemLibrary(nullptr); }
    CCliGems(const CCliGems&) = delete;
    CCliGems& operator=(const CCliGems&) = delete;

private:
    CGemLibrary m_gems;
};

}  // namespace orvane::cli
