// Resource strings: both languages, the ring of 32 loaded strings and the language choice.
#include "shell/resource_strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "shell/string_tables.h"

namespace orvane {
namespace {

// The ids keep the table's order, so the sorting check sees the table as it is stored.
std::vector<int> Ids(std::span<const ResourceStringEntry> table) {
    std::vector<int> ids;
    for (const ResourceStringEntry& entry : table)
        ids.push_back(entry.id);
    return ids;
}

TEST(StringTables, BothLanguagesHaveTheSameSortedIds) {
    const std::vector<int> english = Ids(EnglishStringTable());
    EXPECT_EQ(english, Ids(ChineseStringTable()));
    // is_sorted accepts equal neighbours, so duplicates need their own check; after sorting they
    // can only be adjacent.
    EXPECT_TRUE(std::is_sorted(english.begin(), english.end()));
    EXPECT_EQ(std::adjacent_find(english.begin(), english.end()), english.end()) << "duplicate";
    for (const ResourceStringEntry& entry : ChineseStringTable())
        EXPECT_STRNE(entry.text, "") << entry.id;
}

TEST(StringTables, DocumentStringHasSevenFieldsInBothLanguages) {
    for (Language language : {Language::English, Language::TraditionalChinese}) {
        // Newlines separate the fields, so seven fields have six of them. The second field is
        // empty, which gives the two newlines in a row after the name.
        const std::string text = FindResourceString(128, language);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
        EXPECT_TRUE(text.starts_with("Orvane\n\nORVN\n"));
    }
    EXPECT_STREQ(FindResourceString(57344, Language::English), "Orvane");
    EXPECT_STREQ(FindResourceString(57345, Language::English), "Ready");
    EXPECT_STREQ(FindResourceString(61285, Language::English), "Whirling");
    // Finding an unknown id gives null, whereas loading one gives an empty string, as the ring
    // test shows.
    EXPECT_EQ(FindResourceString(1, Language::English), nullptr);
}

// The surface construction prompts sit among the other prompts, at 61227 and from 61248 on, in
// both languages.
TEST(StringTables, SurfaceConstructionPromptsKeepTheirPromptIds) {
    const struct {
        int id;
        const char* english;
    } kCases[] = {
        {61227, "Pick curves / surfaces to create a lofting surface..."},
        {61248, "This curve mismatches with the others! Please continue..."},
        {61250, "Pick a curve for rail..."},
        {61255, "Pick a curve for the first section..."},
        {61259, "This section mismatches with the previous section! Please re-pick..."},
        {61263, "Pick a curve for section"},
    };
    // English is compared word for word; for Chinese it is enough that the id exists.
    for (const auto& c : kCases) {
        EXPECT_STREQ(FindResourceString(c.id, Language::English), c.english) << c.id;
        EXPECT_NE(FindResourceString(c.id, Language::TraditionalChinese), nullptr) << c.id;
    }
}

TEST(ResourceRing, ThirtyThirdLoadReusesTheFirstSlot) {
    SetLanguage(Language::English);
    // The pointer is kept, not the text, because the test is about when its slot is overwritten.
    // It works from whatever slot the ring has reached, so earlier loads do not matter.
    const char* first = LoadResourceString(57344);
    // Starting at 1 counts the load above: with a ring of 32 this makes 31 more loads, which fill
    // the other slots and leave the first intact.
    for (int i = 1; i < kResourceRingSize; ++i) {
        const char* held = LoadResourceString(61206);
        EXPECT_NE(held, first);
        EXPECT_STREQ(first, "Orvane") << "slot " << i << " overwrote the first string";
    }
    // This load wraps round to the first slot, so the old pointer now reads the new text. Callers
    // that need a string for longer must copy it.
    const char* reused = LoadResourceString(57345);
    EXPECT_EQ(reused, first);
    EXPECT_STREQ(first, "Ready");
    EXPECT_STREQ(LoadResourceString(12345), "");
}

TEST(ResourceRing, LoadsInTheCurrentLanguage) {
    SetLanguage(Language::TraditionalChinese);
    EXPECT_STREQ(LoadResourceString(57345), "就緒");
    // The language is global and outlives the test, so it is put back to English.
    SetLanguage(Language::English);
    EXPECT_STREQ(LoadResourceString(57345), "Ready");
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment : public ::testing::Test {
protected:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because unsetenv may invalidate the pointer from getenv. An
            // empty optional records a variable that was not set, which differs from one set to an
            // empty text.
            m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < m_saved.size(); ++i) {
            // Saved values pair with the names by index, so SetUp must push one entry for each
            // name, in order.
            if (m_saved[i])
                setenv(kNames[i], m_saved[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

    std::vector<std::optional<std::string>> m_saved;
};

// An empty text here means that the variable stays unset.
struct LocaleCase {
    const char* lcAll;
    const char* lang;
    Language expected;
};

class LanguageChoice : public LocaleEnvironment,
                       public ::testing::WithParamInterface<LocaleCase> {};

// The fixture has already cleared all three variables, so the result depends on this case alone
// and not on the machine's locale.
TEST_P(LanguageChoice, FollowsLcAllThenLang) {
    if (*GetParam().lcAll)
        setenv("LC_ALL", GetParam().lcAll, 1);
    if (*GetParam().lang)
        setenv("LANG", GetParam().lang, 1);
    EXPECT_EQ(LanguageFromEnvironment(), GetParam().expected);
}

// Among the Chinese locales, Taiwan and Hong Kong select Traditional Chinese while zh_CN falls
// back to English. The last two rows set both variables to conflicting values: LC_ALL wins, even
// when it is just C.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoice,
    ::testing::Values(LocaleCase{"", "", Language::English},
                      LocaleCase{"", "zh_TW.UTF-8", Language::TraditionalChinese},
                      LocaleCase{"", "zh_HK.UTF-8", Language::TraditionalChinese},
                      LocaleCase{"", "zh_CN.UTF-8", Language::English},
                      LocaleCase{"", "en_US.UTF-8", Language::English},
                      LocaleCase{"zh_TW.UTF-8", "en_US.UTF-8", Language::TraditionalChinese},
                      LocaleCase{"C", "zh_TW.UTF-8", Language::English}));

}  // namespace
}  // namespace orvane
