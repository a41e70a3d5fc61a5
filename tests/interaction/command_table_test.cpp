// The command table: menu ids, texts in both languages, accelerators and toolbar 128.
#include "interaction/command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Collects commands depth first, in menu order. Popups are entered but not returned themselves,
// and separators are dropped. The pointers lead into the caller's items, which must outlive the
// result.
std::vector<const MenuItem*> Commands(std::span<const MenuItem> items) {
    std::vector<const MenuItem*> found;
    for (const MenuItem& item : items) {
        if (item.kind == MenuItemKind::Command)
            found.push_back(&item);
        if (item.kind == MenuItemKind::Popup) {
            const std::vector<const MenuItem*> inner = Commands(item.items);
            found.insert(found.end(), inner.begin(), inner.end());
        }
    }
    return found;
}

// Checks one level and calls itself for each popup, with where growing into a path such as
// "/File/Export" that names the entry in a failure.
void ExpectWellFormed(std::span<const MenuItem> items, const std::string& where) {
    // Fatal, because front() and back() below need at least one item. It ends the check of this
    // level only; the caller goes on with its next item.
    ASSERT_FALSE(items.empty()) << where;
    EXPECT_NE(items.front().kind, MenuItemKind::Separator) << where;
    EXPECT_NE(items.back().kind, MenuItemKind::Separator) << where;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const std::string name = where + "/" + item.english;
        if (item.kind == MenuItemKind::Separator) {
            EXPECT_NE(items[i - 1].kind, MenuItemKind::Separator) << "double separator " << where;
            continue;
        }
        EXPECT_STRNE(item.english, "") << name;
        EXPECT_STRNE(item.chinese, "") << name;
        // Both languages show the same key after the tab.
        EXPECT_EQ(ShownKeyText(item.english), ShownKeyText(item.chinese)) << name;
        if (item.kind == MenuItemKind::Popup) {
            // A popup is no command and carries id 0, the same value that marks a separator in the
            // toolbar.
            EXPECT_EQ(item.id, 0) << name;
            ExpectWellFormed(item.items, name);
        } else {
            EXPECT_GT(item.id, 0) << name;
        }
    }
}

// The chord a menu text shows after its tab, as the accelerator table writes it.
std::string ChordText(const Accelerator& accelerator) {
    // Modifiers are always written in the order Ctrl, Shift, Alt, each with a hyphen. Menu texts
    // have to use that order too, since the strings are compared whole: kCtrl with Key::Down gives
    // "Ctrl-Down".
    std::string text;
    if (accelerator.modifiers & kCtrl)
        text += "Ctrl-";
    if (accelerator.modifiers & kShift)
        text += "Shift-";
    if (accelerator.modifiers & kAlt)
        text += "Alt-";
    switch (accelerator.key) {
        case Key::Up:
            return text + "Up";
        case Key::Down:
            return text + "Down";
        case Key::Left:
            return text + "Left";
        case Key::Right:
            return text + "Right";
        default:
            // Any other key is written as the character with its code. Backspace therefore appears
            // as "\b", which is why a chord below is spelled "Alt-\b".
            return text + static_cast<char>(accelerator.key);
    }
}

TEST(CommandTable, MenuTreeIsWellFormedInBothLanguages) {
    ExpectWellFormed(MainMenu(), "");
}

TEST(CommandTable, EveryMenuCommandIdOccursOnce) {
    // Counting by id first lets a failure name the repeated id, and the map's size is then the
    // number of distinct commands.
    std::map<int, int> count;
    for (const MenuItem* item : Commands(MainMenu()))
        ++count[item->id];
    for (const auto& [id, times] : count)
        EXPECT_EQ(times, 1) << id;
    // The 139 entries of menu 128, Import beside Export, the two of Misc > Setting, and
    // Surface > Ring Blank and Surface > Trim by Curve.
    EXPECT_EQ(count.size(), 144u);
}

TEST(CommandTable, EveryShownKeyIsAnAcceleratorOfItsCommand) {
    int shown = 0;
    for (const MenuItem* item : Commands(MainMenu())) {
        const std::string key = ShownKeyText(item->english);
        if (key.empty())
            continue;
        ++shown;
        // Chord and command id must match on the same accelerator; the right key bound to another
        // command does not count.
        bool bound = false;
        for (const Accelerator& accelerator : Accelerators())
            bound = bound || (ChordText(accelerator) == key && accelerator.commandId == item->id);
        EXPECT_TRUE(bound) << item->english;
    }
    // Database, Snap, five display modes, four views and the eight Flip 90 entries.
    EXPECT_EQ(shown, 19);
}

TEST(CommandTable, EveryChordIsBoundOnce) {
    // A chord is the key together with its modifiers, so V and Shift-V may both exist. Only the
    // chord must be unique: Ctrl-Z and Alt-Backspace share one command.
    std::set<std::pair<Key, unsigned>> chords;
    for (const Accelerator& accelerator : Accelerators()) {
        EXPECT_TRUE(chords.insert({accelerator.key, accelerator.modifiers}).second)
            << ChordText(accelerator);
        EXPECT_GT(accelerator.commandId, 0);
    }
}

