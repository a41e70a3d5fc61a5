// CQtToolkit: the toolkit seam implemented with Qt for the running program.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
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
    // While InterruptRequested looks at pending input, user input is held back: Escape is
    // noted as the interrupt and goes, a left click in the top rows is noted and kept, and
    // everything else is kept. What is kept reaches its receiver, in order, once the long
    // work is over.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether event, sent to receiver, is a left press or double click in the frame's menu bar
    // or the top 32 rows of its client area (the toolbar's row among them).
    bool InInterruptRows(const QObject& receiver, const QEvent& event) const;
    // Keeps a copy of event for receiver; a key whose receiver is gone by then is refused.
    void Hold(QObject* receiver, const QEvent& event);
    void RunPostedCommand(int id);
    // Lets the held input and commands go once no poll is running (and no modal dialog
    // would get input meant for the frame); until then it asks again later.
    void ScheduleRelease();
    void ReleaseHeld();

    QPointer<CMainFrame> m_frame;
    bool m_busy = false;
    bool m_polling = false;
    bool m_interrupt = false;
    bool m_releaseScheduled = false;
    // Input and posted commands that came during polls, in the order they came.
    std::vector<std::function<void()>> m_held;
};

}  // namespace orvane
