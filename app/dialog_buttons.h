// The OK and Cancel row every settings dialog ends with.
#pragma once

#include <span>

class QBoxLayout;
class QButtonGroup;
class QDialog;
class QDialogButtonBox;
class QLayout;

namespace orvane {

// Adds OK and Cancel under layout's content, wired to the dialog's accept and reject, and fixes
// the dialog to the size of its content. Returns the row, for dialogs that add buttons to it.
QDialogButtonBox* AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout);

// Lays the dialog out as content above the OK and Cancel row.
QDialogButtonBox* LayOutWithOkCancel(QDialog& dialog, QLayout* content);

// One radio button of a group: its id in the group, its texts and its object name.
struct RadioChoice {
    int id;
    const char* english;
    const char* chinese;
    const char* name;
};

// Adds the choices to layout as one group of radio buttons; chosen starts checked, or fallback
// when chosen is none of them.
QButtonGroup* AddRadioChoices(QDialog& dialog, QBoxLayout& layout,
                              std::span<const RadioChoice> choices, int chosen, int fallback);

}  // namespace orvane
