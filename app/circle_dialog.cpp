// CCircleDialog and the controls it shares with the polygon dialog.
#include "circle_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <limits>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"

namespace orvane {

// Makes each entry that is not above count the current one as it is added, so the last such entry
// stays selected. When count is below them all, the combo keeps its first entry, which Qt selects
// on adding to an empty combo.
QComboBox* MakeShapeCountCombo(int count, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    for (int n : kShapeCounts) {
        // The number also goes in as item data, which accept reads back without parsing the label.
        combo->addItem(QString::number(n), n);
        if (n <= count)
            combo->setCurrentIndex(combo->count() - 1);
    }
    return combo;
}

// Returning one button is enough: the two exclude each other because they share the group box as
// parent, so an unchecked "Vertex" means "Flat".
QRadioButton* AddAcrossChoice(QFormLayout* form, bool acrossVertex, QWidget* parent) {
    auto* group = new QGroupBox(LocalText("Across", "跨越"), parent);
    auto* vertex = new QRadioButton(LocalText("Vertex", "頂點"), group);
    auto* flat = new QRadioButton(LocalText("Flat", "平邊"), group);
    vertex->setObjectName(QStringLiteral("vertex"));
    flat->setObjectName(QStringLiteral("flat"));
    (acrossVertex ? vertex : flat)->setChecked(true);
    auto* row = new QHBoxLayout(group);
    row->addWidget(vertex);
    row->addWidget(flat);
    form->addRow(group);
    return vertex;
}

CCircleDialog::CCircleDialog(CCircleRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Making a circle...", "正在繪製圓..."));
    auto* form = new QFormLayout;
    m_count = MakeShapeCountCombo(request.m_count, this);
    m_count->setObjectName(QStringLiteral("count"));
    form->addRow(LocalText("No. of CV's:", "控制點數："), m_count);
    m_vertex = AddAcrossChoice(form, request.m_acrossVertex, this);
    m_size = new QLineEdit(NumberText(request.m_size), this);
    m_size->setObjectName(QStringLiteral("size"));
    m_sizeKind = new QComboBox(this);
    m_sizeKind->setObjectName(QStringLiteral("sizeKind"));
    // The order matters: index 0 means diameter and index 1 radius, both in setCurrentIndex below
    // and in accept.
    m_sizeKind->addItem(LocalText("Diameter", "直徑"));
    m_sizeKind->addItem(LocalText("Radius", "半徑"));
    m_sizeKind->setCurrentIndex(request.m_diameter ? 0 : 1);
    // The size field takes the label column of the row, with its kind beside it in place of a
    // fixed caption.
    form->addRow(m_size, m_sizeKind);
    LayOutWithOkCancel(*this, form);
}

// The size is the only free text here, so it is the only value checked; the other controls can
// only hold offered choices. Nothing is stored until it passes.
void CCircleDialog::accept() {
    const std::optional<double> size = NumberOrWarn(
        this, m_size, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    if (!size)
        return;
    m_request.m_count = m_count->currentData().toInt();
    m_request.m_acrossVertex = m_vertex->isChecked();
    m_request.m_size = *size;
    m_request.m_diameter = m_sizeKind->currentIndex() == 0;
    QDialog::accept();
}

// The request must really be a CCircleRequest, as the cast does not check. Closing the window by
// Escape or its title bar gives Rejected and so counts as Cancel.
int CCircleDialog::Run(CDialogRequest& request, QWidget* parent) {
    CCircleDialog dialog(static_cast<CCircleRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
