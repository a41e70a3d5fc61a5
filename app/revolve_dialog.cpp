// CRevolveDialog: angle, full revolution, number, axis and direction above OK and Cancel.
#include "revolve_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "local_text.h"
#include "number_text.h"

namespace orvane {

// Builds the form from the request, and writes the controls back to the same request only when OK
// is pressed with a readable angle. Run is the entry: it makes the dialog on the stack, shows it
// modally and turns the outcome into kDialogOk or kDialogCancel. The request is held by reference,
// so it must outlive the dialog, and Cancel leaves it as it was.
CRevolveDialog::CRevolveDialog(CRevolveRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Revolve", "旋轉"));
    auto* form = new QFormLayout;
    m_degrees = new QComboBox(this);
    m_degrees->setObjectName(QStringLiteral("degrees"));
    m_degrees->setEditable(true);
    m_degrees->setInsertPolicy(QComboBox::NoInsert);
    for (int d : {15, 30, 45, 60, 90, 120, 180})
        m_degrees->addItem(QString::number(d));
    // Set after the items are added, because the first item added to an empty combo box becomes
    // current and would put 15 in the edit field.
    m_degrees->setEditText(NumberText(request.m_degrees));
    form->addRow(LocalText("Degree ", "角度 "), m_degrees);
    m_full = new QCheckBox(LocalText(" Full Revolution", " 完整一圈"), this);
    m_full->setObjectName(QStringLiteral("fullRevolution"));
    m_full->setChecked(request.m_fullRevolution);
    form->addRow(m_full);
    m_number = new QComboBox(this);
    m_number->setObjectName(QStringLiteral("number"));
    for (int n = 2; n <= 8; ++n)
        m_number->addItem(QString::number(n), n);
    // The list starts at 2, so index is number minus 2: a request of 5 selects index 3, and 12 is
    // clamped to 8, index 6.
    m_number->setCurrentIndex(std::clamp(request.m_number, 2, 8) - 2);
    form->addRow(LocalText("Number ", "數目 "), m_number);

    auto* axis = new QGroupBox(this);
    auto* axisRow = new QHBoxLayout(axis);
    // The array index is the stored axis value, while the loop below sets the display order,
    // vertical first.
    m_axes[1] = new QRadioButton(LocalText(" Vertical", " 垂直"), axis);
    m_axes[0] = new QRadioButton(LocalText(" Horizonal", " 水平"), axis);
    m_axes[2] = new QRadioButton(LocalText(" In / Out", " 內 / 外"), axis);
    const char* axisNames[3] = {"horizontal", "vertical", "inOut"};
    for (int c : {1, 0, 2}) {
        m_axes[c]->setObjectName(QString::fromLatin1(axisNames[c]));
        axisRow->addWidget(m_axes[c]);
    }
    m_axes[std::clamp(request.m_axis, 0, 2)]->setChecked(true);
    form->addRow(axis);

    // Radio buttons exclude each other within one parent, so a second group box keeps direction
    // independent of axis.
    auto* direction = new QGroupBox(this);
    auto* directionRow = new QHBoxLayout(direction);
    auto* anticlockwise = new QRadioButton(LocalText(" Anticlockwise", " 逆時針"), direction);
    m_clockwise = new QRadioButton(LocalText(" Clockwise", " 順時針"), direction);
    anticlockwise->setObjectName(QStringLiteral("anticlockwise"));
    m_clockwise->setObjectName(QStringLiteral("clockwise"));
    directionRow->addWidget(anticlockwise);
    directionRow->addWidget(m_clockwise);
    (request.m_direction < 0 ? m_clockwise : anticlockwise)->setChecked(true);
    form->addRow(direction);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so this connection reaches the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CRevolveDialog::accept() {
    // The limits span the finite doubles, so the range itself rules out no finite angle.
    const std::optional<double> degrees =
        NumberOrWarn(this, m_degrees->lineEdit(), -std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::max());
    // Returning before anything is stored keeps the dialog open and the request whole.
    if (!degrees)
        return;
    m_request.m_degrees = *degrees;
    m_request.m_fullRevolution = m_full->isChecked();
    m_request.m_number = m_number->currentData().toInt();
    for (int c = 0; c < 3; ++c)
        if (m_axes[c]->isChecked())
            m_request.m_axis = c;
    // A request direction of 0 shows as anticlockwise and is stored as 1.
    m_request.m_direction = m_clockwise->isChecked() ? -1 : 1;
    QDialog::accept();
}

int CRevolveDialog::Run(CDialogRequest& request, QWidget* parent) {
    // The cast is unchecked: the caller must pass a CRevolveRequest.
    CRevolveDialog dialog(static_cast<CRevolveRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
