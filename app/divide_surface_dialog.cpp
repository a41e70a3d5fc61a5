// CDivideSurfaceDialog: the division combo, the three directions, OK and Cancel.
#include "divide_surface_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "divide_curves_dialog.h"
#include "local_text.h"

namespace orvane {

CDivideSurfaceDialog::CDivideSurfaceDialog(CDivideSurfaceRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Divide Surface...", "細分曲面..."));
    m_division = MakeDivisionCombo(request.m_divisionText, this);
    auto* form = new QFormLayout;
    form->addRow(LocalText("Division no.:", "分割數："), m_division);

    struct Choice {
        int id;
        const char* english;
        const char* chinese;
        const char* name;
    };
    const Choice choices[] = {
        {kDivideBoth, "Divide Both", "兩向細分", "divideBoth"},
        {kDivideUCurve, "Divide U-curve", "細分 U 曲線", "divideUCurve"},
        {kDivideVCurve, "Divide V-curve", "細分 V 曲線", "divideVCurve"},
    };
    m_directions = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    for (const Choice& choice : choices) {
        auto* button = new QRadioButton(LocalText(choice.english, choice.chinese));
        button->setObjectName(QString::fromLatin1(choice.name));
        m_directions->addButton(button, choice.id);
        layout->addWidget(button);
    }
    QAbstractButton* chosen = m_directions->button(request.m_directions);
    (chosen ? chosen : m_directions->button(kDivideBoth))->setChecked(true);

    AddOkCancelButtons(*this, *layout);
}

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
