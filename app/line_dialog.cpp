// CLineDialog: the angle combo above OK and Cancel.
#include "line_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <limits>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"

namespace orvane {

// Asks for the angle of a new line, picked from a list or typed, starting from the value in the
// request. The accept method writes the angle only when the text gives a number; otherwise the
// dialog stays open and the request is untouched. Run maps the outcome to OK or Cancel.
CLineDialog::CLineDialog(CLineRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Making a straight line...", "正在繪製直線..."));
    m_degrees = new QComboBox(this);
    m_degrees->setObjectName(QStringLiteral("degrees"));
    m_degrees->setEditable(true);
    m_degrees->setInsertPolicy(QComboBox::NoInsert);
    for (double d : {0.0, 5.0, 10.0, 15.0, 22.5, 30.0, 45.0, 60.0, 75.0, 90.0, 120.0, 135.0, 150.0})
        m_degrees->addItem(NumberText(d));
    // Set after the items are added, because the first item put into an empty combo becomes
    // current and fills the edit.
    m_degrees->setEditText(NumberText(request.m_degrees));
    auto* form = new QFormLayout;
    form->addRow(LocalText("Deg. at horizon:", "與水平夾角："), m_degrees);
    LayOutWithOkCancel(*this, form);
}

void CLineDialog::accept() {
    // The limits span the whole finite range of double, so angles such as -30 or 400 are within
    // them.
    const std::optional<double> degrees =
        NumberOrWarn(this, m_degrees->lineEdit(), -std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::max());
    if (!degrees)
        return;
    m_request.m_degrees = *degrees;
    QDialog::accept();
}

int CLineDialog::Run(CDialogRequest& request, QWidget* parent) {
    CLineDialog dialog(static_cast<CLineRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
