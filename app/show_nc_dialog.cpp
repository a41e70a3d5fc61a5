// CShowNcDialog.
#include "show_nc_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog_buttons.h"
#include "local_text.h"
#include "number_text.h"

namespace orvane {

// Edits the file name and the object scale of a CShowNcRequest. Two buttons help to fill the
// fields, one through a file dialog and one through a nested scale dialog, and both change only
// the text on screen. The request is written in accept(), after the scale has passed its check, so
// Cancel discards whatever the buttons chose.
CShowNcDialog::CShowNcDialog(CShowNcRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setWindowTitle(LocalText("NC Show Path", "顯示 NC 路徑"));
    m_fileName = new QLineEdit(QString::fromStdString(request.m_settings.fileName), this);
    m_fileName->setObjectName(QStringLiteral("control127"));
    m_scale = new QLineEdit(NumberText(request.m_settings.scale), this);
    m_scale->setObjectName(QStringLiteral("control128"));
    auto* browse = new QPushButton(LocalText("Browse", "瀏覽"), this);
    browse->setObjectName(QStringLiteral("control176"));
    // The name now in the field is offered as the default, so browsing starts from what was typed.
    // An empty result leaves the field unchanged.
    connect(browse, &QPushButton::clicked, this, [this] {
        FileDialogRequest dialog;
        dialog.title = "Show NC Program";
        dialog.filter = "NC Files (*.nc)|*.nc|All Files (*.*)|*.*|";
        dialog.defaultName = m_fileName->text().toStdString();
        if (const std::optional<std::string> path = Toolkit().RunFileDialog(dialog))
            m_fileName->setText(QString::fromStdString(*path));
    });
    auto* scale = new QPushButton(QStringLiteral("<"), this);
    scale->setObjectName(QStringLiteral("control175"));
    connect(scale, &QPushButton::clicked, this, [this] {
        CNcScaleRequest choice;
        // The nested dialog returns a plain code, which ScaleForChoice() turns into a scale. A
        // code without a scale gives an empty optional, and the typed text stays.
        if (const std::optional<float> chosen = ScaleForChoice(Toolkit().RunDialog(choice)))
            m_scale->setText(NumberText(*chosen));
    });
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(LocalText("NC file name", "NC 檔名"), this), 0, 0);
    grid->addWidget(m_fileName, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(new QLabel(LocalText("Object scale", "物件比例"), this), 1, 0);
    grid->addWidget(m_scale, 1, 1);
    grid->addWidget(scale, 1, 2);
    LayOutWithOkCancel(*this, grid);
}

void CShowNcDialog::accept() {
    const std::optional<double> scale = NumberOrWarn(this, m_scale, 0.0, 10000.0);
    if (!scale)
        return;
    m_request.m_settings.fileName = m_fileName->text().toStdString();
    // The setting is a float, so a typed 0.1 is stored as the nearest float; the range check above
    // keeps the narrowing from overflowing.
    m_request.m_settings.scale = static_cast<float>(*scale);
    QDialog::accept();
}

int CShowNcDialog::Run(CDialogRequest& request, QWidget* parent) {
    CShowNcDialog dialog(static_cast<CShowNcRequest&>(request), parent);
    return dialog.exec() == QDialog::Accepted ? kDialogOk : kDialogCancel;
}

}  // namespace orvane
