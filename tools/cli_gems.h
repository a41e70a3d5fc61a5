// The program's gem library for one orvane-cli command, read from beside the program as at
// start-up.
#pragma once

#include "model/gem_library.h"
#include "model/gem_library_loader.h"
#include "shell/program_directory.h"

namespace orvane::cli {

// Read on construction (empty when there is none beside the program). The solid passes and
// the writers are handed it; it is also installed as the current library for its lifetime,
// because the extents of jewels still look their gems up there, and the library installed
// before comes back afterwards.
class CCliGems {
public:
    CCliGems() {
        LoadGemLibrary(m_gems, ProgramDirectory() + kGemLibraryFileName);
        m_previous = SetCurrentGemLibrary(&m_gems);
    }
    ~CCliGems() { SetCurrentGemLibrary(m_previous); }
    CCliGems(const CCliGems&) = delete;
    CCliGems& operator=(const CCliGems&) = delete;

    const CGemLibrary& Library() const { return m_gems; }

private:
    CGemLibrary m_gems;
    CGemLibrary* m_previous = nullptr;
};

}  // namespace orvane::cli
