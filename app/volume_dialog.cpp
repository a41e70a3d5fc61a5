// CVolumeDialog: resolution and density edits, the alloy choice beside the density, OK, Cancel.
#include "volume_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <limits>

#include "dialog_buttons.h"
#include "local_text.h"
#include "manufacturing/material_densities.h"
#include "number_text.h"
#include "shell/resource_ids.h"

namespace orvane {

// Edits an estimate request through two text fields and an alloy list. The constructor shows the
// request's values, picking an alloy overwrites the density text, and typing a density sends the
// list back to its first row. Nothing reaches the request until accept has checked both numbers.
// The request is held by reference, so it must outlive the dialog; Run ensures this by keeping the
// dialog on its own stack.
CVolumeDialog::CVolumeDialog(CVolumeRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Estimate Volume and Mass", "估算體積與質量"));
    m_resolution = new QLineEdit(NumberText(request.m_settings.resolution), this);
    m_resolution->setObjectName(QStringLiteral("control127"));
    m_density = new QLineEdit(NumberText(request.m_settings.density), this);
    m_density->setObjectName(QStringLiteral("control128"));
    m_alloy = new QComboBox(this);
    m_alloy->setObjectName(QStringLiteral("alloy"));
    m_alloy->addItem(LocalText("(as typed)", "(自行輸入)"));
    for (const AlloyDensity& alloy : Alloys()) {
        m_alloy->addItem(QStringLiteral("%1 (%2 g/cm3)")
                             .arg(LocalText(alloy.english, alloy.chinese))
                             .arg(NumberText(alloy.density)));
    }
    const int alloys = static_cast<int>(Alloys().size());
    // Row 0 is the typed entry, so alloy k sits in row k + 1: a stored 2 selects row 3, while -1
    // or an index past the table selects row 0.
    m_alloy->setCurrentIndex(request.m_alloy >= 0 && request.m_alloy < alloys ? request.m_alloy + 1
                                                                              : 0);
    // Both signals come from the user's actions alone, so the handlers can set each other's
    // widget. With textChanged, the setText in ChooseAlloy would at once undo the choice.
    connect(m_alloy, &QComboBox::activated, this, &CVolumeDialog::ChooseAlloy);
    connect(m_density, &QLineEdit::textEdited, this, &CVolumeDialog::DensityTyped);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(LocalText("Resolution", "解析度"), this), 0, 0);
    grid->addWidget(m_resolution, 0, 1);
    grid->addWidget(new QLabel(LocalText("Density", "密度"), this), 1, 0);
    grid->addWidget(m_density, 1, 1);
    grid->addWidget(m_alloy, 1, 2);
    LayOutWithOkCancel(*this, grid);
}

void CVolumeDialog::ChooseAlloy(int index) {
    if (index >= 1 && index <= static_cast<int>(Alloys().size()))
        m_density->setText(NumberText(Alloys()[static_cast<std::size_t>(index - 1)].density));
}

void CVolumeDialog::DensityTyped() {
    // A typed density is the user's own: the choice no longer names it.
    m_alloy->setCurrentIndex(0);
}

void CVolumeDialog::accept() {
    constexpr double kMax = std::numeric_limits<float>::max();
    bool isNumber = false;
    const double resolution = m_resolution->text().trimmed().toDouble(&isNumber);
    // The negated comparison also rejects NaN, and the cast rejects a positive number too small
    // for a float: 1e-60 would be stored as 0.
    if (!isNumber || !(resolution > 0.0) || resolution > kMax ||
        static_cast<float>(resolution) <= 0.0f) {
        QMessageBox::warning(this, windowTitle(), ResourceText(kStrVolumeBadResolution));
        m_resolution->setFocus();
        m_resolution->selectAll();
        return;
    }
    // Returning here leaves the request untouched even when the resolution was good.
    const std::optional<double> density = NumberOrWarn(this, m_density, 0.0, kMax);
    if (!density)
        return;
    m_request.m_settings.resolution = static_cast<float>(resolution);
    m_request.m_settings.density = static_cast<float>(*density);
    // Row 0 is stored as -1, which the constructor turns back into row 0.
    m_request.m_alloy = m_alloy->currentIndex() - 1;
    QDialog::accept();
}

int CVolumeDialog::Run(CDialogRequest& request, QWidget* parent) {
    CVolumeDialog dialog(static_cast<CVolumeRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
