// CLineDialog: "Making a straight line...", the angle of the new line at the horizon.
#pragma once

#include <QDialog>

#include "interaction/commands/curve_creation_dialogs.h"

class QComboBox;

namespace orvane {

// The editable combo "Deg. at horizon:" (0 to 150 degrees offered, any number typed) with OK
// and Cancel. OK stores the angle; text that is not a number keeps the dialog open.
class CLineDialog : public QDialog {
public:
    CLineDialog(CLineRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CLineRequest& m_request;
    QComboBox* m_degrees = nullptr;
};

}  // namespace orvane
