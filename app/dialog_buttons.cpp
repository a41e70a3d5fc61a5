#include "dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace orvane {

QDialogButtonBox* AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    layout.setSizeConstraint(QLayout::SetFixedSize);
    return buttons;
}

QDialogButtonBox* LayOutWithOkCancel(QDialog& dialog, QLayout* content) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(content);
    return AddOkCancelButtons(dialog, *layout);
}

}  // namespace orvane
