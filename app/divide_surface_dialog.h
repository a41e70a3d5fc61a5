// CDivideSurfaceDialog: dialog 191, "Divide Surface...".
#pragma once

#include <QDialog>

#include "interaction/commands/edit_dialogs.h"

class QButtonGroup;
class QComboBox;

namespace orvane {

// The combo "Division no.:" and the choice "Divide Both", "Divide U-curve" or "Divide V-curve",
// with OK and Cancel. OK stores the text and the choice in the request.
class CDivideSurfaceDialog : public QDialog {
public:
    CDivideSurfaceDialog(CDivideSurfaceRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally on request (a CDivideSurfaceRequest); 1 OK, 2 Cancel.
    static int Run(CDialogRequest& request, QWidget* parent);

    // Stores the controls' values in the request, then closes with OK.
    void accept() override;

private:
    CDivideSurfaceRequest& m_request;
    QComboBox* m_division = nullptr;
    QButtonGroup* m_directions = nullptr;
};

}  // namespace orvane
