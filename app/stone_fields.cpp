// CStoneFields: the cut list and the holding controls of the stone dialogs.
#include "stone_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>

#include "local_text.h"
#include "number_text.h"

namespace orvane {
namespace {

// Adds a shared block of stone controls to a dialog's form and reads it back on demand. The
// widgets are children of the dialog, which deletes them; CStoneFields keeps plain pointers and a
// reference, so it must not be used after the dialog is gone. The constructor selects the rows
// matching the given values, and Read() returns the edited ones through its reference parameters.
constexpr int kProngChoices[] = {0, 2, 3, 4, 6};

QLineEdit* NumberField(QDialog& dialog, const char* name, double value) {
    auto* field = new QLineEdit(NumberText(value), &dialog);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

}  // namespace

CStoneFields::CStoneFields(QDialog& dialog, QFormLayout& form, int cutButton,
                           const StoneSetting& setting)
    : m_dialog(dialog) {
    m_cut = new QComboBox(&dialog);
    m_cut->setObjectName(QStringLiteral("cut"));
    for (const JewelCut& cut : kJewelCuts) {
        // The button id travels as item data, so Read() does not depend on the order of
        // kJewelCuts. The row just added is selected on a match; without one, the first row stays
        // current.
        m_cut->addItem(LocalText(cut.english, cut.chinese), cut.buttonId);
        if (cut.buttonId == cutButton)
            m_cut->setCurrentIndex(m_cut->count() - 1);
    }
    m_depth = NumberField(dialog, "depth", setting.depth);
    m_seat = new QCheckBox(LocalText("Cut a seat", "切出石座"), &dialog);
    m_seat->setObjectName(QStringLiteral("seat"));
    m_seat->setChecked(setting.options.seat);
    m_clearance = NumberField(dialog, "clearance", setting.options.clearance);
    m_prongs = new QComboBox(&dialog);
    m_prongs->setObjectName(QStringLiteral("prongs"));
    for (int n : kProngChoices) {
        // The count is kept as item data because 0 is shown as "None" and has no number to parse.
        // A count of 4 selects the fourth row; one that is not offered, such as 5, leaves "None"
        // selected.
        m_prongs->addItem(n == 0 ? LocalText("None", "無") : QString::number(n), n);
        if (n == setting.options.prongs)
            m_prongs->setCurrentIndex(m_prongs->count() - 1);
    }
    m_prongDiameter = NumberField(dialog, "prongDiameter", setting.options.prongDiameter);
    m_tapered = new QCheckBox(LocalText("Tapered pins", "錐形爪"), &dialog);
    m_tapered->setObjectName(QStringLiteral("tapered"));
    m_tapered->setChecked(setting.options.tapered);
    form.addRow(LocalText("Stone:", "寶石："), m_cut);
    form.addRow(LocalText("Depth below surface (mm):", "低於曲面深度（公釐）："), m_depth);
    form.addRow(QString(), m_seat);
    form.addRow(LocalText("Clearance (mm):", "間隙（公釐）："), m_clearance);
    form.addRow(LocalText("Prongs:", "爪數："), m_prongs);
    form.addRow(LocalText("Prong diameter (mm):", "爪直徑（公釐）："), m_prongDiameter);
    form.addRow(QString(), m_tapered);
}

// Checks the three typed numbers before the first store, so a false return leaves cutButton and
// setting as they were. It stops at the first bad field, giving one warning at a time.
bool CStoneFields::Read(int& cutButton, StoneSetting& setting) const {
    // The depth may be negative, down to -50.
    const std::optional<double> depth = NumberOrWarn(&m_dialog, m_depth, -50.0, 50.0);
    if (!depth)
        return false;
    const std::optional<double> clearance = NumberOrWarn(&m_dialog, m_clearance, 0.0, 1.0);
    if (!clearance)
        return false;
    // Checked even when "None" is chosen for the prongs, so the stored diameter stays in range
    // either way.
    const std::optional<double> diameter = NumberOrWarn(&m_dialog, m_prongDiameter, 0.05, 50.0);
    if (!diameter)
        return false;
    cutButton = m_cut->currentData().toInt();
    setting.depth = *depth;
    setting.options.seat = m_seat->isChecked();
    setting.options.clearance = *clearance;
    setting.options.prongs = m_prongs->currentData().toInt();
    setting.options.prongDiameter = *diameter;
    setting.options.tapered = m_tapered->isChecked();
    return true;
}

}  // namespace orvane
