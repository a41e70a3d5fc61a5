// CBlockDialog: the Block command's settings.
#include "block_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"

namespace orvane {
namespace {

// A group of "Sharp", "Fillet" and "Chamfer" with the button of kind checked; each button's
// group id is its end kind, its object name "control" + its control id (firstControl + kind).
QButtonGroup* AddEndGroup(QVBoxLayout* column, const QString& title, int firstControl,
                          std::int32_t kind, QWidget* parent) {
    // The box is parented at once but placed in the column only at the end; the button group is
    // its child and dies with it.
    auto* box = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    const std::array<std::pair<const char*, const char*>, 3> texts = {
        {{"Sharp", "尖角"}, {"Fillet", "圓角"}, {"Chamfer", "倒角"}}};
    for (int id = 0; id < 3; ++id) {
        auto* button = new QRadioButton(LocalText(texts[id].first, texts[id].second), box);
        // The front end passes 155 and gets control155 to control157; the rear end passes 163 and
        // gets control163 to control165.
        button->setObjectName(QStringLiteral("control%1").arg(firstControl + id));
        group->addButton(button, id);
        row->addWidget(button);
    }
    // A kind outside 0 to 2 has no button, and group->button would return null, so such a value
    // selects kEndSharp. One button therefore starts checked, and checkedId has a real kind to
    // give in accept.
    QAbstractButton* checked = group->button(kind >= 0 && kind <= 2 ? kind : kEndSharp);
    checked->setChecked(true);
    column->addWidget(box);
    return group;
}

}  // namespace

// The request is held by reference and must outlive the dialog. It is read here and written only
// in accept, so Cancel leaves it as it was.
CBlockDialog::CBlockDialog(CBlockRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Creating a Block from curves...", "由曲線建立塊體..."));
    auto* column = new QVBoxLayout;
    auto* form = new QFormLayout;
    m_radius = new QLineEdit(QString::fromStdString(request.m_radiusText), this);
    m_radius->setObjectName(QStringLiteral("control127"));
    m_length = new QLineEdit(QString::fromStdString(request.m_lengthText), this);
    m_length->setObjectName(QStringLiteral("control128"));
    form->addRow(LocalText("Fillet/Chamfer radius:", "圓角/倒角半徑："), m_radius);
    form->addRow(LocalText("Extending length:", "延伸長度："), m_length);
    column->addLayout(form);
    m_front = AddEndGroup(column, LocalText("Front end", "前端"), 155, request.m_frontEnd, this);
    m_rear = AddEndGroup(column, LocalText("Rear end", "後端"), 163, request.m_rearEnd, this);
    LayOutWithOkCancel(*this, column);
}

// Overrides the slot behind OK. Returning before QDialog::accept leaves the dialog open with the
// typed texts still in place.
void CBlockDialog::accept() {
    // The lower bound is minus the maximum, since numeric_limits<float>::min() is the smallest
    // positive normal value and would shut out zero and negative numbers.
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    const std::optional<double> radius = NumberOrWarn(this, m_radius, -kFloatMax, kFloatMax);
    if (!radius)
        return;
    // The length is read before anything is stored, so a good radius followed by a bad length
    // changes nothing in the request.
    const std::optional<double> length = NumberOrWarn(this, m_length, -kFloatMax, kFloatMax);
    if (!length)
        return;
    // The typed text is kept beside the number because the constructor fills the fields from the
    // text, which brings the user's own spelling back, such as "1.50" rather than "1.5".
    m_request.m_radiusText = m_radius->text().toStdString();
    m_request.m_lengthText = m_length->text().toStdString();
    m_request.m_radius = *radius;
    m_request.m_length = *length;
    m_request.m_frontEnd = m_front->checkedId();
    m_request.m_rearEnd = m_rear->checkedId();
    QDialog::accept();
}

// The cast is unchecked, so the caller must pass a CBlockRequest; the dialog table ensures this by
// pairing this function with that request's id.
int CBlockDialog::Run(CDialogRequest& request, QWidget* parent) {
    CBlockDialog dialog(static_cast<CBlockRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
