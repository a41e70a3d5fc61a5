// CPrintOptionsDialog: the tolerance, thin-wall thickness and parts of a print-ready export.
#pragma once

#include <QDialog>

#include "interaction/commands/print_options_dialogs.h"

class QComboBox;
class QLineEdit;

namespace orvane {

// Two numbers and a choice of parts; OK keeps them when both numbers are 0 or more, otherwise
// a warning keeps the dialog open.
class CPrintOptionsDialog : public QDialog {
public:
    CPrintOptionsDialog(CPrintOptionsRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CPrintOptionsRequest& m_request;
    QLineEdit* m_tolerance = nullptr;
    QLineEdit* m_thinWall = nullptr;
    QComboBox* m_parts = nullptr;
};

}  // namespace orvane
