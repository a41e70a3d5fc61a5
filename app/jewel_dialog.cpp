// CJewelDialog: the eight cuts and New or Edit above OK and Cancel.
#include "jewel_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "local_text.h"

namespace orvane {

// Lets the user pick a jewel cut and New or Edit, and hands the choice back through the request.
// The constructor builds one radio button per entry of kJewelCuts and checks the buttons that
// match the request; accept writes the checked ones back. Both rely on m_cuts and kJewelCuts
// sharing their indexes. The request is held by reference, so it must outlive the dialog.
CJewelDialog::CJewelDialog(CJewelRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Jewel", "寶石"));

    auto* shape = new QGroupBox(LocalText("Shape", "形狀"), this);
    auto* shapeGrid = new QGridLayout(shape);
    constexpr int kRows = 4;
    for (const JewelCut& cut : kJewelCuts) {
        auto* button = new QRadioButton(LocalText(cut.english, cut.chinese), shape);
        button->setObjectName(QStringLiteral("cut%1").arg(cut.buttonId));
        // The size before the push is this button's index. The grid fills down four rows, then
        // moves right: index 5 goes to row 1, column 1.
        const int i = static_cast<int>(m_cuts.size());
        shapeGrid->addWidget(button, i % kRows, i / kRows);
        m_cuts.push_back(button);
    }
    // A kept cut the group does not know falls back to the first button.
    QRadioButton* checked = m_cuts.front();
    for (size_t i = 0; i < m_cuts.size(); ++i) {
        if (kJewelCuts[i].buttonId == request.m_cutButton)
            checked = m_cuts[i];
    }
    checked->setChecked(true);

    // A group box of their own gives these radios a separate parent, so checking one does not
    // uncheck the cut.
    auto* newEdit = new QGroupBox(LocalText("New/Edit", "新增/編輯"), this);
    auto* newEditColumn = new QVBoxLayout(newEdit);
    auto* newButton = new QRadioButton(LocalText("New", "新增"), newEdit);
    newButton->setObjectName(QStringLiteral("new"));
    m_edit = new QRadioButton(LocalText("Edit", "編輯"), newEdit);
    m_edit->setObjectName(QStringLiteral("edit"));
    newEditColumn->addWidget(newButton);
    newEditColumn->addWidget(m_edit);
    newEditColumn->addStretch();
    (request.m_newEdit == CJewelRequest::kEditButton ? m_edit : newButton)->setChecked(true);

    auto* content = new QHBoxLayout;
    content->addWidget(shape);
    content->addWidget(newEdit);
    LayOutWithOkCancel(*this, content);
}

void CJewelDialog::accept() {
    for (size_t i = 0; i < m_cuts.size(); ++i) {
        if (m_cuts[i]->isChecked())
            m_request.m_cutButton = kJewelCuts[i].buttonId;
    }
    m_request.m_newEdit =
        m_edit->isChecked() ? CJewelRequest::kEditButton : CJewelRequest::kNewButton;
    QDialog::accept();
}

// The cast is unchecked, so request must really be a CJewelRequest. Escape or closing the window
// also returns kDialogCancel.
int CJewelDialog::Run(CDialogRequest& request, QWidget* parent) {
    CJewelDialog dialog(static_cast<CJewelRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
