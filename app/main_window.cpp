// CMainFrame: the frame's parts are built from the command table; every menu pick, button and
// key goes to DispatchCommand.
#include "main_window.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "help_window.h"
#include "interaction/command_registry.h"
#include "interaction/command_table.h"
#include "interaction/program.h"
#include "key_mapping.h"
#include "local_text.h"
#include "menu_builder.h"
#include "program_icon.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "toolbar_icons.h"
#include "view_widget.h"

namespace orvane {
namespace {

// The window title: the first field of the document template's string.
QString FrameTitle() {
    return ResourceText(kStrDocumentTemplate).section(u'\n', 0, 0);
}

// Swallows the tool-tip events of the widgets it watches.
class CToolTipBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(FrameTitle());
    setWindowIcon(ProgramIcon());
    BuildMenus();
    BuildToolBar();
    BuildAccelerators();

    m_promptLine = new QLabel(QString::fromStdString(IdleText()));
    m_promptLine->setObjectName(QStringLiteral("promptLine"));
    // Prompts such as "<World Origin> Moving..." are text, never markup.
    m_promptLine->setTextFormat(Qt::PlainText);
    m_promptLine->setTextInteractionFlags(Qt::NoTextInteraction);
    statusBar()->addWidget(m_promptLine, 1);
    statusBar()->setSizeGripEnabled(false);

    m_view = new CViewWidget(this);
    setCentralWidget(m_view);
    m_view->setFocus();
    RefreshCommandStates();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BuildMenus() {
    BuildMenuBar(menuBar(), m_commandActions, [this] { RefreshCommandStates(); });
}

void CMainFrame::BuildToolBar() {
    m_toolBar = addToolBar(LocalText("Toolbar", "工具列"));
    m_toolBar->setObjectName(QStringLiteral("toolbar128"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    for (int id : MainToolbar()) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = CommandAction(id);
        if (!action)
            continue;  // the table test keeps every button in the menu
        action->setIcon(ToolbarIcon(id));
        m_toolBar->addAction(action);
    }
    // The buttons show no tool tips (and event() keeps their status tips off the prompt line).
    auto* noToolTips = new CToolTipBlocker(m_toolBar);
    for (QAction* action : m_toolBar->actions()) {
        if (QWidget* button = m_toolBar->widgetForAction(action))
            button->installEventFilter(noToolTips);
    }
}

void CMainFrame::BuildAccelerators() {
    // Keys are bound on their own actions so that keys of commands without a handler are
    // still taken (and do nothing) and so that menus do not show Qt's own key texts.
    for (const Accelerator& accelerator : Accelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(ToKeySequence(accelerator));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(true);
        action->setData(accelerator.commandId);
        action->setProperty("accelerator", true);
        const int id = accelerator.commandId;
        connect(action, &QAction::triggered, this, [id] { DispatchCommand(id); });
        addAction(action);
    }
}

bool CMainFrame::event(QEvent* event) {
    // A status tip would hide the prompt line until the pointer moves on.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

QAction* CMainFrame::CommandAction(int id) const {
    const auto found = m_commandActions.find(id);
    return found == m_commandActions.end() ? nullptr : found->second;
}

void CMainFrame::RefreshCommandStates() {
    const CCommandRegistry& registry = Program().m_commands;
    for (const auto& [id, action] : m_commandActions)
        action->setEnabled(registry.IsEnabled(id));
}

void CMainFrame::ShowPromptText(const QString& text) {
    statusBar()->clearMessage();
    m_promptLine->setText(text);
    m_promptLine->repaint();
}

QString CMainFrame::PromptLineText() const {
    return m_promptLine->text();
}

void CMainFrame::ShowHelp(const QString& path) {
    if (!m_help)
        m_help = new CHelpWindow(this);
    m_help->ShowPage(path);
}

void CMainFrame::ShowMaximisedOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

}  // namespace orvane
