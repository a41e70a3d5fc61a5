// CRingBlankDialog: "Ring Blank", the size system and size, the width, thickness and profile.
#pragma once

#include <QDialog>

#include "interaction/commands/ring_trim_dialogs.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

namespace orvane {

// The size is passed on as typed (the command says why it refuses one); the width and the
// thickness must be numbers within their limits or the dialog stays open. The inner diameter of
// the size typed is shown as it is typed.
class CRingBlankDialog : public QDialog {
public:
    CRingBlankDialog(CRingBlankRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    void ShowDiameter();

    CRingBlankRequest& m_request;
    QComboBox* m_system = nullptr;
    QLineEdit* m_size = nullptr;
    QLabel* m_diameter = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_thickness = nullptr;
    QButtonGroup* m_profile = nullptr;
};

}  // namespace orvane
