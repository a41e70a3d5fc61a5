// The browser without a window: the grid laid out from the window size, the scroll range,
// cells copied, stretched or grey, scrolling that keeps the rows still visible, the highlight,
// the level stack, Delete, and names that would lead out of the program folder.
#include "database/database_browser.h"

#include <gtest/gtest.h>

#include "database/catalogue_fixture.h"
#include "database/catalogue_thumbnails.h"

namespace orvane {
namespace {

using testing::Record;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};

// A window of 3 columns and 2 visible rows: (340 - 40) / 100 and (230 - 30) / 100.
constexpr int kWidth = 340;
constexpr int kHeight = 230;

// Red rises by 20 and green falls by 10 with each entry, so a cell's colour tells which entry it
// shows: entry 3 is (70, 170, 77). Red fits a byte up to k = 12.
Rgb ColourOfEntry(int k) {
    return {static_cast<std::uint8_t>(10 + k * 20), static_cast<std::uint8_t>(200 - k * 10), 77};
}

TEST(CatalogueGrid, LaysTheGridOutFromTheWindowSize) {
    const struct {
        int width, height;
        int columns, rows, left, top;
    } cases[] = {
        {340, 230, 3, 2, 10, 20},
        {439, 329, 3, 2, 59, 69},  // what is left over is shared out on both sides
        {840, 630, 8, 6, 10, 20},
        {100, 100, 1, 1, 10, 20},  // too small for a cell: one, clipped
        {0, 0, 1, 1, 10, 20},
    };
    for (const auto& c : cases) {
        const GridLayout layout = LayOutGrid(c.width, c.height);
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(layout.columns, c.columns) << name;
        EXPECT_EQ(layout.rows, c.rows) << name;
        EXPECT_EQ(layout.left, c.left) << name;
        EXPECT_EQ(layout.top, c.top) << name;
        // The 20 pixels beyond the columns are the scroll bar's.
        EXPECT_EQ(layout.Width(), c.columns * 100 + 20) << name;
    }
}

TEST(CatalogueGrid, TheScrollRangeCoversTheRowsThatDoNotFit) {
    const GridLayout layout = LayOutGrid(kWidth, kHeight);
    const struct {
        int count, maximum;
        // The maximum is the number of rows needed less the two visible: 7 entries need 3 rows,
        // giving 1, and 10 need 4, giving 2. At 0 the bar is disabled.
        bool enabled;
    } cases[] = {{7, 1, true}, {6, 0, false}, {0, 0, false}, {10, 2, true}, {9, 1, true}};
    for (const auto& c : cases) {
        const ScrollRange range = ScrollRangeFor(layout, c.count);
        EXPECT_EQ(range.maximum, c.maximum) << c.count;
        EXPECT_EQ(range.enabled, c.enabled) << c.count;
    }
    // Coordinates count from the grid's own corner, not the window's, so (299, 199) is the last
    // pixel of the last cell.
    EXPECT_EQ(CellAt(layout, 299, 199), (GridCell{2, 1}));
    EXPECT_FALSE(CellAt(layout, 300, 10));  // the scroll bar
    EXPECT_FALSE(CellAt(layout, 10, 200));
}

// Drives the browser as a window would, with pixel positions for the mouse and scroll actions, and
// checks the picture it draws. What the browser reports as text is gathered in m_messages.
class DatabaseBrowserTest : public testing::CCatalogueTest {
protected:
    CDatabaseBrowser m_browser;
    std::vector<std::string> m_messages;

