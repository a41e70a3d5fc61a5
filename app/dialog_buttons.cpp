/*
 * Builds the lower part that settings dialogs share: radio choices and the OK and Cancel row. A
 * dialog with one block of content hands it to LayOutWithOkCancel, which creates the column and
 * then adds the row. A dialog that fills its own column calls AddOkCancelButtons last, since
 * widgets are stacked in the order they are added.
 */
#include "dialog_buttons.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "local_text.h"

namespace orvane {

QDialogButtonBox* AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so this connection reaches a dialog's override, which can refuse to
    // close.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    layout.setSizeConstraint(QLayout::SetFixedSize);
    return buttons;
}

QDialogButtonBox* LayOutWithOkCancel(QDialog& dialog, QLayout* content) {
    auto* layout = new QVBoxLayout(&dialog);
    // The content must not belong to another widget or layout yet; the column takes ownership of
    // it.
    layout->addLayout(content);
    return AddOkCancelButtons(dialog, *layout);
}

QButtonGroup* AddRadioChoices(QDialog& dialog, QBoxLayout& layout,
                              std::span<const RadioChoice> choices, int chosen, int fallback) {
    auto* group = new QButtonGroup(&dialog);
    for (const RadioChoice& choice : choices) {
        auto* button = new QRadioButton(LocalText(choice.english, choice.chinese));
        button->setObjectName(QString::fromLatin1(choice.name));
        group->addButton(button, choice.id);
        layout.addWidget(button);
    }
    // An id that matches no choice gives null here, so fallback must be the id of one of the
    // choices.
    QAbstractButton* checked = group->button(chosen);
    (checked ? checked : group->button(fallback))->setChecked(true);
    return group;
}

}  // namespace orvane
