// CDivideCurvesDialog: the division combo above OK and Cancel.
#include "divide_curves_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "dialog_buttons.h"
#include "local_text.h"

namespace orvane {

// The steps are ordered: adding the first item selects it and would overwrite the edit text, so
// the text is set last. The length limit is already in force then, and a text such as "123" is
// shown as "12".
QComboBox* MakeDivisionCombo(const std::string& text, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("divisionNumber"));
    combo->setEditable(true);
    // Without this, pressing Enter would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (int n = 2; n <= 10; ++n)
        combo->addItem(QString::number(n));
    combo->lineEdit()->setMaxLength(2);
    combo->setEditText(QString::fromStdString(text));
    return combo;
}

CDivideCurvesDialog::CDivideCurvesDialog(CDivideCurvesRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Divide curves...", "細分曲線..."));
    m_division = MakeDivisionCombo(request.m_divisionText, this);
    auto* form = new QFormLayout;
    form->addRow(LocalText("Division no.:", "分割數："), m_division);
    LayOutWithOkCancel(*this, form);
}

// The text is stored unchecked, so an empty field or "ab" also closes with OK.
void CDivideCurvesDialog::accept() {
    m_request.m_divisionText = m_division->currentText().toStdString();
    QDialog::accept();
}

// The request must be a CDivideCurvesRequest, because the cast does not check it.
int CDivideCurvesDialog::Run(CDialogRequest& request, QWidget* parent) {
    CDivideCurvesDialog dialog(static_cast<CDivideCurvesRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
