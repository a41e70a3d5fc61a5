// CToolkit: every service the core asks of the windowing toolkit, behind one interface.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// A modal dialog's request: the dialog's resource id and the settings it edits. Each dialog
// derives its own request with the values it keeps; the toolkit runs the dialog on it.
struct CDialogRequest {
    explicit CDialogRequest(int dialogId) : m_dialogId(dialogId) {}
    virtual ~CDialogRequest() = default;
    int m_dialogId;
};

inline constexpr int kDialogOk = 1;
inline constexpr int kDialogCancel = 2;

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;            // empty: the toolkit's own title
    std::string filter;           // "Description|pattern|Description|pattern|"
    std::string defaultName;      // at most 255 characters
    std::string defaultSuffix;    // added when the typed name has none, e.g. "orv"
    std::string directory;        // the folder it opens in; empty: the toolkit's own choice
    int initialFilter = 0;        // 1-based filter entry selected at first; 0 the toolkit's own
    int* chosenFilter = nullptr;  // when set, receives the 1-based entry chosen, 0 if unknown
};

// A colour as red + green * 256 + blue * 65536.
using ColourValue = std::uint32_t;
// The custom colours a colour dialog offers and may change, shared by its callers.
using CustomColours = std::array<ColourValue, 16>;

// A glyph outline's point: 16.16 fixed-point glyph units, y upwards.
struct GlyphPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

enum class GlyphRecordKind {
    Line,             // straight lines to each point
    QuadraticSpline,  // control points; the last lies on the curve
};

struct GlyphRecord {
    GlyphRecordKind kind = GlyphRecordKind::Line;
    std::vector<GlyphPoint> points;
};

// One closed contour: its start point and the records that follow it.
struct GlyphContour {
    GlyphPoint start;
    std::vector<GlyphRecord> records;
};

// A glyph's native outline at the identity transformation and its horizontal advance.
struct GlyphOutline {
    std::vector<GlyphContour> contours;  // none for a blank glyph such as a space
    std::int32_t advance = 0;            // whole glyph units
};

class CToolkit {
public:
    virtual ~CToolkit() = default;

    // Shows text in the first pane of the status line at once.
    virtual void SetStatusText(const std::string& text) = 0;
    // The system's default beep.
    virtual void Beep() = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    // A modal message box with an OK button; returns when the user has closed it.
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
    // Runs the dialog modally on request; 1 OK, 2 Cancel, or a dialog's own code.
    virtual int RunDialog(CDialogRequest& request) = 0;
    // The chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> RunFileDialog(const FileDialogRequest& request) = 0;
    // The full colour chooser preset to initial; the chosen colour, or nothing when cancelled.
    virtual std::optional<ColourValue> RunColourDialog(ColourValue initial,
                                                       CustomColours& customColours) = 0;
    // The font chooser, limited to scalable outline fonts and opened on the description
    // initial (empty: the toolkit's choice); the chosen font's description, or nothing when
    // cancelled. Descriptions are the toolkit's own text.
    virtual std::optional<std::string> RunFontDialog(const std::string& initial) = 0;
    // The outline of the glyph of character code (a Unicode code point) in the font described
    // by font; nothing when that font cannot be made.
    virtual std::optional<GlyphOutline> GlyphOutlineOf(const std::string& font,
                                                       std::uint32_t code) = 0;
    // Delivers id to the command dispatcher after the current event has finished.
    virtual void PostCommand(int id) = 0;
    // True when Escape or a click in the top 32 client rows is pending; never blocks.
    virtual bool InterruptRequested() = 0;
    // Opens the help page at path in the help viewer.
    virtual void OpenHelp(const std::string& path) = 0;
    // Closes the main window (Exit).
    virtual void CloseMainWindow() = 0;
    // Shows title in the main window's title bar ("ring.orv - Orvane").
    virtual void SetWindowTitle(const std::string& /*title*/) {}
};

// The installed toolkit; a silent null toolkit when none is installed (command line, tests).
CToolkit& Toolkit();
// Installs toolkit (not owned); nullptr restores the null toolkit.
void SetToolkit(CToolkit* toolkit);

}  // namespace orvane
