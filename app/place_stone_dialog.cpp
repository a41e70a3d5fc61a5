// CPlaceStoneDialog: size, then the shared stone fields, above OK and Cancel.
#include "place_stone_dialog.h"

#include <QFormLayout>
#include <QLineEdit>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"
#include "stone_fields.h"

namespace orvane {

// Edits a stone's size and setting in a modal dialog. The constructor fills the controls from the
// caller's request, accept checks them and writes the results back, and Run turns the way the
// dialog ended into the caller's code. The request is held by reference, so it must outlive the
// dialog.
CPlaceStoneDialog::CPlaceStoneDialog(CPlaceStoneRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Place stone", "放置寶石"));
    auto* form = new QFormLayout;
    m_size = new QLineEdit(NumberText(request.m_setting.size), this);
    m_size->setObjectName(QStringLiteral("size"));
    form->addRow(LocalText("Size across the girdle (mm):", "腰圍直徑（公釐）："), m_size);
    m_fields = std::make_unique<CStoneFields>(*this, *form, request.m_cutButton, request.m_setting);
    LayOutWithOkCancel(*this, form);
}

// Defined here because the header only forward-declares CStoneFields, and unique_ptr needs the
// complete type to delete it.
CPlaceStoneDialog::~CPlaceStoneDialog() = default;

void CPlaceStoneDialog::accept() {
    const std::optional<double> size = NumberOrWarn(this, m_size, kMinStoneSize, kMaxStoneSize);
    if (!size)
        return;
    // Read works on copies, so when it refuses, the request keeps its old values.
    StoneSetting setting = m_request.m_setting;
    int cut = m_request.m_cutButton;
    if (!m_fields->Read(cut, setting))
        return;
    setting.size = *size;
    m_request.m_setting = setting;
    m_request.m_cutButton = cut;
    QDialog::accept();
}

int CPlaceStoneDialog::Run(CDialogRequest& request, QWidget* parent) {
    CPlaceStoneDialog dialog(static_cast<CPlaceStoneRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