    void Open(const CatalogueFolders& folders) {
        m_browser.Open(
            folders, [this](const std::string& text) { m_messages.push_back(text); }, kWidth,
            kHeight);
    }
    // Folders() names no folder for user copies, so here Delete rewrites the index in the program
    // folder itself.
    void Open() { Open(Folders()); }
    // count designs "k.orv" with thumbnails "k.bmp" of ColourOfEntry(k) in index name.
    void WriteLevel(const std::string& name, int count) {
        std::string text;
        // The bitmaps go to the top of the program folder even when the index is in a subfolder.
        // The designs are only named, not written, as choosing one just hands back its record.
        for (int k = 0; k < count; ++k) {
            WriteBitmap(std::to_string(k) + ".bmp", 100, 100, ColourOfEntry(k));
            text += Record("design", std::to_string(k) + ".bmp", std::to_string(k) + ".orv");
        }
        WriteText(name, text);
    }
    // Reads one pixel of a cell, by default the middle one, which the highlight's thin outline
    // does not touch.
    Rgb Cell(int column, int row, int x = 50, int y = 50) const {
        return m_browser.Picture().ColourAt(column * 100 + x, row * 100 + y);
    }
    // Presses and releases in the same cell, as a choice requires. The action is passed as a
    // function because the browser asks for it only when a release counts.
    BrowserOutcome Click(int column, int row, bool right = false, int action = kActionSelect) {
        m_browser.LeftPress(column * 100 + 50, row * 100 + 50, right);
        return m_browser.LeftRelease(column * 100 + 50, row * 100 + 50,
                                     [action] { return action; });
    }
};

TEST_F(DatabaseBrowserTest, SevenEntriesInThreeColumnsAndTwoRowsScrollOneRow) {
    WriteLevel("orvn.lib", 7);
    Open();
    EXPECT_EQ(m_browser.Entries().size(), 7u);
    EXPECT_EQ(m_browser.Range().maximum, 1);
    EXPECT_TRUE(m_browser.Range().enabled);
    EXPECT_EQ(m_browser.Picture().Width(), 300);
    EXPECT_EQ(m_browser.Picture().Height(), 200);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Cell(k % 3, k / 3), ColourOfEntry(k)) << k;
    // Each step starts where the one before ended. With a maximum of 1 the second LineDown stays
    // at 1, and thumb positions of 5 and -3 are held to 1 and 0.
    const struct {
        ScrollAction action;
        int thumb, position;
    } steps[] = {{ScrollAction::LineDown, 0, 1}, {ScrollAction::LineDown, 0, 1},
                 {ScrollAction::PageUp, 0, 0},   {ScrollAction::PageDown, 0, 1},
                 {ScrollAction::LineUp, 0, 0},   {ScrollAction::Thumb, 5, 1},
                 {ScrollAction::Thumb, -3, 0}};
    for (const auto& step : steps) {
        m_browser.Scroll(step.action, step.thumb);
        EXPECT_EQ(m_browser.Position(), step.position);
        EXPECT_EQ(m_browser.FirstVisibleEntry(), 3 * step.position);
    }
}

// The rows still visible are moved, not read again: their thumbnails are gone by then, yet
// they still show; only the row scrolled in is read, and beyond the last entry cells are grey.
TEST_F(DatabaseBrowserTest, ScrollingMovesTheRowsThatStayVisibleAndDrawsTheNewOnes) {
    WriteLevel("orvn.lib", 8);
    Open();
    // The first two rows are already drawn when their files go, so from here on a correct colour
    // for entries 0 to 5 can only come from pixels kept in the picture.
    for (int k = 0; k < 6; ++k)
        std::filesystem::remove(m_folder / (std::to_string(k) + ".bmp"));
    m_browser.Scroll(ScrollAction::LineDown);
    EXPECT_EQ(Cell(0, 0), ColourOfEntry(3));
    EXPECT_EQ(Cell(2, 0), ColourOfEntry(5));
    EXPECT_EQ(Cell(0, 1), ColourOfEntry(6));
    EXPECT_EQ(Cell(1, 1), ColourOfEntry(7));
    EXPECT_EQ(Cell(2, 1), kEmptyCellColour);
    m_browser.Scroll(ScrollAction::LineUp);  // row 0 comes back, its pictures now missing
    EXPECT_EQ(Cell(0, 0), kEmptyCellColour);
    // Entry 3 was moved down with its row and not read again, so it still shows although its file
    // is gone.
    EXPECT_EQ(Cell(0, 1), ColourOfEntry(3));
}

