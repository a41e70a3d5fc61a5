// CDatabaseBrowser: the catalogue browser's state and behaviour without a window. The level
// stack lasts for the run of the program; the entries, the grid and its picture are rebuilt
// whenever the dialog opens or a level loads. The dialog forwards its size, scroll bar and
// mouse here and shows Picture().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/catalogue_grid.h"
#include "database/catalogue_paths.h"
#include "database/database_index.h"
#include "display/pixel_buffer.h"

namespace orvane {

// The entry actions dialog's answers.
inline constexpr int kActionAppend = 175;
inline constexpr int kActionInsert = 176;
inline constexpr int kActionDelete = 177;
inline constexpr int kActionSelect = 178;

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Thumb };

enum class BrowserOutcome {
    Nothing,      // no entry chosen, or an action that does nothing
    LevelLoaded,  // a sub-level opened, or the level reloaded after Delete
    DesignChosen  // the dialog closes with OK; Chosen() names the design
};

class CDatabaseBrowser {
public:
    // Asks the action for a chosen entry (dialog 162): one of the kAction codes, or Cancel.
    using ActionAsker = std::function<int()>;
    // Shows a message (the prompt line).
    using Notifier = std::function<void(const std::string&)>;

    CDatabaseBrowser();

    // Opening the dialog: where the catalogue lies, how messages are shown; then the current
    // level is loaded and laid out for the window size.
    void Open(const CatalogueFolders& folders, Notifier notify, int windowWidth, int windowHeight);
    // The dialog was resized: the grid is laid out again and redrawn from the top row.
    void Resize(int windowWidth, int windowHeight);

    // "Go to top level..." and "Go up one level...": pop the stack and reload; at the top
    // level going up changes nothing.
    void GoToTop();
    void GoUp();

    // Moves the first visible row (position for Thumb), kept inside the range; rows that stay
    // visible are moved in the picture and only the exposed rows are drawn.
    void Scroll(ScrollAction action, int position = 0);

    // A left press at (x, y) in the grid window's pixels, the right button held or not.
    void LeftPress(int x, int y, bool rightHeld);
    // The left release at (x, y): over the pressed cell the entry is chosen (with the action
    // ask gives when the right button was held, Select otherwise).
    BrowserOutcome LeftRelease(int x, int y, const ActionAsker& ask);

    const std::vector<std::string>& Levels() const { return m_levels; }
    const std::vector<DatabaseEntry>& Entries() const { return m_entries; }
    const GridLayout& Layout() const { return m_layout; }
    const ScrollRange& Range() const { return m_range; }
    int Position() const { return m_position; }
    int FirstVisibleEntry() const { return m_layout.columns * m_position; }
    // The visible cells, columns * 100 x rows * 100, top row first.
    const CPixelBuffer& Picture() const { return m_picture; }
    // The design chosen with OK.
    const std::optional<DatabaseEntry>& Chosen() const { return m_chosen; }

private:
    void LoadLevel();
    void Rebuild();
    void DrawRows(int firstRow, int lastRow);
    void MoveRows(int rows);
    void ToggleHighlight();
    std::optional<int> EntryAt(int x, int y) const;
    BrowserOutcome Act(int action);
    BrowserOutcome Delete();
    void OpenLevel(const std::string& name);

    CatalogueFolders m_folders;
    Notifier m_notify;
    std::vector<std::string> m_levels;
    std::vector<DatabaseEntry> m_entries;
    GridLayout m_layout;
    ScrollRange m_range;
    int m_position = 0;
    CPixelBuffer m_picture;
    std::optional<GridCell> m_pressedCell;  // highlighted while the button is down
    int m_selected = -1;
    bool m_rightButton = false;
    std::optional<DatabaseEntry> m_chosen;
};

}  // namespace orvane
