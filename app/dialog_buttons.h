// The OK and Cancel row every settings dialog ends with.
#pragma once

class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QLayout;

namespace orvane {

// Adds OK and Cancel under layout's content, wired to the dialog's accept and reject, and fixes
// the dialog to the size of its content. Returns the row, for dialogs that add buttons to it.
QDialogButtonBox* AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout);

// Lays the dialog out as content above the OK and Cancel row.
QDialogButtonBox* LayOutWithOkCancel(QDialog& dialog, QLayout* content);

}  // namespace orvane