TEST_F(DatabaseBrowserTest, ThumbnailsAreCopiedOrStretchedAndGreyWhenUnreadable) {
    // 2 x 2 quadrants, top row red and green, bottom row blue and yellow.
    WriteBitmap("four.bmp", 2, 2, [](int x, int y) {
        return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : kYellow);
    });
    WriteBitmap("fifty.bmp", 50, 50, kRed);
    // The single red pixel would spread to its neighbours if a picture of exactly the cell's size
    // were resampled.
    WriteBitmap("exact.bmp", 100, 100,
                [](int x, int y) { return x == 0 && y == 0 ? kRed : kBlue; });
    // The whole file has 54 + 50 * 152 = 7654 bytes; 200 keep the header but not even one full row
    // of 152.
    WriteText("damaged.bmp", ReadText("fifty.bmp").substr(0, 200));
    WriteBitmap("../outside.bmp", 100, 100, kGreen);  // a real picture, outside the program folder
    WriteText("orvn.lib", Record("d", "four.bmp", "a") + Record("d", "fifty.bmp", "a") +
                              Record("d", "EXACT.BMP", "a") + Record("d", "missing.bmp", "a") +
                              Record("d", "damaged.bmp", "a") + Record("d", "../outside.bmp", "a") +
                              Record("d", "", "a"));
    Open();
    // The records fill the cells row by row, so missing.bmp, damaged.bmp and ../outside.bmp make
    // up the second row. In the first cell each of the 2 x 2 pixels covers 50 x 50, which puts the
    // change from red to green between x = 49 and x = 50.
    const struct {
        int column, row, x, y;
        Rgb colour;
    } pixels[] = {
        {0, 0, 0, 0, kRed},
        {0, 0, 49, 49, kRed},
        {0, 0, 50, 0, kGreen},
        {0, 0, 0, 50, kBlue},
        {0, 0, 99, 99, kYellow},
        {1, 0, 0, 0, kRed},
        {1, 0, 99, 99, kRed},
        {2, 0, 0, 0, kRed},
        {2, 0, 1, 0, kBlue},
        {2, 0, 0, 1, kBlue},
        {0, 1, 50, 50, kEmptyCellColour},
        {1, 1, 50, 50, kEmptyCellColour},
        {2, 1, 50, 50, kEmptyCellColour},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(Cell(p.column, p.row, p.x, p.y), p.colour)
            << p.column << "," << p.row << " at " << p.x << "," << p.y;
    // This file lies beside the test's folder, so TearDown would leave it behind.
    std::filesystem::remove(m_folder.parent_path() / "outside.bmp");
}

TEST_F(DatabaseBrowserTest, APressHighlightsByExclusiveOrAndAReleaseElsewhereRemovesIt) {
    WriteLevel("orvn.lib", 4);
    Open();
    const CPixelBuffer before = m_browser.Picture();
    const auto flipped = [](Rgb c, Rgb by) {
        // The ^ of two bytes is an int, which braces do not narrow to a byte without a cast.
        return Rgb{static_cast<std::uint8_t>(c.r ^ by.r), static_cast<std::uint8_t>(c.g ^ by.g),
                   static_cast<std::uint8_t>(c.b ^ by.b)};
    };
    m_browser.LeftPress(150, 50, false);
    const Rgb colour = ColourOfEntry(1);
    EXPECT_EQ(Cell(1, 0, 0, 0), colour);  // the border stays
    // The highlight is two nested outlines, one pixel in from the cell's edge with 136 and two
    // pixels in with 51. Entry 1 is (30, 190, 77), so the outer one shows (150, 54, 197). Applying
    // the same values again restores the picture.
    EXPECT_EQ(Cell(1, 0, 1, 1), flipped(colour, {136, 136, 136}));
    EXPECT_EQ(Cell(1, 0, 98, 50), flipped(colour, {136, 136, 136}));
    EXPECT_EQ(Cell(1, 0, 2, 30), flipped(colour, {51, 51, 51}));
    EXPECT_EQ(Cell(1, 0, 3, 30), colour);
    int asked = 0;
    // The release is in the next cell, so the action must not even be asked for; the comma
    // expression counts any call before giving its answer.
    EXPECT_EQ(m_browser.LeftRelease(250, 50, [&] { return ++asked, kActionSelect; }),
              BrowserOutcome::Nothing);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(std::vector(m_browser.Picture().Data(), m_browser.Picture().Data() + 60000),
              std::vector(before.Data(), before.Data() + 60000));
    // Beyond the last entry nothing is highlighted or chosen.
    EXPECT_EQ(Click(1, 1), BrowserOutcome::Nothing);
    // Cell (1, 1) is entry 1 * 3 + 1 = 4, one past the last of the four.
    EXPECT_FALSE(m_browser.Chosen());
}

