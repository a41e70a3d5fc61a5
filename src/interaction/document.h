// The document: New, Open, Save, Insert and Close on the object list, the File commands'
// dialogs, and the design named on the command line.
#pragma once

#include <string>

namespace orvane {

inline constexpr const char* kDesignFilter = "Orvane Files (*.orv)|*.orv|All Files (*.*)|*.*|";
inline constexpr const char* kDesignSuffix = "orv";

enum class OpenOutcome {
    kOpened,
    kCannotOpen,     // the file could not be read; no message
    kInvalidFormat,  // the magic does not match; "Invalid file format!" in the prompt line
};

// The path the document was last opened from or saved to; empty for a new document.
const std::string& DocumentPath();
// The main window's title: the file's name and the program's, "ring.orv - Orvane", or
// "Untitled - Orvane" for a new document. Shown whenever the path changes.
std::string DocumentTitle();

// New, and closing the document: ResetModel(9999) (the model goes to the backup file first),
// then an undo snapshot. The document becomes untitled.
void NewDocument();
void CloseDocument();

// Reads the design at path. Only kOpened changes the model: ResetModel(9999), the objects read
// appended in file order with the states they were saved with (none for a design without
// objects, which opens as an empty design with its path), an undo snapshot. Records the
// reader had to drop are reported in the prompt line, so a damaged file is never taken for
// complete and saved over unawares.
OpenOutcome OpenDocument(const std::string& path);

// Writes the model to path without ever destroying the previous file (design_file.h,
// ReplaceFileBytes); on success dissolved objects and objects deleted 99 levels deep are
// purged and the document takes the path. On failure a message box says so and the model and
// the old file stay as they were.
bool SaveDocument(const std::string& path);

// Appends the objects of the design at path after the tail, keeping their states, and redraws;
// dropped records are reported as for Open. A file that cannot be read, a bad magic or no
// objects get their prompt and change nothing.
bool InsertDocument(const std::string& path);

// The File commands with their file dialogs (through the toolkit).
void RunNewCommand();
void RunOpenCommand();
void RunSaveCommand();  // Save As when the document is untitled
void RunSaveAsCommand();
void RunInsertCommand();  // the body of the one-shot command

// Start-up: loads the gem library from the program directory, then opens path, or starts a
// new document when path is empty. False when path cannot be opened; the reason is then
// written to standard error and the program should end before its window shows.
bool OpenStartupDocument(const std::string& path);

}  // namespace orvane
