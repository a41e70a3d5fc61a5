// The folder of the running executable, where the program's data files live.
#pragma once

#include <string>

namespace orvane {

// The directory of the running program file with a trailing '/', computed once and cached.
const std::string& ProgramDirectory();

}  // namespace orvane
