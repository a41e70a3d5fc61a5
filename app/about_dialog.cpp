// CAboutDialog: icon and version line beside each other, OK below.
#include "about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "local_text.h"
#include "program_icon.h"
#include "shell/build_info.h"

namespace orvane {

// The child widgets are created without a parent; the layout installed on the dialog adopts them,
// so they are deleted with it.
CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(LocalText("About Orvane", "關於 Orvane"));

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("programIcon"));
    icon->setPixmap(ProgramIcon().pixmap(48, 48));
    // The version fills %1 after the language is chosen, so both texts need that placeholder.
    auto* version = new QLabel(
        LocalText("Orvane Version %1", "Orvane 版本 %1").arg(QString::fromLatin1(kProgramVersion)));
    version->setObjectName(QStringLiteral("versionLine"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    // Stretch 1 gives the version label any width the icon and the 12-pixel gap leave over.
    row->addWidget(version, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Holds the dialog at its size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace orvane
