// CSurfaceStepDialog: two checked step numbers, the three methods, OK and Cancel.
#include "surface_step_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "local_text.h"

namespace orvane {
namespace {

// Shows two switchable step numbers and a method choice, filled from a request and stored back in
// it on acceptance. Both number fields come from one helper, so they share the same limits. Run
// shows the dialog modally, and a cancelled dialog leaves the request unchanged.
QSpinBox* MakeStepNumber(int value, const char* name) {
    auto* number = new QSpinBox;
    number->setObjectName(QString::fromLatin1(name));
    // The range must come before the value: a new spin box allows 0 to 99, so 150 set first would
    // be cut to 99.
    number->setRange(0, CSurfaceStepRequest::kMaxSteps);
    number->setValue(value);
    return number;
}

}  // namespace

CSurfaceStepDialog::CSurfaceStepDialog(CSurfaceStepRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Surface Step", "曲面步數"));
    m_uStep = new QCheckBox(LocalText("U-Step", "U 步數"));
    m_uStep->setObjectName(QStringLiteral("uStep"));
    m_uStep->setChecked(request.m_uStep);
    m_vStep = new QCheckBox(LocalText("V-Step", "V 步數"));
    m_vStep->setObjectName(QStringLiteral("vStep"));
    m_vStep->setChecked(request.m_vStep);
    m_uNumber = MakeStepNumber(request.m_uNumber, "uNumber");
    m_vNumber = MakeStepNumber(request.m_vNumber, "vNumber");
    auto* grid = new QGridLayout;
    grid->addWidget(m_uStep, 0, 0);
    grid->addWidget(m_uNumber, 0, 1);
    grid->addWidget(m_vStep, 1, 0);
    grid->addWidget(m_vNumber, 1, 1);

    // The first member of each entry is the number that accept later reads back as the checked id.
    static constexpr RadioChoice kMethods[] = {
        {kStepAssign, "Assign", "指定", "assign"},
        {kStepMultiple, "Multiple", "倍增", "multiple"},
        {kStepDivide, "Divide", "等分", "divide"},
    };
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    m_method = AddRadioChoices(*this, *layout, kMethods, request.m_method, kStepAssign);

    AddOkCancelButtons(*this, *layout);
}

// The numbers are stored even when their boxes are unchecked, so whoever reads the request must
// test the flags too.
void CSurfaceStepDialog::accept() {
    m_request.m_uStep = m_uStep->isChecked();
    m_request.m_vStep = m_vStep->isChecked();
    m_request.m_uNumber = m_uNumber->value();
    m_request.m_vNumber = m_vNumber->value();
    m_request.m_method = m_method->checkedId();
    QDialog::accept();
}

int CSurfaceStepDialog::Run(CDialogRequest& request, QWidget* parent) {
    // The cast is unchecked, so request must really be a CSurfaceStepRequest.
    CSurfaceStepDialog dialog(static_cast<CSurfaceStepRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
