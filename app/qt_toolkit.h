// CQtToolkit: the toolkit seam implemented with Qt for the running program.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "shell/toolkit.h"

namespace orvane {

class CMainFrame;

// Prompts go to the frame's prompt line, dialogs run modal over the frame, posted commands
// run from the event loop. Without a frame (before it exists or after it is gone) the
// services that need one do nothing or answer Cancel.
class CQtToolkit final : public QObject, public CToolkit {
public:
    CQtToolkit();
    ~CQtToolkit() override;

    void AttachFrame(CMainFrame* frame) { m_frame = frame; }

    void SetStatusText(const std::string& text) override;
    void Beep() override;
    void SetBusyCursor(bool busy) override;
    void MessageBox(const std::string& text, const std::string& caption) override;
    int RunDialog(CDialogRequest& request) override;
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override;
    std::optional<ColourValue> RunColourDialog(ColourValue initial,
                                               CustomColours& customColours) override;
    std::optional<std::string> RunFontDialog(const std::string& initial) override;
    std::optional<GlyphOutline> GlyphOutlineOf(const std::string& font,
                                               std::uint32_t code) override;
    void PostCommand(int id) override;
    bool InterruptRequested() override;
    void OpenHelp(const std::string& path) override;
    void CloseMainWindow() override;
    void SetWindowTitle(const std::string& title) override;

protected:
    // While InterruptRequested looks at pending input, user input is swallowed and only
    // Escape or a left click in the top 32 client rows of the frame is noted.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<CMainFrame> m_frame;
    bool m_busy = false;
    bool m_polling = false;
    bool m_interrupt = false;
    std::vector<int> m_deferred;  // posted commands that came due during a poll
};

}  // namespace orvane
