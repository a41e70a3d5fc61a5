// CSurfaceStepDialog: dialog 192, "Surface Step".
#pragma once

#include <QDialog>

#include "interaction/commands/edit_dialogs.h"

class QButtonGroup;
class QCheckBox;
class QSpinBox;

namespace orvane {

// The check boxes "U-Step" and "V-Step", each with its number (0 to 256), and the choice
// "Assign", "Multiple" or "Divide", with OK and Cancel. OK stores them all in the request.
class CSurfaceStepDialog : public QDialog {
public:
    CSurfaceStepDialog(CSurfaceStepRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally on request (a CSurfaceStepRequest); 1 OK, 2 Cancel.
    static int Run(CDialogRequest& request, QWidget* parent);

    // Stores the controls' values in the request, then closes with OK.
    void accept() override;

private:
    CSurfaceStepRequest& m_request;
    QCheckBox* m_uStep = nullptr;
    QCheckBox* m_vStep = nullptr;
    QSpinBox* m_uNumber = nullptr;
    QSpinBox* m_vNumber = nullptr;
    QButtonGroup* m_method = nullptr;
};

}  // namespace orvane
