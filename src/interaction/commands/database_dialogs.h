// The requests of File > Database: the browser (dialog 173) and its entry actions (dialog 162).
#pragma once

#include "database/database_browser.h"
#include "shell/toolkit.h"

namespace orvane {

// "Orvane Database": the grid of thumbnails with its vertical scroll bar, buttons "Go to top
// level..." (175), "Go up one level..." (176) and "Cancel" (2). The dialog opens the browser on
// folders at its window size and forwards its size, scroll bar and mouse to it; choosing a
// design closes it with OK. The browser asks its entry actions through askAction.
struct CDatabaseRequest : CDialogRequest {
    static constexpr int kDialogId = 173;
    static constexpr int kGoToTop = 175;
    static constexpr int kGoUp = 176;
    CDatabaseRequest(CDatabaseBrowser& browser, CatalogueFolders folders)
        : CDialogRequest(kDialogId), m_browser(browser), m_folders(std::move(folders)) {}
    CDatabaseBrowser& m_browser;
    CatalogueFolders m_folders;
    CDatabaseBrowser::ActionAsker m_askAction;
};

// The entry actions: "Append" (175), "Insert" (176), "Delete" (177), "Select" (178); each button
// ends the dialog with its id, Cancel with 2.
struct CDatabaseActionRequest : CDialogRequest {
    static constexpr int kDialogId = 162;
    CDatabaseActionRequest() : CDialogRequest(kDialogId) {}
};

// The entry actions dialog through the toolkit: its code.
int AskDatabaseAction();

// The catalogue of the running program: the program folder, and the state folder for rewritten
// indexes when the program folder may not be written.
CatalogueFolders ProgramCatalogueFolders();

// File > Database on folders: the browser, then the chosen design inserted as File > Insert
// inserts (61264 when it cannot be opened, 61247 when it holds no object).
void RunDatabaseCommandOn(const CatalogueFolders& folders);

}  // namespace orvane