TEST(CommandTable, KeysOfCommandsOutsideTheMenuAndKeysThatDoNothing) {
    const std::map<std::string, int> expected = {
        {"Ctrl-Z", 57643},  {"Alt-\b", 57643},   {"V", 32919},      {"G", 32978},
        {"Shift-V", 33013}, {"Ctrl-C", 57634},   {"Ctrl-X", 57635}, {"Ctrl-V", 57637},
        {" ", 32927},       {"Shift-Up", 32549}, {"Ctrl-N", 57600}, {"3", 32888},
    };
    // Looking up a chord that is not bound yields 0, which matches no expected id and so fails
    // with the chord's name.
    std::map<std::string, int> bound;
    for (const Accelerator& accelerator : Accelerators())
        bound[ChordText(accelerator)] = accelerator.commandId;
    for (const auto& [chord, id] : expected)
        EXPECT_EQ(bound[chord], id) << chord;
    // ChordText has no names for Insert, Delete and F6, so these are counted by their key values
    // instead.
    int insertAndDelete = 0, f6 = 0;
    for (const Accelerator& accelerator : Accelerators()) {
        if (accelerator.key == Key::Insert || accelerator.key == Key::Delete)
            ++insertAndDelete;
        if (accelerator.key == Key::F6) {
            // With Shift the id is one higher than without. The count of 2 below, along with the
            // rule that no chord occurs twice, keeps both bindings from going missing unnoticed.
            EXPECT_EQ(accelerator.commandId, accelerator.modifiers == kShift ? 57681 : 57680);
        }
        f6 += accelerator.key == Key::F6;
    }
    EXPECT_EQ(insertAndDelete, 3);
    EXPECT_EQ(f6, 2);
}

TEST(CommandTable, ToolbarHasItsButtonsAndSeparatorsInOrder) {
    const std::vector<int> toolbar(MainToolbar().begin(), MainToolbar().end());
    // 30 buttons and 7 separators; the positions below rest on this size.
    ASSERT_EQ(toolbar.size(), 37u);
    std::vector<size_t> separators;
    for (size_t i = 0; i < toolbar.size(); ++i) {
        // 0 stands for a separator. Every other entry must also be found in the menu.
        if (toolbar[i] == 0)
            separators.push_back(i);
        else
            EXPECT_NE(FindMenuCommand(toolbar[i]), nullptr) << toolbar[i];
    }
    EXPECT_EQ(separators, (std::vector<size_t>{2, 8, 16, 21, 26, 33, 35}));
    EXPECT_EQ(toolbar.front(), 57643);
    EXPECT_EQ(toolbar.back(), 32768);
}

TEST(CommandTable, ImportFollowsExportInTheFileMenu) {
    const MenuItem& file = MainMenu().front();
    // Stops one short of the end so that the entry after Export can be read. An Export in last
    // place is thus not found and ends in the failure below the loop.
    for (size_t i = 0; i + 1 < file.items.size(); ++i) {
        if (file.items[i].id != 32926)
            continue;
        EXPECT_EQ(file.items[i + 1].id, 33019);
        EXPECT_STREQ(file.items[i + 1].english, "Im&port");
        EXPECT_STREQ(file.items[i + 1].chinese, "輸入(&P)");
        // Leaves at the first match, so the failure after the loop is reached only when no match
        // was found.
        return;
    }
    ADD_FAILURE() << "no Export entry";
}

// A raw menu text, what should remain of it as a plain label, and the key it shows, empty when it
// has no tab.
struct PlainCase {
    const char* text;
    const char* plain;
    const char* key;
};

class PlainMenuTextCase : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainMenuTextCase, DropsMnemonicsAndShownKey) {
    EXPECT_EQ(PlainMenuText(GetParam().text), GetParam().plain);
    EXPECT_EQ(ShownKeyText(GetParam().text), GetParam().key);
}

// In "Cut&&&Paste" the first two ampersands make one literal "&" and the third marks the P and
// goes. A mnemonic in brackets, as in "(&A)", disappears with its brackets while the dots after it
// stay. Blanks that pad the text before the tab are dropped too.
INSTANTIATE_TEST_SUITE_P(
    CommandTable, PlainMenuTextCase,
    ::testing::Values(PlainCase{"Normal &wire frame       \tW", "Normal wire frame", "W"},
                      PlainCase{"Cut&&&Paste", "Cut&Paste", ""},
                      PlainCase{"&Down        \tCtrl-Down", "Down", "Ctrl-Down"},
                      PlainCase{"關於 Orvane(&A)...", "關於 Orvane...", ""},
                      PlainCase{"資料庫(&B)\tB", "資料庫", "B"}, PlainCase{"Close", "Close", ""},
                      PlainCase{"Trailing&", "Trailing", ""}));

}  // namespace
}  // namespace orvane
