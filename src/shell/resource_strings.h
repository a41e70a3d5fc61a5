// Resource strings by id in the running language, handed out through a ring of 32 slots.
#pragma once

#include <string>

namespace orvane {

enum class Language { English = 0, TraditionalChinese = 1 };

// The language of the running system: Traditional Chinese for zh_TW / zh_HK / zh_Hant
// locales (LC_ALL, then LC_MESSAGES, then LANG), English otherwise.
Language LanguageFromEnvironment();
void SetLanguage(Language language);
Language CurrentLanguage();

// The raw text of id in the given language; nullptr when the table has no such id.
const char* FindResourceString(int id, Language language);

// The string of id (empty when unknown) in a ring slot. The 33rd later load reuses the slot,
// so a caller may hold at most 32 loaded strings at once.
const char* LoadResourceString(int id);

inline constexpr int kResourceRingSize = 32;

}  // namespace orvane
