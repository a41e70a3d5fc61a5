// File > Database as the menu dispatches it: browsing the shipped catalogue into Rings and
// inserting the solitaire as Insert does, undone by Undo; the entry actions asked through the
// toolkit; designs that cannot be inserted get Insert's messages and change nothing.
#include <gtest/gtest.h>

#include "database/catalogue_fixture.h"
#include "interaction/command_registry.h"
#include "interaction/commands/database_dialogs.h"
#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "model/object_list.h"
#include "shell/program_directory.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "support/fake_toolkit.h"
#include "temp_folder.h"

namespace orvane {
namespace {

using testing::Record;

constexpr int kWidth = 660;  // six columns, four rows
constexpr int kHeight = 450;

// The position of the entry whose file name contains part, or -1.
int EntryNamed(const CDatabaseBrowser& browser, const std::string& part) {
    const std::vector<DatabaseEntry>& entries = browser.Entries();
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (entries[k].file.find(part) != std::string::npos)
            return static_cast<int>(k);
    return -1;
}

// Presses and releases the left button over entry k (visible without scrolling).
BrowserOutcome ClickEntry(CDatabaseBrowser& browser, int k, bool right,
                          const CDatabaseBrowser::ActionAsker& ask) {
    const int columns = browser.Layout().columns;
    const int x = k % columns * 100 + 50;
    const int y = k / columns * 100 + 50;
    browser.LeftPress(x, y, right);
    return browser.LeftRelease(x, y, ask);
}

// The share of a cell's pixels that are not the empty cell's grey.
double DrawnShare(const CPixelBuffer& picture, int k, int columns) {
    int drawn = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            drawn += picture.ColourAt(k % columns * 100 + x, k / columns * 100 + y) !=
                     Rgb{200, 200, 200};
    return drawn / 10000.0;
}

TEST(DatabaseCommand, BrowsesIntoRingsInsertsTheSolitaireAndUndoTakesItOut) {
    testing::CTempFolder undo;
    testing::CFakeToolkit toolkit;
    CProgram program;
    StartUndoHistory(undo.Path());
    WriteSnapshot();
    std::vector<double> ringThumbnails;
    toolkit.dialogAnswers.push_back([&](CDialogRequest& request) {
        auto& database = dynamic_cast<CDatabaseRequest&>(request);
        CDatabaseBrowser& browser = database.m_browser;
        browser.Open(database.m_folders, {}, kWidth, kHeight);
        EXPECT_EQ(browser.Levels(), std::vector<std::string>{"orvn.lib"});
        const int rings = EntryNamed(browser, "Rings");
        EXPECT_TRUE(rings >= 0 && browser.Entries()[rings].IsLevel());
        EXPECT_EQ(ClickEntry(browser, rings, false, database.m_askAction),
                  BrowserOutcome::LevelLoaded);
        for (int k = 0; k < static_cast<int>(browser.Entries().size()); ++k)
            ringThumbnails.push_back(DrawnShare(browser.Picture(), k, browser.Layout().columns));
        const int solitaire = EntryNamed(browser, "solitaire");
        return ClickEntry(browser, solitaire, false, database.m_askAction) ==
                       BrowserOutcome::DesignChosen
                   ? kDialogOk
                   : kDialogCancel;
    });
    ASSERT_TRUE(DispatchCommand(kCmdFileDatabase));
    EXPECT_EQ(toolkit.dialogIds, std::vector<int>{CDatabaseRequest::kDialogId});
    ASSERT_EQ(ringThumbnails.size(), 3u);  // plain band, band of stones, solitaire
    for (const double share : ringThumbnails)
        EXPECT_GT(share, 0.05);  // a rendered piece, not an empty grey cell
    std::vector<int> types;
    for (const CModelObject* o = ObjectList().First(); o != nullptr; o = o->m_next)
        types.push_back(o->TypeTag());
    EXPECT_EQ(types, (std::vector<int>{kTypeSurface, kTypeJewel, kTypeSurface, kTypeSurface,
                                       kTypeSurface, kTypeSurface}));
    // The browser reopens where it was left.
    toolkit.dialogAnswers.push_back([](CDialogRequest& request) {
        auto& database = dynamic_cast<CDatabaseRequest&>(request);
        database.m_browser.Open(database.m_folders, {}, kWidth, kHeight);
        EXPECT_EQ(database.m_browser.Levels().size(), 2u);
        return kDialogCancel;
    });
    DispatchCommand(kCmdFileDatabase);
    DispatchCommand(kCmdEditUndo);
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(ObjectList().First(), nullptr);
}

class DatabaseCommandTest : public testing::CCatalogueTest {
protected:
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;

    // Runs File > Database on this catalogue, clicking entry k of the top level (with the
    // right button when action is given, answering dialog 162 with it).
    void ChooseEntry(int k, std::optional<int> action = std::nullopt) {
        m_toolkit.dialogAnswers.push_back([this, k, action](CDialogRequest& request) {
            auto& database = dynamic_cast<CDatabaseRequest&>(request);
            database.m_browser.Open(Folders(), {}, kWidth, kHeight);
            return ClickEntry(database.m_browser, k, action.has_value(), database.m_askAction) ==
                           BrowserOutcome::DesignChosen
                       ? kDialogOk
                       : kDialogCancel;
        });
        if (action)
            m_toolkit.dialogAnswers.push_back([action](CDialogRequest&) { return *action; });
        RunOneShot([this] { RunDatabaseCommandOn(Folders()); });
    }
};

TEST_F(DatabaseCommandTest, ADesignThatCannotBeInsertedGetsInsertsMessageAndChangesNothing) {
    WriteDesign("ring.orv", 3);
    WriteText("empty.orv", "KERVVELORAND0100#");
    WriteText("orvn.lib", Record("d", "", "missing.orv") + Record("d", "", "..\\ring.orv") +
                              Record("d", "", "empty.orv") + Record("d", "", "RING.ORV"));
    const struct {
        int entry;
        const char* prompt;  // nullptr: inserted
    } cases[] = {
        {0, LoadResourceString(kStrCannotOpenInsert)},
        {1, LoadResourceString(kStrCannotOpenInsert)},
        {2, LoadResourceString(kStrInvalidInsertFile)},
        {3, nullptr},
    };
    for (const auto& c : cases) {
        ResetPrompt();
        ChooseEntry(c.entry);
        const CModelObject* first = ObjectList().First();
        if (c.prompt) {
            EXPECT_EQ(PromptText(), c.prompt) << c.entry;
            EXPECT_EQ(first, nullptr) << c.entry;
        } else {
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->TypeTag(), kTypeCurve);
        }
    }
}

TEST_F(DatabaseCommandTest, TheRightButtonAsksTheActionAndDeleteRewritesTheIndex) {
    WriteText("orvn.lib", Record("d", "", "a.orv") + Record("d", "", "b.orv"));
    ChooseEntry(0, kActionDelete);
    EXPECT_EQ(m_toolkit.dialogIds,
              (std::vector<int>{CDatabaseRequest::kDialogId, CDatabaseActionRequest::kDialogId}));
    EXPECT_EQ(ReadText("orvn.lib"), Record("d", "", "b.orv"));
    EXPECT_EQ(ObjectList().First(), nullptr);
}

}  // namespace
}  // namespace orvane