TEST_F(DatabaseBrowserTest, ChoosingOpensLevelsOrChoosesTheDesignByTheAction) {
    // The kind is matched whatever its letter case: "Directory" opens a level here just as
    // "directory" does in the other tests.
    WriteText("orvn.lib", Record("Directory", "", "Rings\\rings.lib") + Record("d", "", "top.orv"));
    WriteText("Rings/rings.lib", Record("design", "", "Rings\\band.orv"));
    const struct {
        bool right;
        int action;
        BrowserOutcome outcome;
        std::size_t levels;
    } cases[] = {
        {false, kActionAppend, BrowserOutcome::LevelLoaded, 2},  // no right button: Select
        {true, kActionAppend, BrowserOutcome::Nothing, 1},
        {true, kActionInsert, BrowserOutcome::Nothing, 1},
        {true, 2, BrowserOutcome::Nothing, 1},
        {true, kActionSelect, BrowserOutcome::LevelLoaded, 2},
    };
    for (const auto& c : cases) {
        // The level stack survives Open, so each case must first be taken back to the top;
        // otherwise it would start in the level the case before had opened.
        m_browser.GoToTop();
        Open();
        EXPECT_EQ(Click(0, 0, c.right, c.action), c.outcome) << c.action;
        EXPECT_EQ(m_browser.Levels().size(), c.levels) << c.action;
    }
    EXPECT_EQ(m_browser.Levels().back(), "Rings\\rings.lib");
    // This relies on the last case having opened rings.lib, where the first cell is a design.
    EXPECT_EQ(Click(0, 0), BrowserOutcome::DesignChosen);
    EXPECT_EQ(m_browser.Chosen()->file, "Rings\\band.orv");
}

TEST_F(DatabaseBrowserTest, TheLevelStackLastsAndGoingUpAtTheTopChangesNothing) {
    WriteText("orvn.lib", Record("directory", "", "a.lib") + Record("d", "", "top.orv"));
    WriteText("a.lib", Record("directory", "", "b.lib"));
    WriteText("b.lib", Record("d", "", "1.orv") + Record("d", "", "2.orv"));
    Open();
    m_browser.GoUp();
    EXPECT_EQ(m_browser.Levels(), std::vector<std::string>{"orvn.lib"});
    EXPECT_EQ(m_browser.Entries().size(), 2u);
    Click(0, 0);
    Click(0, 0);
    EXPECT_EQ(m_browser.Levels(), (std::vector<std::string>{"orvn.lib", "a.lib", "b.lib"}));
    Open();  // the dialog again: where it was left
    // The top index has two entries as well, so it is the step up to a.lib below that shows Open
    // had come back to b.lib.
    EXPECT_EQ(m_browser.Entries().size(), 2u);
    m_browser.GoUp();
    EXPECT_EQ(m_browser.Levels().back(), "a.lib");
    Click(0, 0);
    m_browser.GoToTop();
    EXPECT_EQ(m_browser.Levels(), std::vector<std::string>{"orvn.lib"});
    EXPECT_EQ(m_browser.Entries().size(), 2u);
}

