// The document's file operations. The document holds no model of its own: it reads into and
// writes from the program's object list, and remembers only the path of its file.
#include "interaction/document.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "interaction/program.h"
#include "model/design_file.h"
#include "model/gem_library_loader.h"
#include "model/object_list.h"
#include "shell/program_directory.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/shell_services.h"
#include "shell/toolkit.h"

namespace orvane {
namespace {

std::string& CurrentPath() {
    return Program().m_documentPath;
}

FileDialogRequest DesignDialog(FileDialogKind kind, const std::string& title) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = kDesignFilter;
    request.defaultSuffix = kDesignSuffix;
    return request;
}

// What the Save As dialog offers: the document's own path, or its name when the path is
// longer than the dialog takes.
std::string OfferedName(const std::string& path) {
    if (path.size() <= 255)
        return path;
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() > 255)
        name.resize(255);
    return name;
}

// The path, and the title bar with the file's name, as the document framework shows them.
void SetDocumentPath(const std::string& path) {
    CurrentPath() = path;
    Toolkit().SetWindowTitle(DocumentTitle());
}

void ReportDroppedRecords(const CObjectChain& chain) {
    if (chain.m_droppedRecords <= 0)
        return;
    char text[256];
    std::snprintf(text, sizeof text, LoadResourceString(kStrDamagedFile), chain.m_droppedRecords);
    ShowPrompt(text);
}

}  // namespace

const std::string& DocumentPath() {
    return CurrentPath();
}

std::string DocumentTitle() {
    const std::string& path = CurrentPath();
    const std::string name =
        path.empty() ? LoadResourceString(kStrUntitled) : path.substr(path.find_last_of('/') + 1);
    return name + " - " + LoadResourceString(kStrAppTitle);
}

void NewDocument() {
    ResetModel(9999);
    WriteSnapshot();
    SetDocumentPath("");
    RedrawAll();
}

void CloseDocument() {
    NewDocument();
}

OpenOutcome OpenDocument(const std::string& path) {
    CObjectChain chain;
    const DesignFileRead read = ReadDesignFile(path, chain);
    if (!read.opened)
        return OpenOutcome::kCannotOpen;
    if (read.count < 0) {
        ShowPromptId(kStrInvalidFileFormat);
        return OpenOutcome::kInvalidFormat;
    }
    // A design without objects (an empty model saved) opens as an empty design with its path:
    // a file the program wrote must open again.
    ResetModel(9999);
    ObjectList().AppendChain(chain.ReleaseChain());
    WriteSnapshot();
    SetDocumentPath(path);
    RedrawAll();
    ReportDroppedRecords(chain);
    return OpenOutcome::kOpened;
}

bool SaveDocument(const std::string& path) {
    CBusyScope busy;
    // What ResetModel(-99) purges has a negative state and is never written, so the file is
    // the same whether the purge comes first or after; after, a failed save changes nothing.
    if (const FileWriteResult saved = WriteDesignFile(path, ObjectList().First()); !saved) {
        Toolkit().MessageBox(
            std::string(LoadResourceString(kStrCannotWrite)) + "\n" + path + "\n" + saved.error,
            LoadResourceString(kStrAppTitle));
        return false;
    }
    ResetModel(-99);
    SetDocumentPath(path);
    return true;
}

bool InsertDocument(const std::string& path) {
    CBusyScope busy;
    CObjectChain chain;
    const DesignFileRead read = ReadDesignFile(path, chain);
    if (!read.opened) {
        ShowPromptId(kStrCannotOpenInsert);
        return false;
    }
    if (read.count <= 0) {
        ShowPromptId(kStrInvalidInsertFile);
        return false;
    }
    ObjectList().AppendChain(chain.ReleaseChain());
    RedrawAll();
    ReportDroppedRecords(chain);
    return true;
}

void RunNewCommand() {
    NewDocument();
}

void RunOpenCommand() {
    const std::optional<std::string> path =
        Toolkit().RunFileDialog(DesignDialog(FileDialogKind::Open, ""));
    if (path)
        OpenDocument(*path);
}

void RunSaveCommand() {
    if (CurrentPath().empty())
        RunSaveAsCommand();
    else
        SaveDocument(CurrentPath());
}

void RunSaveAsCommand() {
    FileDialogRequest request = DesignDialog(FileDialogKind::Save, "");
    request.defaultName = OfferedName(CurrentPath());
    const std::optional<std::string> path = Toolkit().RunFileDialog(request);
    if (path)
        SaveDocument(*path);
}

void RunInsertCommand() {
    const std::optional<std::string> path =
        Toolkit().RunFileDialog(DesignDialog(FileDialogKind::Open, "Insert"));
    if (path)
        InsertDocument(*path);
}

bool OpenStartupDocument(const std::string& path) {
    LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
    if (path.empty()) {
        NewDocument();
        return true;
    }
    errno = 0;
    const OpenOutcome outcome = OpenDocument(path);
    if (outcome == OpenOutcome::kOpened)
        return true;
    std::string reason;
    switch (outcome) {
        case OpenOutcome::kCannotOpen:
            reason = errno != 0 ? std::strerror(errno) : "not a readable file";
            break;
        case OpenOutcome::kInvalidFormat:
            reason = "not a design file (invalid file format)";
            break;
        case OpenOutcome::kOpened:
            break;
    }
    std::fprintf(stderr, "orvane: cannot open %s: %s\n", path.c_str(), reason.c_str());
    return false;
}

}  // namespace orvane
