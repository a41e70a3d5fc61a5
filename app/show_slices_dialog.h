// CShowSlicesDialog: "Show slices...", the file to play, its showing unit and the delay.
#pragma once

#include <QDialog>

#include "interaction/commands/slice_dialogs.h"

class QComboBox;
class QLineEdit;

namespace orvane {

// OK keeps the settings when the delay is a whole number from 0 to 10000 hundredths of a
// second; otherwise a warning keeps the dialog open.
class CShowSlicesDialog : public QDialog {
public:
    CShowSlicesDialog(CShowSlicesRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    void Browse();

    CShowSlicesRequest& m_request;
    QLineEdit* m_file = nullptr;
    QComboBox* m_unit = nullptr;
    QComboBox* m_delay = nullptr;
};

}  // namespace orvane
