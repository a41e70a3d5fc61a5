// Lookup of resource strings by id and the ring of 32 loaded strings.
#include "shell/resource_strings.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "shell/string_tables.h"

namespace orvane {
namespace {

// Turns a numeric id into text through one hash index per language. FindResourceString returns the
// table's own pointer, while LoadResourceString looks up the current language and copies the text
// into the next slot of a shared ring. LanguageFromEnvironment only computes a value, so it takes
// effect once passed to SetLanguage.
Language g_language = Language::English;

using StringIndex = std::unordered_map<int, const char*>;

StringIndex BuildIndex(std::span<const ResourceStringEntry> table) {
    StringIndex index;
    // emplace leaves an existing key alone, so the first entry wins if an id occurs twice.
    for (const ResourceStringEntry& entry : table)
        index.emplace(entry.id, entry.text);
    return index;
}

const StringIndex& IndexFor(Language language) {
    // The first call builds both indexes, whichever language it asks for.
    static const StringIndex english = BuildIndex(EnglishStringTable());
    static const StringIndex chinese = BuildIndex(ChineseStringTable());
    return language == Language::TraditionalChinese ? chinese : english;
}

struct StringRing {
    std::array<std::string, kResourceRingSize> slots;
    int next = 0;
};

StringRing g_ring;

bool IsTraditionalChineseLocale(std::string_view locale) {
    if (locale.substr(0, 2) != "zh")
        return false;
    // "zh_TW.UTF-8" matches here, while "zh_CN.UTF-8" falls through to false.
    return locale.find("TW") != std::string_view::npos ||
           locale.find("HK") != std::string_view::npos ||
           locale.find("MO") != std::string_view::npos ||
           locale.find("Hant") != std::string_view::npos;
}

}  // namespace

Language LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An unset or empty variable is passed over; the first non-empty one decides, even if a
        // later one names another language.
        if (value && *value)
            return IsTraditionalChineseLocale(value) ? Language::TraditionalChinese
                                                     : Language::English;
    }
    return Language::English;
}

void SetLanguage(Language language) {
    g_language = language;
}

Language CurrentLanguage() {
    return g_language;
}

const char* FindResourceString(int id, Language language) {
    const StringIndex& index = IndexFor(language);
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

const char* LoadResourceString(int id) {
    std::string& slot = g_ring.slots[static_cast<size_t>(g_ring.next)];
    g_ring.next = (g_ring.next + 1) % kResourceRingSize;
    const char* text = FindResourceString(id, g_language);
    // A std::string must not be assigned a null pointer, so an unknown id becomes empty text.
    slot = text ? text : "";
    return slot.c_str();
}

}  // namespace orvane
