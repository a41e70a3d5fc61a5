// CRevolveDialog: "Revolve", the angle, count, axis and direction of a step rotation.
#pragma once

#include <QDialog>

#include "interaction/commands/curve_creation_dialogs.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace orvane {

// "Degree " (15 to 180 offered, any number typed), " Full Revolution", "Number " (2 to 8), the
// axis " Vertical", " Horizonal" or " In / Out" and " Anticlockwise" or " Clockwise"; OK
// stores them all, an angle that is not a number keeps the dialog open.
class CRevolveDialog : public QDialog {
public:
    CRevolveDialog(CRevolveRequest& request, QWidget* parent = nullptr);
    static int Run(CDialogRequest& request, QWidget* parent);
    void accept() override;

private:
    CRevolveRequest& m_request;
    QComboBox* m_degrees = nullptr;
    QCheckBox* m_full = nullptr;
    QComboBox* m_number = nullptr;
    QRadioButton* m_axes[3] = {};  // by screen direction: horizontal, vertical, in / out
    QRadioButton* m_clockwise = nullptr;
};

}  // namespace orvane