// A level naming itself or an ancestor goes back to it instead of growing the stack, and a
// level whose name leaves the program folder is an empty level.
TEST_F(DatabaseBrowserTest, LoopsAndNamesOutsideTheFolderNeverLeadAnywhereNew) {
    WriteText("orvn.lib", Record("directory", "", "a.lib") + Record("directory", "", "ORVN.LIB") +
                              Record("directory", "", "../orvn.lib"));
    WriteText("a.lib", Record("directory", "", "orvn.lib") + Record("directory", "", "a.lib"));
    Open();
    // "ORVN.LIB" counts as the level already open, because names are compared without regard to
    // case.
    Click(1, 0);
    EXPECT_EQ(m_browser.Levels(), std::vector<std::string>{"orvn.lib"});
    Click(0, 0);
    Click(1, 0);  // a.lib names itself
    EXPECT_EQ(m_browser.Levels(), (std::vector<std::string>{"orvn.lib", "a.lib"}));
    Click(0, 0);  // and its parent
    EXPECT_EQ(m_browser.Levels(), std::vector<std::string>{"orvn.lib"});
    Click(2, 0);
    // The refused name still becomes a level on the stack, but one without entries, so there is
    // nothing to scroll or choose.
    EXPECT_EQ(m_browser.Levels().back(), "../orvn.lib");
    EXPECT_TRUE(m_browser.Entries().empty());
    EXPECT_FALSE(m_browser.Range().enabled);
}

TEST_F(DatabaseBrowserTest, DeleteKeepsTheOrderAndLeavesAnIndexThatReadsBack) {
    WriteLevel("orvn.lib", 5);
    Open();
    // Deleting rewrites the index and loads the level again, hence this outcome. The later entries
    // move up one cell, and the file must hold the same entries as the browser.
    EXPECT_EQ(Click(1, 0, true, kActionDelete), BrowserOutcome::LevelLoaded);
    std::vector<std::string> files;
    for (const DatabaseEntry& entry : m_browser.Entries())
        files.push_back(entry.file);
    EXPECT_EQ(files, (std::vector<std::string>{"0.orv", "2.orv", "3.orv", "4.orv"}));
    EXPECT_EQ(Cell(1, 0), ColourOfEntry(2));
    EXPECT_EQ(ReadDatabaseIndex(Program() + "orvn.lib").entries, m_browser.Entries());
    EXPECT_TRUE(m_messages.empty());
}

// With the program folder read-only, Delete writes the user's copy and the browser reads the
// copy from then on; the shipped index is left as it was.
TEST_F(DatabaseBrowserTest, DeleteInAReadOnlyProgramFolderWritesTheUsersCopy) {
    WriteLevel("Sub/sub.lib", 3);
    WriteText("orvn.lib", Record("directory", "", "Sub\\SUB.lib"));
    const std::string shipped = ReadText("Sub/sub.lib");
    // Naming a folder for copies is all that makes the browser treat the program folder as
    // read-only; its permissions are not changed.
    const CatalogueFolders folders{Program(), Program() + "state/database/"};
    Open(folders);
    Click(0, 0);
    Click(0, 0, true, kActionDelete);
    EXPECT_EQ(ReadText("Sub/sub.lib"), shipped);
    // The record says "SUB.lib", yet the copy is named as the shipped file is spelled on disk.
    EXPECT_EQ(ReadDatabaseIndex(Program() + "state/database/Sub/sub.lib").entries.size(), 2u);
    // Starting from the top again makes the browser read the index afresh, so the two entries come
    // from the copy and not from memory.
    m_browser.GoToTop();
    Open(folders);
    Click(0, 0);
    EXPECT_EQ(m_browser.Entries().size(), 2u);
    EXPECT_EQ(m_browser.Entries().front().file, "1.orv");
}

TEST_F(DatabaseBrowserTest, RefusedRecordsAreSaidAndTheRestShown) {
    // The overlong file name costs only its own record: reading goes on with the next one, and the
    // number refused is reported in a single message.
    WriteText("orvn.lib", Record("d", "", std::string(5000, 'x')) + Record("d", "", "b.orv"));
    Open();
    ASSERT_EQ(m_browser.Entries().size(), 1u);
    EXPECT_EQ(m_browser.Entries()[0].file, "b.orv");
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find("1 damaged database records"), std::string::npos);
}

}  // namespace
}  // namespace orvane
