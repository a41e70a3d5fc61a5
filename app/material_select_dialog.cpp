// CMaterialSelectDialog: the name edit, its three buttons, OK and Cancel.
#include "material_select_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "local_text.h"

namespace orvane {

// A small modal form edits one material name held in a request owned by the caller. The edit
// starts from the request's name; OK copies the text back, while Browse and Create first store the
// text, let a core function work on the request, and then reload the edit from it. The "<-" button
// closes the dialog with its own code, which Run hands on unchanged so the caller can tell it from
// OK and Cancel.
CMaterialSelectDialog::CMaterialSelectDialog(CSelectMaterialRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("Select Material...", "選擇材質..."));
    m_name = new QLineEdit(QString::fromStdString(request.m_name), this);
    m_name->setObjectName(QStringLiteral("materialName"));
    m_name->setMaxLength(static_cast<int>(kMaxMaterialName));
    m_name->setMinimumWidth(320);
    auto* pick = new QPushButton(QStringLiteral("<-"), this);
    pick->setObjectName(QStringLiteral("pickMaterial"));
    auto* row = new QHBoxLayout;
    row->addWidget(pick);
    row->addWidget(m_name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* browse =
        buttons->addButton(LocalText("Browse...", "瀏覽..."), QDialogButtonBox::ActionRole);
    browse->setObjectName(QStringLiteral("browseMaterial"));
    QPushButton* create =
        buttons->addButton(LocalText("Create...", "建立..."), QDialogButtonBox::ActionRole);
    create->setObjectName(QStringLiteral("createMaterial"));
    // QDialog::accept is virtual, so this connection reaches the override below, which stores the
    // name before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, [this] { WithName(&BrowseMaterialName); });
    connect(create, &QPushButton::clicked, this, [this] { WithName(&CreateMaterial); });
    // done() closes without passing through accept(), so the edit's text is not copied into the
    // request on this path.
    connect(pick, &QPushButton::clicked, this,
            [this] { done(CSelectMaterialRequest::kPickButton); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CMaterialSelectDialog::WithName(void (*action)(CSelectMaterialRequest&)) {
    // The action sees only the request, so text typed since the last store has to go in first.
    m_request.m_name = m_name->text().toStdString();
    action(m_request);
    // Without this reload, a later OK would write the old text over the name the action has set.
    m_name->setText(QString::fromStdString(m_request.m_name));
}

void CMaterialSelectDialog::accept() {
    m_request.m_name = m_name->text().toStdString();
    QDialog::accept();
}

int CMaterialSelectDialog::Run(CDialogRequest& request, QWidget* parent) {
    // The downcast is unchecked: the caller must pass a CSelectMaterialRequest.
    CMaterialSelectDialog dialog(static_cast<CSelectMaterialRequest&>(request), parent);
    const int code = dialog.exec();
    if (code == QDialog::Accepted)
        return kDialogOk;
    // Escape and the window's close button end in QDialog::Rejected, which becomes kDialogCancel
    // here.
    return code == CSelectMaterialRequest::kPickButton ? code : kDialogCancel;
}

}  // namespace orvane
