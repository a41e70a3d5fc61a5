// The gem library of the running program, reached through one installed instance.
#include "model/gem_library.h"

#include <utility>

#include "shell/invariant.h"

namespace orvane {
namespace {

CGemLibrary* g_gemLibrary = nullptr;

}  // namespace

CGemLibrary& GemLibrary() {
    ORVANE_INVARIANT(g_gemLibrary != nullptr && "no gem library installed");
    return *g_gemLibrary;
}

CGemLibrary* SetCurrentGemLibrary(CGemLibrary* library) {
    return std::exchange(g_gemLibrary, library);
}

}  // namespace orvane
