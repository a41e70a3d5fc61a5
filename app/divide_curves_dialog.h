// CDivideCurvesDialog: dialog 190, "Divide curves...", and the division combo it shares with
// "Divide Surface...".
#pragma once

#include <QDialog>
#include <string>

#include "interaction/commands/edit_dialogs.h"

class QComboBox;
class QWidget;

namespace orvane {

// The editable combo "Division no.:" with the choices 2 to 10, showing text, at most two
// characters typed. The core checks what was typed.
QComboBox* MakeDivisionCombo(const std::string& text, QWidget* parent);

// The combo "Division no.:" with OK and Cancel. OK stores the combo's text in the request.
class CDivideCurvesDialog : public QDialog {
public:
    CDivideCurvesDialog(CDivideCurvesRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally on request (a CDivideCurvesRequest); 1 OK, 2 Cancel.
    static int Run(CDialogRequest& request, QWidget* parent);

    // Stores the controls' values in the request, then closes with OK.
    void accept() override;

private:
    CDivideCurvesRequest& m_request;
    QComboBox* m_division = nullptr;
};

}  // namespace orvane
