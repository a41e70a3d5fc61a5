// CRingBlankDialog: the form, the live inner diameter and the checks on OK.
#include "ring_blank_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"

namespace orvane {

// Shows a modal form bound to a CRingBlankRequest. The constructor fills the controls from the
// request, and accept() writes them back once the width and the thickness have passed their range
// checks. Edits to the size or the system run ShowDiameter(), which refreshes a label and leaves
// the request alone. The dialog holds the request by reference, so it must outlive the dialog, and
// Cancel leaves its values as they were.
CRingBlankDialog::CRingBlankDialog(CRingBlankRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Ring Blank", "戒指胚"));
    auto* form = new QFormLayout;
    m_system = new QComboBox(this);
    m_system->setObjectName(QStringLiteral("system"));
    // Rows are added in enum order, so a row's index is its RingSizeSystem value. The constructor,
    // ShowDiameter() and accept() cast between the two, and sorting or inserting rows would break
    // them.
    for (int k = 0; k < kRingSizeSystems; ++k)
        m_system->addItem(QString::fromUtf8(RingSystemName(static_cast<RingSizeSystem>(k))));
    m_system->setCurrentIndex(static_cast<int>(request.m_system));
    form->addRow(LocalText("Size system:", "尺寸系統："), m_system);
    m_size = new QLineEdit(QString::fromStdString(request.m_size), this);
    m_size->setObjectName(QStringLiteral("size"));
    form->addRow(LocalText("Ring size:", "戒圍："), m_size);
    m_diameter = new QLabel(this);
    m_diameter->setObjectName(QStringLiteral("diameter"));
    form->addRow(LocalText("Inner diameter:", "內徑："), m_diameter);
    m_width = new QLineEdit(NumberText(request.m_width), this);
    m_width->setObjectName(QStringLiteral("width"));
    form->addRow(LocalText("Width (mm):", "寬度 (mm)："), m_width);
    m_thickness = new QLineEdit(NumberText(request.m_thickness), this);
    m_thickness->setObjectName(QStringLiteral("thickness"));
    form->addRow(LocalText("Thickness (mm):", "厚度 (mm)："), m_thickness);

    static constexpr RadioChoice kProfiles[] = {
        {static_cast<int>(RingProfile::kFlat), "Flat", "平面", "flat"},
        {static_cast<int>(RingProfile::kComfortFit), "Comfort fit", "舒適內弧", "comfortFit"},
        {static_cast<int>(RingProfile::kDShaped), "D-shaped", "D 形", "dShaped"},
    };
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The button ids are RingProfile values, which lets accept() cast checkedId() straight back.
    m_profile = AddRadioChoices(*this, *layout, kProfiles, static_cast<int>(request.m_profile),
                                static_cast<int>(RingProfile::kComfortFit));
    AddOkCancelButtons(*this, *layout);
    // Connected after the controls have their first values; the direct call below then gives the
    // label its first text.
    connect(m_size, &QLineEdit::textChanged, this, [this] { ShowDiameter(); });
    connect(m_system, &QComboBox::currentIndexChanged, this, [this] { ShowDiameter(); });
    ShowDiameter();
}

void CRingBlankDialog::ShowDiameter() {
    const auto system = static_cast<RingSizeSystem>(m_system->currentIndex());
    const std::optional<double> size = ParseRingSize(system, m_size->text().toStdString());
    // The empty result is tested first, so *size is read only when the text parsed. Text that does
    // not parse and a size the check refuses both show "-".
    if (!size || CheckRingSize(system, *size) != RingSizeProblem::kNone) {
        m_diameter->setText(QStringLiteral("-"));
        return;
    }
    m_diameter->setText(QString::number(RingInnerDiameter(system, *size), 'f', 2) +
                        QStringLiteral(" mm"));
}

void CRingBlankDialog::accept() {
    // Both numbers are checked before the first store, so a refused thickness does not leave a new
    // width behind in the request.
    const std::optional<double> width = NumberOrWarn(this, m_width, kMinRingWidth, kMaxRingWidth);
    if (!width)
        return;
    const std::optional<double> thickness =
        NumberOrWarn(this, m_thickness, kMinRingThickness, kMaxRingThickness);
    if (!thickness)
        return;
    m_request.m_system = static_cast<RingSizeSystem>(m_system->currentIndex());
    m_request.m_size = m_size->text().toStdString();
    m_request.m_width = *width;
    m_request.m_thickness = *thickness;
    m_request.m_profile = static_cast<RingProfile>(m_profile->checkedId());
    QDialog::accept();
}

int CRingBlankDialog::Run(CDialogRequest& request, QWidget* parent) {
    // The cast is unchecked: request must really be a CRingBlankRequest.
    CRingBlankDialog dialog(static_cast<CRingBlankRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
