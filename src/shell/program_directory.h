// The folder the program reads its shipped data from: beside the executable in the build,
// share/orvane/ beside bin/ when installed.
#pragma once

#include <string>

namespace orvane {

// The data folder for a program in executableFolder: executableFolder/installedData when that
// folder exists (an installed program: bin/ and share/orvane/), else executableFolder (the
// build, where the data lies beside the programs). Ends with '/'.
std::string ChooseDataFolder(const std::string& executableFolder, const std::string& installedData);

// ChooseDataFolder for the running executable (/proc/self/exe, else the working folder) and
// the installed layout of this build, computed once and cached. Ends with '/'.
const std::string& ProgramDirectory();

// True when ProgramDirectory() is the installed data folder rather than the executable's own
// folder; an installed program keeps the files it writes out of it.
bool ProgramDirectoryIsInstalled();

}  // namespace orvane
