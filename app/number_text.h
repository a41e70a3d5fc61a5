// Numbers typed into the curve dialogs: "%g" for showing them, and reading them back with a
// warning that keeps the dialog open when the text is not a number in range.
#pragma once

#include <QString>
#include <optional>

class QWidget;
class QLineEdit;

namespace orvane {

// The value as "%g" shows it.
QString NumberText(double value);

// The number in text (surrounding blanks allowed) when it is finite and within [low, high];
// otherwise a warning over dialog (naming the range unless it is the whole float range), the
// focus back on field, and nothing.
std::optional<double> NumberOrWarn(QWidget* dialog, QLineEdit* field, double low, double high);
// The same for whole numbers.
std::optional<int> WholeNumberOrWarn(QWidget* dialog, QLineEdit* field, int low, int high);

}  // namespace orvane
