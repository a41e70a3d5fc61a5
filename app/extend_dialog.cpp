// CExtendDialog: the count and three offsets above OK, Cancel and Setup.
#include "extend_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "local_text.h"
#include "number_text.h"

namespace orvane {

// Builds its own button row because of the third button, but wires OK and Cancel as the shared
// helper does.
CExtendDialog::CExtendDialog(CExtendRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Extend", "延伸"));
    auto* form = new QFormLayout;
    m_count = new QLineEdit(QString::number(request.m_count), this);
    m_count->setObjectName(QStringLiteral("count"));
    form->addRow(LocalText("No. to extend :", "延伸數目 :"), m_count);
    const QString labels[3] = {LocalText("Horizonal :", "水平 :"),
                               LocalText("Vertical :", "垂直 :"),
                               LocalText("In / Out :", "內 / 外 :")};
    // The index ties labels, object names and request offsets together: 0 is horizontal, 1
    // vertical and 2 in or out. Reordering one array alone would put values under the wrong label.
    const char* names[3] = {"horizontal", "vertical", "inOut"};
    for (int i = 0; i < 3; ++i) {
        m_offsets[i] = new QLineEdit(NumberText(request.m_offsets[i]), this);
        m_offsets[i]->setObjectName(QString::fromLatin1(names[i]));
        form->addRow(labels[i], m_offsets[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A button with ActionRole triggers neither accepted nor rejected, so it needs its own
    // connection.
    QPushButton* setup =
        buttons->addButton(LocalText("Setup...", "設定..."), QDialogButtonBox::ActionRole);
    setup->setObjectName(QStringLiteral("setup"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // done closes the dialog without passing through accept, so numbers typed before pressing
    // Setup are neither checked nor stored.
    connect(setup, &QPushButton::clicked, this, [this] { done(CExtendRequest::kSetupCode); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CExtendDialog::accept() {
    const std::optional<int> count = WholeNumberOrWarn(this, m_count, 0, CExtendRequest::kMaxCount);
    if (!count)
        return;
    // Offsets are gathered here first, so a bad third one can't leave the request with a new count
    // and two new offsets.
    float offsets[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> offset =
            NumberOrWarn(this, m_offsets[i], -std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::max());
        if (!offset)
            return;
        // The limits passed above are those of a float, which keeps this narrowing in range.
        offsets[i] = static_cast<float>(*offset);
    }
    m_request.m_count = *count;
    for (int i = 0; i < 3; ++i)
        m_request.m_offsets[i] = offsets[i];
    QDialog::accept();
}

// Three outcomes are told apart: Accepted becomes kDialogOk, the setup code goes through
// unchanged, and anything else, such as Escape, becomes kDialogCancel. Accepted is tested first,
// so the setup code must differ from it.
int CExtendDialog::Run(CDialogRequest& request, QWidget* parent) {
    CExtendDialog dialog(static_cast<CExtendRequest&>(request), parent);
    const int code = dialog.exec();
    if (code == QDialog::Accepted)
        return kDialogOk;
    return code == CExtendRequest::kSetupCode ? code : kDialogCancel;
}

}  // namespace orvane
