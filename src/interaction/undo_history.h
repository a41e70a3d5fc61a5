// Starting the undo history of the running program: the ring, its files and the hooks that
// reach it.
#pragma once

#include <string>

namespace orvane {

class CUndoRing;

// Gives Program() an undo ring with its files in StateFolder() (the program directory when
// writable, else the user's state folder) and connects the snapshot, redo-drop, backup, undo
// and redo hooks to it. The ring's files are deleted when the program ends; the backup stays.
void StartUndoHistory();
// The same with the files in folder (ending with '/').
void StartUndoHistory(const std::string& folder);
// The running program's ring, or nullptr before StartUndoHistory.
CUndoRing* UndoRing();

}  // namespace orvane
