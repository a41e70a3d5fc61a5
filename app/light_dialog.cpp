// CLightDialog: three colour edits with Browse, the Highlite radios and the closing buttons.
#include "light_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "local_text.h"

namespace orvane {

// Edits a light's colour and highlight in the request and closes with the code of the button
// pressed. ShowRequest copies the request into the controls and StoreControls copies them back;
// Browse runs both, around the colour chooser. Run shows the dialog and turns any result but
// Create, Edit and "<-" into Cancel. The request is held by reference and must outlive the dialog.
CLightDialog::CLightDialog(CLightRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(QStringLiteral("LIGHT"));
    auto* colour = new QGroupBox(LocalText("Light color", "光源顏色"), this);
    auto* form = new QFormLayout(colour);
    const char* names[3][2] = {{"Red", "紅"}, {"Green", "綠"}, {"Blue", "藍"}};
    const char* objectNames[3] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit(colour);
        edit->setObjectName(QString::fromLatin1(objectNames[i]));
        edit->setMaxLength(CLightRequest::kColourEditLength);
        m_colours[static_cast<std::size_t>(i)] = edit;
        form->addRow(LocalText(names[i][0], names[i][1]), edit);
    }
    auto* browse = new QPushButton(LocalText("Browse", "瀏覽"), colour);
    browse->setObjectName(QStringLiteral("browseColour"));
    browse->setAutoDefault(false);  // Enter creates rather than opening the colour chooser
    form->addRow(browse);
    auto* highlight = new QGroupBox(LocalText("Highlite", "高光"), this);
    auto* radios = new QHBoxLayout(highlight);
    m_on = new QRadioButton(LocalText("On", "開"), highlight);
    m_on->setObjectName(QStringLiteral("highlightOn"));
    m_off = new QRadioButton(LocalText("Off", "關"), highlight);
    m_off->setObjectName(QStringLiteral("highlightOff"));
    radios->addWidget(m_on);
    radios->addWidget(m_off);
    auto* buttons = new QHBoxLayout;
    const struct {
        const char* english;
        const char* chinese;
        const char* name;
        int code;
    } kButtons[] = {
        {"Create", "建立", "create", CLightRequest::kCreateButton},
        {"Edit", "編輯", "edit", CLightRequest::kEditButton},
        {"<-", "<-", "pickLight", CLightRequest::kPickButton},
        {"Cancel", "取消", "cancel", kDialogCancel},
    };
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(LocalText(b.english, b.chinese), this);
        button->setObjectName(QString::fromLatin1(b.name));
        buttons->addWidget(button);
        // Create alone is made the default button, so Enter in a colour edit presses it.
        button->setDefault(b.code == CLightRequest::kCreateButton);
        // The lambda keeps its own copy of the code, since kButtons is local and gone by the time
        // a button is clicked.
        const int code = b.code;
        connect(button, &QPushButton::clicked, this, [this, code] { CloseWith(code); });
    }
    // The controls are stored first because ShowRequest rewrites them all from the request;
    // without that step, text typed before Browse would be lost.
    connect(browse, &QPushButton::clicked, this, [this] {
        StoreControls();
        BrowseLightColour(m_request);
        ShowRequest();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colour);
    layout->addWidget(highlight);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowRequest();
}

// Colours are copied as plain text with no check, so an empty field is stored as an empty string.
void CLightDialog::StoreControls() {
    for (std::size_t i = 0; i < m_colours.size(); ++i)
        m_request.m_colours[i] = m_colours[i]->text().toStdString();
    m_request.m_highlight = m_on->isChecked();
}

void CLightDialog::ShowRequest() {
    for (std::size_t i = 0; i < m_colours.size(); ++i)
        m_colours[i]->setText(QString::fromStdString(m_request.m_colours[i]));
    (m_request.m_highlight ? m_on : m_off)->setChecked(true);
}

// Cancel skips the store, so edits made since the last Browse stay out of the request. The other
// codes store before done ends the dialog, so the request is up to date when Run returns.
void CLightDialog::CloseWith(int code) {
    if (code != kDialogCancel)
        StoreControls();
    done(code);
}

// Escape and closing the window do not pass through CloseWith but end with QDialog::Rejected,
// which the fallback turns into kDialogCancel. The cast is unchecked: request must be a
// CLightRequest.
int CLightDialog::Run(CDialogRequest& request, QWidget* parent) {
    CLightDialog dialog(static_cast<CLightRequest&>(request), parent);
    const int code = dialog.exec();
    return code == CLightRequest::kCreateButton || code == CLightRequest::kEditButton ||
                   code == CLightRequest::kPickButton
               ? code
               : kDialogCancel;
}

}  // namespace orvane
