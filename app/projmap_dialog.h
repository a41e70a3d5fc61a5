// CProjMapDialog: "Project Mapping", which meeting point, how points are placed, the direction
// and "Setup" for the direction tool of Deform > ProjMap.
#pragma once

#include <QDialog>

#include "interaction/commands/mapping_dialogs.h"

class QButtonGroup;
class QLineEdit;

namespace orvane {

// Giving an arbitrary-direction edit the focus selects "Arbitrary"; "Setup" selects it and
// closes the dialog with the Setup code.
class CProjMapDialog : public QDialog {
public:
    CProjMapDialog(CProjMapRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls into the request; false (with a warning) when an edit is not a number.
    bool Store();

    CProjMapRequest& m_request;
    QButtonGroup* m_meeting = nullptr;
    QButtonGroup* m_placing = nullptr;
    QButtonGroup* m_direction = nullptr;
    QLineEdit* m_edits[3] = {};
};

}  // namespace orvane
