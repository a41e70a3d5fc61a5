// CGridSettingsDialog: two radio buttons, the spacing field, OK and Cancel.
#include "grid_settings_dialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include "dialog_buttons.h"
#include "local_text.h"

namespace orvane {

CGridSettingsDialog::CGridSettingsDialog(CGridSettingsRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Grid settings...", "格點設定..."));
    // Both radio buttons have the dialog as parent, which is what makes them exclude each other;
    // no button group is needed.
    m_spacingChoice = new QRadioButton(LocalText("Grid spacing", "格點間距"), this);
    m_spacingChoice->setObjectName(QStringLiteral("control155"));
    m_noGrid = new QRadioButton(LocalText("No grid", "無格點"), this);
    m_noGrid->setObjectName(QStringLiteral("control156"));
    // Seven significant digits hide the float's rounding: 0.1f becomes "0.1", where more digits
    // would show 0.100000001.
    m_spacing =
        new QLineEdit(QString::number(static_cast<double>(request.m_spacing), 'g', 7), this);
    m_spacing->setObjectName(QStringLiteral("control128"));
    (request.m_gridOn ? m_spacingChoice : m_noGrid)->setChecked(true);

    auto* grid = new QGridLayout;
    grid->addWidget(m_spacingChoice, 0, 0);
    grid->addWidget(m_spacing, 0, 1);
    grid->addWidget(m_noGrid, 1, 0);
    LayOutWithOkCancel(*this, grid);
}

// The spacing is checked and stored even when "No grid" is chosen, so a bad number blocks OK in
// that case too.
void CGridSettingsDialog::accept() {
    bool isNumber = false;
    const double spacing = m_spacing->text().trimmed().toDouble(&isNumber);
    // The test runs on the float, the same value that is stored below, so rounding can't carry it
    // past a limit afterwards.
    if (!isNumber || !ValidGridSpacing(static_cast<float>(spacing))) {
        QMessageBox::warning(
            this, windowTitle(),
            LocalText("Enter a number between 0.01 and 100.", "請輸入 0.01 到 100 之間的數字。"));
        // Focus and selection let the next keystroke replace the rejected text.
        m_spacing->setFocus();
        m_spacing->selectAll();
        return;
    }
    m_request.m_spacing = static_cast<float>(spacing);
    m_request.m_gridOn = m_spacingChoice->isChecked();
    QDialog::accept();
}

// The request must be a CGridSettingsRequest, as the cast is unchecked.
int CGridSettingsDialog::Run(CDialogRequest& request, QWidget* parent) {
    CGridSettingsDialog dialog(static_cast<CGridSettingsRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
