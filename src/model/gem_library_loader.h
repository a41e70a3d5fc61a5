// Loading the gem library from its design file.
#pragma once

#include <string>

namespace orvane {

// The name of the gem library's design file in the program directory.
inline constexpr const char* kGemLibraryFileName = "gemlib";

class CGemLibrary;

// Empties library, then fills it with the objects of the design file at path, in file order.
// A missing, unreadable or bad file, or one without objects, leaves the library empty and is
// not reported. Returns the number of gems loaded.
int LoadGemLibrary(CGemLibrary& library, const std::string& path);
// The same into the program's gem library, GemLibrary().
int LoadGemLibrary(const std::string& path);

}  // namespace orvane
