// CXformDialog: four transform buttons and Cancel beside the origin choice.
#include "xform_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "local_text.h"

namespace orvane {

// Offers four transforms as buttons that close the dialog at once, beside a choice of origin. A
// transform button goes through Choose, which stores the origin and ends the dialog with that
// button's code, and Run passes the code to the caller. Cancel stores nothing.
CXformDialog::CXformDialog(CXformRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("XForm", "變換"));
    auto* buttons = new QVBoxLayout;
    const struct {
        int code;
        const char* english;
        const char* chinese;
        const char* name;
    } kButtons[] = {
        {CXformRequest::kMoveCode, "Move", "移動", "move"},
        {CXformRequest::kSizeCode, "Size", "縮放", "size"},
        {CXformRequest::kFlipCode, "Flip", "翻轉", "flip"},
        {CXformRequest::kRollCode, "Roll", "滾轉", "roll"},
    };
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(LocalText(b.english, b.chinese), this);
        button->setObjectName(QString::fromLatin1(b.name));
        // Push buttons in a dialog are auto-default, so without this the Enter key could start a
        // transform.
        button->setAutoDefault(false);
        // Copied to a local so that the lambda keeps the number itself and not a reference into
        // the table, which ends with the constructor.
        const int code = b.code;
        connect(button, &QPushButton::clicked, this, [this, code] { Choose(code); });
        buttons->addWidget(button);
    }
    auto* cancel = new QPushButton(LocalText("Cancel", "取消"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);

    auto* group = new QGroupBox(LocalText("XForm Origin", "變換原點"), this);
    auto* radios = new QVBoxLayout(group);
    m_world = new QRadioButton(LocalText(" World Origin", " 世界原點"), group);
    m_world->setObjectName(QStringLiteral("worldOrigin"));
    m_objectOrigin = new QRadioButton(LocalText(" Object Origin", " 物件原點"), group);
    m_objectOrigin->setObjectName(QStringLiteral("objectOrigin"));
    // Users cannot click this choice, but a request with mode 2 still checks it below, and Choose
    // then stores 2 again unless another origin is picked.
    m_objectOrigin->setEnabled(false);
    m_objectAxis = new QRadioButton(LocalText(" Object Axis", " 物件軸"), group);
    m_objectAxis->setObjectName(QStringLiteral("objectAxis"));
    radios->addWidget(m_world);
    radios->addWidget(m_objectOrigin);
    radios->addWidget(m_objectAxis);
    // Modes other than 1 and 2 fall back to the world origin, which is stored as 0.
    QRadioButton* checked = request.m_originMode == 1   ? m_objectAxis
                            : request.m_originMode == 2 ? m_objectOrigin
                                                        : m_world;
    checked->setChecked(true);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(group);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CXformDialog::Choose(int code) {
    m_request.m_originMode = m_objectAxis->isChecked() ? 1 : m_objectOrigin->isChecked() ? 2 : 0;
    // The code becomes the result of exec(), so it must differ from QDialog::Rejected, which is 0.
    done(code);
}

int CXformDialog::Run(CDialogRequest& request, QWidget* parent) {
    CXformDialog dialog(static_cast<CXformRequest&>(request), parent);
    const int code = dialog.exec();
    // Cancel, Escape and closing the window give Rejected, which is translated here; button codes
    // pass through unchanged.
    return code == QDialog::Rejected ? kDialogCancel : code;
}

}  // namespace orvane
