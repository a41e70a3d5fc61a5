// The catalogue browser: loading levels, drawing and scrolling the grid, choosing entries.
#include "database/database_browser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "database/catalogue_thumbnails.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Keeps a stack of index names, loads the entries of the innermost one and shows them as a
// scrollable grid of thumbnails in a picture buffer. A change of level goes through LoadLevel,
// which reads the index and calls Rebuild to reset the scroll position and redraw. A choice takes
// two steps: LeftPress records the entry and highlights its cell, and LeftRelease on that same
// cell passes the action to Act, which picks a design, opens a sub-level or deletes the entry.
std::string Formatted(int id, long value) {
    char text[512];
    std::snprintf(text, sizeof text, LoadResourceString(id), value);
    return text;
}

}  // namespace

// The stack holds at least the top level from here on: GoToTop keeps one name, GoUp pops only
// above one, and OpenLevel keeps the level it matches. LoadLevel relies on this when it calls
// back().
CDatabaseBrowser::CDatabaseBrowser() : m_levels{kTopLevelIndex} {}

void CDatabaseBrowser::Open(const CatalogueFolders& folders, Notifier notify, int windowWidth,
                            int windowHeight) {
    // The level stack is left as it was, so the dialog reopens on the level last shown, while an
    // earlier choice is forgotten.
    m_folders = folders;
    m_notify = std::move(notify);
    m_layout = LayOutGrid(windowWidth, windowHeight);
    m_chosen.reset();
    LoadLevel();
}

void CDatabaseBrowser::Resize(int windowWidth, int windowHeight) {
    m_layout = LayOutGrid(windowWidth, windowHeight);
    Rebuild();
}

void CDatabaseBrowser::GoToTop() {
    m_levels.resize(1);
    LoadLevel();
}

void CDatabaseBrowser::GoUp() {
    if (m_levels.size() > 1)
        m_levels.pop_back();
    LoadLevel();
}

void CDatabaseBrowser::LoadLevel() {
    const std::optional<std::string> path = IndexToRead(m_levels.back(), m_folders);
    // A refused name gives an empty index, so the level shows as a grid without entries and the
    // user can still go up.
    DatabaseIndex index = path ? ReadDatabaseIndex(*path) : DatabaseIndex{};
    m_entries = std::move(index.entries);
    if (m_notify && index.refusedRecords > 0)
        m_notify(Formatted(kStrDatabaseRecordsRefused, index.refusedRecords));
    if (m_notify && index.cutShort)
        m_notify(Formatted(kStrDatabaseIndexCut, static_cast<long>(m_entries.size())));
    // The old selection indexed the entries just replaced.
    m_selected = -1;
    Rebuild();
}

void CDatabaseBrowser::Rebuild() {
    m_range = ScrollRangeFor(m_layout, static_cast<int>(m_entries.size()));
    m_position = 0;
    // Dropped without toggling the highlight off, because the whole picture is redrawn below.
    m_pressedCell.reset();
    m_picture.Resize(m_layout.columns * kCellSize, m_layout.Height());
    DrawRows(0, m_layout.rows - 1);
}

void CDatabaseBrowser::DrawRows(int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < m_layout.columns; ++column) {
            // With 5 columns and position 2, row 1, column 3 shows entry 10 + 5 + 3 = 18. Cells
            // past the last entry keep an unset path and are drawn as empty.
            const std::size_t index = static_cast<std::size_t>(FirstVisibleEntry()) +
                                      static_cast<std::size_t>(row * m_layout.columns + column);
            std::optional<std::string> path;
            if (index < m_entries.size())
                path = CatalogueFile(m_entries[index].picture, m_folders.program).value_or("");
            DrawCell(m_picture, column * kCellSize, row * kCellSize, path);
        }
    }
}

void CDatabaseBrowser::Scroll(ScrollAction action, int position) {
    int target = m_position;
    switch (action) {
        case ScrollAction::LineUp:
            target -= 1;
            break;
        case ScrollAction::LineDown:
            target += 1;
            break;
        case ScrollAction::PageUp:
            target -= m_layout.rows;
            break;
        case ScrollAction::PageDown:
            target += m_layout.rows;
            break;
        case ScrollAction::Thumb:
            target = position;
            break;
    }
    target = std::clamp(target, 0, m_range.enabled ? m_range.maximum : 0);
    if (target == m_position)
        return;
    // The highlight must come off before the pixels move; otherwise it would be carried along to
    // another row, where a later toggle would miss it. Forgetting the cell also makes the coming
    // release choose nothing.
    if (m_pressedCell)
        ToggleHighlight();
    m_pressedCell.reset();
    MoveRows(target - m_position);
}

