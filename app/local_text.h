// LocalText: picks the English or Traditional Chinese text of a control for the running language.
#pragma once

#include <QString>

#include "shell/resource_strings.h"

namespace orvane {

// english or chinese (UTF-8) by CurrentLanguage(), for texts that live with their dialog.
inline QString LocalText(const char* english, const char* chinese) {
    return QString::fromUtf8(CurrentLanguage() == Language::TraditionalChinese ? chinese : english);
}

// Resource string id in the running language.
inline QString ResourceText(int id) {
    return QString::fromUtf8(LoadResourceString(id));
}

}  // namespace orvane
