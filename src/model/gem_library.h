// CGemLibrary: the gem shapes read at start-up from "gemlib" beside the program.
#pragma once

#include <memory>
#include <vector>

#include "model/model_object.h"

namespace orvane {

class CGemLibrary {
public:
    int Count() const { return static_cast<int>(m_gems.size()); }
    // The gem at index, or nullptr when index is outside the library.
    const CModelObject* Gem(int index) const {
        return index >= 0 && index < Count() ? m_gems[static_cast<size_t>(index)].get() : nullptr;
    }
    void Clear() { m_gems.clear(); }
    void Add(std::unique_ptr<CModelObject> gem) { m_gems.push_back(std::move(gem)); }

private:
    std::vector<std::unique_ptr<CModelObject>> m_gems;
};

// The gem library of the running program (installed by the program state object).
CGemLibrary& GemLibrary();
// Installs library (nullptr: none) and returns the one installed before.
CGemLibrary* SetCurrentGemLibrary(CGemLibrary* library);

}  // namespace orvane