// Shifts the picture by rows (positive: the view moves down the list) and draws what came in.
void CDatabaseBrowser::MoveRows(int rows) {
    const int visible = m_layout.rows;
    // Updated before any drawing, since DrawRows works out its entries from the position.
    m_position += rows;
    // With 4 visible rows and a move of +1, 3 rows are kept: they shift up by one and only row 3
    // is drawn. A move of 4 or more keeps none, so the whole grid is drawn.
    const int kept = visible - std::abs(rows);
    if (kept <= 0) {
        DrawRows(0, visible - 1);
        return;
    }
    const std::size_t rowPixels = static_cast<std::size_t>(m_picture.Width()) * kCellSize;
    const std::size_t shift = static_cast<std::size_t>(visible - kept) * rowPixels;
    const std::size_t keptBytes =
        static_cast<std::size_t>(kept) * rowPixels * sizeof(std::uint32_t);
    std::uint32_t* data = m_picture.Data();
    if (rows > 0) {
        // The two areas overlap when more than half of the rows stay, which memmove allows and
        // memcpy does not. The shift counts pixels, the length counts bytes.
        std::memmove(data, data + shift, keptBytes);
        DrawRows(kept, visible - 1);
    } else {
        std::memmove(data + shift, data, keptBytes);
        DrawRows(0, visible - kept - 1);
    }
}

void CDatabaseBrowser::ToggleHighlight() {
    ToggleCellHighlight(m_picture, m_pressedCell->column * kCellSize,
                        m_pressedCell->row * kCellSize);
}

std::optional<int> CDatabaseBrowser::EntryAt(int x, int y) const {
    const std::optional<GridCell> cell = CellAt(m_layout, x, y);
    if (!cell)
        return std::nullopt;
    const long index =
        FirstVisibleEntry() + static_cast<long>(cell->row) * m_layout.columns + cell->column;
    if (index >= static_cast<long>(m_entries.size()))
        return std::nullopt;
    return static_cast<int>(index);
}

void CDatabaseBrowser::LeftPress(int x, int y, bool rightHeld) {
    // A press can arrive while a cell is still highlighted, so that cell is restored first.
    if (m_pressedCell)
        ToggleHighlight();
    m_pressedCell.reset();
    m_rightButton = rightHeld;
    const std::optional<int> entry = EntryAt(x, y);
    m_selected = entry.value_or(-1);
    if (!entry)
        return;
    m_pressedCell = CellAt(m_layout, x, y);
    ToggleHighlight();
}

BrowserOutcome CDatabaseBrowser::LeftRelease(int x, int y, const ActionAsker& ask) {
    if (!m_pressedCell)
        return BrowserOutcome::Nothing;
    const bool sameCell = CellAt(m_layout, x, y) == m_pressedCell;
    // The highlight is cleared wherever the button comes up, and before ask runs or a level
    // reloads.
    ToggleHighlight();
    m_pressedCell.reset();
    if (!sameCell || m_selected < 0)
        return BrowserOutcome::Nothing;
    return Act(m_rightButton && ask ? ask() : kActionSelect);
}

BrowserOutcome CDatabaseBrowser::Act(int action) {
    // A copy, because opening a level replaces m_entries while the entry's name is still in use.
    const DatabaseEntry entry = m_entries[static_cast<std::size_t>(m_selected)];
    switch (action) {
        case kActionSelect:
            if (!entry.IsLevel()) {
                m_chosen = entry;
                return BrowserOutcome::DesignChosen;
            }
            OpenLevel(entry.file);
            return BrowserOutcome::LevelLoaded;
        case kActionDelete:
            return Delete();
        default:  // Append and Insert do nothing; Cancel neither
            return BrowserOutcome::Nothing;
    }
}

// A level already on the stack (an index naming itself or an ancestor) is returned to rather
// than stacked again, so a looping catalogue never grows the stack.
void CDatabaseBrowser::OpenLevel(const std::string& name) {
    // Levels are compared by resolved path, so names differing only in slash direction match. If
    // the stack is top, A, B and B names A, B is dropped and A reloads. A refused name matches
    // nothing and is pushed.
    const std::optional<std::string> wanted = CatalogueFile(name, m_folders.program);
    const auto same = std::find_if(m_levels.begin(), m_levels.end(), [&](const std::string& level) {
        return wanted && CatalogueFile(level, m_folders.program) == wanted;
    });
    if (same != m_levels.end())
        m_levels.erase(same + 1, m_levels.end());
    else
        m_levels.push_back(name);
    LoadLevel();
}

BrowserOutcome CDatabaseBrowser::Delete() {
    std::vector<DatabaseEntry> kept = m_entries;
    kept.erase(kept.begin() + m_selected);
    const std::optional<std::string> path = IndexToWrite(m_levels.back(), m_folders);
    const FileWriteResult written =
        path ? WriteDatabaseIndex(*path, kept) : FileWriteResult{false, "no folder to write in"};
    if (!written && m_notify)
        m_notify(std::string(LoadResourceString(kStrCannotWriteDatabase)) + " " + written.error);
    // Reloaded whether or not the write worked, so the grid shows what the index file holds; after
    // a failed write the entry is still listed.
    LoadLevel();
    return BrowserOutcome::LevelLoaded;
}

}  // namespace orvane
