// Where the program writes the files of a run: the undo snapshots, their counter and the backup.
#pragma once

#include <string>

namespace orvane {

// programDirectory when programDirectoryFirst and the process may create files in it;
// otherwise the per-user state folder "<xdgStateHome>/orvane/" (xdgStateHome used only when
// absolute), by default "<home>/.local/state/orvane/", created when missing. When no folder can
// be had, returns programDirectory (writes then fail and leave gaps in the undo history). Every
// answer ends with '/'.
std::string ChooseStateFolder(const std::string& programDirectory, const std::string& xdgStateHome,
                              const std::string& home, bool programDirectoryFirst = true);

// ChooseStateFolder for the running program: ProgramDirectory(), $XDG_STATE_HOME and the
// user's home folder ($HOME, else the password database). An installed program always uses
// the state folder: its data folder belongs to the package, even when root may write there.
std::string StateFolder();

}  // namespace orvane
