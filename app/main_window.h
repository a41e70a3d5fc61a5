// CMainFrame: the single-document main window with menu 128, accelerators, toolbar 128, the
// one-pane prompt line and the view in the centre.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>

class QAction;
class QEvent;
class QLabel;
class QToolBar;

namespace orvane {

class CHelpWindow;
class CViewWidget;

class CMainFrame : public QMainWindow {
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Shows text in the prompt line at once (a status hint on top of it is cleared).
    void ShowPromptText(const QString& text);
    QString PromptLineText() const;
    // Opens the help page at path in the help window.
    void ShowHelp(const QString& path);
    // Enables each menu entry and toolbar button whose command has a handler.
    void RefreshCommandStates();
    // Shows the window maximised; without a window manager it is also sized to the screen.
    void ShowMaximisedOnScreen();

    // The action that menu and toolbar share for command id, or nullptr.
    QAction* CommandAction(int id) const;
    QToolBar* MainToolBar() const { return m_toolBar; }
    CViewWidget* View() const { return m_view; }

protected:
    // Swallows the status tips of hovered buttons and menu entries: the prompt line keeps the
    // current mode's prompt, which is the user's guide in every mode.
    bool event(QEvent* event) override;

private:
    void BuildMenus();
    void BuildAccelerators();
    void BuildToolBar();

    std::map<int, QAction*> m_commandActions;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_promptLine = nullptr;
    CViewWidget* m_view = nullptr;
    QPointer<CHelpWindow> m_help;
};

}  // namespace orvane
