// CDivideSurfaceDialog: the division combo, the three directions, OK and Cancel.
#include "divide_surface_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "divide_curves_dialog.h"
#include "local_text.h"

namespace orvane {

// The column is built here rather than by LayOutWithOkCancel, so that the radio buttons can go
// between the form and the OK row.
CDivideSurfaceDialog::CDivideSurfaceDialog(CDivideSurfaceRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Divide Surface...", "細分曲面..."));
    m_division = MakeDivisionCombo(request.m_divisionText, this);
    auto* form = new QFormLayout;
    form->addRow(LocalText("Division no.:", "分割數："), m_division);

    static constexpr RadioChoice kDirections[] = {
        {kDivideBoth, "Divide Both", "兩向細分", "divideBoth"},
        {kDivideUCurve, "Divide U-curve", "細分 U 曲線", "divideUCurve"},
        {kDivideVCurve, "Divide V-curve", "細分 V 曲線", "divideVCurve"},
    };
    // Installed on the dialog before it is filled, so the radio buttons, created without a parent,
    // become the dialog's children as they are added.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The direction constants serve as button ids. A stored value that is none of the three starts
    // as kDivideBoth, so checkedId in accept gives one of them.
    m_directions = AddRadioChoices(*this, *layout, kDirections, request.m_directions, kDivideBoth);

    AddOkCancelButtons(*this, *layout);
}

// Only the direction is sure to be valid here; the division text is passed on as typed.
void CDivideSurfaceDialog::accept() {
    m_request.m_divisionText = m_division->currentText().toStdString();
    m_request.m_directions = m_directions->checkedId();
    QDialog::accept();
}

int CDivideSurfaceDialog::Run(CDialogRequest& request, QWidget* parent) {
    CDivideSurfaceDialog dialog(static_cast<CDivideSurfaceRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
