// CDatabaseDialog: "Orvane Database", the catalogue browser's window (dialog 173), and
// CDatabaseActionDialog, the entry actions (dialog 162). The browser in the core decides; the
// dialog shows its picture and hands it the window's size, scroll bar and mouse.
#pragma once

#include <QDialog>

#include "interaction/commands/database_dialogs.h"

class QPushButton;
class QScrollBar;

namespace orvane {

class CThumbnailGrid;

// Resizable: every resize lays the grid out again. Choosing a design ends it with OK (1).
class CDatabaseDialog : public QDialog {
public:
    CDatabaseDialog(CDatabaseRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place();
    void ShowBrowser();
    void OnScrollAction(int action);
    void Released(int x, int y);

    CDatabaseRequest& m_request;
    CThumbnailGrid* m_grid = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    QPushButton* m_buttons[3] = {};
};

// Four action buttons and Cancel; the dialog ends with the pressed button's id.
class CDatabaseActionDialog : public QDialog {
public:
    explicit CDatabaseActionDialog(QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
};

}  // namespace orvane
