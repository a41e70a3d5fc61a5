// CTextDialog: the text edit, "Set font...", OK and Cancel.
#include "text_dialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "local_text.h"

namespace orvane {

// Edits the text of a request in a single line, with a font choice on the side. The typed text
// stays in the line edit until accept copies it to the request, so Cancel drops it.
CTextDialog::CTextDialog(CTextRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Text", "文字"));
    m_text = new QLineEdit(QString::fromStdString(request.m_text), this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    QDialogButtonBox* buttons = AddOkCancelButtons(*this, *layout);
    // The action role neither accepts nor rejects, so the dialog stays open after the font choice.
    QPushButton* font =
        buttons->addButton(LocalText("Set font...", "設定字型..."), QDialogButtonBox::ActionRole);
    font->setObjectName(QStringLiteral("setFont"));
    connect(font, &QPushButton::clicked, this, [this] { ChooseTextFont(m_request); });
}

void CTextDialog::accept() {
    // Converts to UTF-8, matching fromStdString in the constructor; an empty line is stored too.
    m_request.m_text = m_text->text().toStdString();
    QDialog::accept();
}

int CTextDialog::Run(CDialogRequest& request, QWidget* parent) {
    CTextDialog dialog(static_cast<CTextRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
