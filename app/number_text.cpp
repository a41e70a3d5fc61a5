// Showing and reading the numbers of the curve dialogs.
#include "number_text.h"

#include <QLineEdit>
#include <QMessageBox>
#include <cmath>
#include <limits>

#include "local_text.h"

namespace orvane {
namespace {

// Number fields are formatted, parsed and range-checked here. Both readers trim the text, convert
// it and test the limits, and on failure go through Warn, which shows the message and selects the
// field's text so that typing replaces it. The empty result tells the caller that there is no
// usable value.
void Warn(QWidget* dialog, QLineEdit* field, const QString& text) {
    QMessageBox::warning(dialog, dialog->windowTitle(), text);
    field->setFocus();
    field->selectAll();
}

}  // namespace

QString NumberText(double value) {
    return QString::asprintf("%g", value);
}

std::optional<double> NumberOrWarn(QWidget* dialog, QLineEdit* field, double low, double high) {
    bool isNumber = false;
    const double value = field->text().trimmed().toDouble(&isNumber);
    if (isNumber && std::isfinite(value) && value >= low && value <= high)
        return value;
    if (low <= -std::numeric_limits<float>::max())
        Warn(dialog, field, LocalText("Enter a number.", "請輸入數字。"));
    else
        Warn(dialog, field,
             LocalText("Enter a number from %1 to %2.", "請輸入 %1 到 %2 之間的數字。")
                 .arg(NumberText(low), NumberText(high)));
    return std::nullopt;
}

std::optional<int> WholeNumberOrWarn(QWidget* dialog, QLineEdit* field, int low, int high) {
    bool isNumber = false;
    // toInt fails on empty text, on a fraction such as "3.5" and on values beyond int, so these
    // end in the same warning as a number out of range.
    const int value = field->text().trimmed().toInt(&isNumber);
    if (isNumber && value >= low && value <= high)
        return value;
    Warn(dialog, field,
         LocalText("Enter a whole number from %1 to %2.", "請輸入 %1 到 %2 之間的整數。")
             .arg(low)
             .arg(high));
    return std::nullopt;
}

}  // namespace orvane
