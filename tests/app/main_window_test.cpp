// The main window against the command table: menus, keys, toolbar, prompt line and the Qt
// toolkit's posting and interrupt services.
#include <QAction>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <vector>

#include "help_window.h"
#include "interaction/command_registry.h"
#include "interaction/command_table.h"
#include "interaction/program.h"
#include "key_mapping.h"
#include "main_window.h"
#include "program_window_test.h"
#include "qt_toolkit.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "view_widget.h"

namespace orvane {
namespace {

// Every command id of menu 128, in menu order.
void CollectIds(std::span<const MenuItem> items, std::vector<int>& ids) {
    // Depth first: a popup's commands are added at the place where the popup stands. Ids are
    // appended without clearing the vector or removing duplicates, so RecordEveryCommand can go on
    // adding to the same one.
    for (const MenuItem& item : items) {
        if (item.kind == MenuItemKind::Command)
            ids.push_back(item.id);
        if (item.kind == MenuItemKind::Popup)
            CollectIds(item.items, ids);
    }
}

// Compares one Qt menu with the table's entries, recursing into submenus.
void CompareMenu(const QMenu* menu, std::span<const MenuItem> items, Language language,
                 const QString& where) {
    const QList<QAction*> actions = menu->actions();
    // The sizes come first because the loop indexes the actions by table position; on a mismatch
    // the macro returns before an index can run past the end. It returns from this call alone, so
    // the caller carries on with its next entry.
    QCOMPARE(actions.size(), qsizetype(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const QAction* action = actions[qsizetype(i)];
        // The path down to the entry, built from the English names, serves as the failure message,
        // since the same text can occur in several submenus.
        const QString name = where + u'/' + QString::fromUtf8(item.english);
        switch (item.kind) {
            case MenuItemKind::Separator:
                QVERIFY2(action->isSeparator(), qPrintable(name));
                break;
            case MenuItemKind::Popup:
                QVERIFY2(action->menu() != nullptr, qPrintable(name));
                QCOMPARE(action->text(), QString::fromUtf8(MenuItemText(item, language)));
                CompareMenu(action->menu(), item.items, language, name);
                break;
            case MenuItemKind::Command:
                QVERIFY2(!action->menu() && !action->isSeparator(), qPrintable(name));
                QCOMPARE(action->text(), QString::fromUtf8(MenuItemText(item, language)));
                // The action carries its command id as data.
                QCOMPARE(action->data().toInt(), item.id);
                break;
        }
    }
}

// Picks out the frame's own actions that are marked with the dynamic property "accelerator". They
// come in the order in which they were added, and acceleratorsFollowTheTable relies on that being
// the table's order.
std::vector<QAction*> AcceleratorActions(const CMainFrame& frame) {
    std::vector<QAction*> found;
    for (QAction* action : frame.actions()) {
        if (action->property("accelerator").toBool())
            found.push_back(action);
    }
    return found;
}

}  // namespace

// Each slot gets a newly started program from init. Tests of routing call RecordEveryCommand
// first, so that triggering a command notes its id in m_dispatched instead of doing its work; the
// others look at the frame or keep the real handlers.
class MainWindowTest : public CProgramWindowTest {
    Q_OBJECT

private:
    // Ids in the order in which their handlers ran. A negative id marks the end of the handler
    // that polls for an interrupt.
    std::vector<int> m_dispatched;

    // Replaces every handler by one that records its id, so that the route is what is tested.
    void RecordEveryCommand() {
        // An empty registry drops the real handlers, so a command outside the lists below has
        // none.
        Program().m_commands = CCommandRegistry();
        std::vector<int> ids;
        CollectIds(MainMenu(), ids);
        for (const Accelerator& accelerator : Accelerators())
            ids.push_back(accelerator.commandId);
        // An id can occur twice, from the menu and from a key, such as kCmdDeformFlipUp. Both
        // handlers record the same id, so it does not matter which of them stands.
        for (int id : ids)
            Program().m_commands.Register(id, RunKind::Frame,
                                          [this, id] { m_dispatched.push_back(id); });
        // The actions' enabled states follow the registry, and a disabled QAction ignores trigger,
        // so they have to be brought up to date after the handlers change.
        m_frame->RefreshCommandStates();
    }

private slots:
    void init() {
        StartProgram();
        // The test object outlives the single slots, so ids from the previous one would still be
        // here.
        m_dispatched.clear();
    }

    void cleanup() { StopProgram(); }

    void menuBarFollowsTheCommandTable() {
        const QList<QAction*> popups = m_frame->menuBar()->actions();
        const QStringList titles = {"&File",   "&Edit",  "&View",    "&Pick", "&Copy",
                                    "&Deform", "C&urve", "&Surface", "&Misc", "&Help"};
        QCOMPARE(popups.size(), titles.size());
        for (qsizetype i = 0; i < popups.size(); ++i)
            QCOMPARE(popups[i]->text(), titles[i]);
        for (size_t i = 0; i < MainMenu().size(); ++i) {
            CompareMenu(popups[qsizetype(i)]->menu(), MainMenu()[i].items, Language::English,
                        QString::fromUtf8(MainMenu()[i].english));
        }
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Orvane"));

        // The same tree in Traditional Chinese.
        SetLanguage(Language::TraditionalChinese);
        // A second frame is built because the language is taken up during construction. English is
        // set again straight afterwards, so a check that fails below cannot leave Chinese on for
        // the following slots.
        CMainFrame chinese;
        SetLanguage(Language::English);
        const QList<QAction*> chinesePopups = chinese.menuBar()->actions();
        QCOMPARE(chinesePopups.size(), qsizetype(MainMenu().size()));
        QCOMPARE(chinesePopups.front()->text(), QStringLiteral("檔案(&F)"));
        for (size_t i = 0; i < MainMenu().size(); ++i) {
            CompareMenu(chinesePopups[qsizetype(i)]->menu(), MainMenu()[i].items,
                        Language::TraditionalChinese, QString::fromUtf8(MainMenu()[i].chinese));
        }
    }

    void everyEntryReachesDispatchCommand() {
        RecordEveryCommand();
        std::vector<int> ids;
        CollectIds(MainMenu(), ids);
        for (int id : ids)
            m_frame->CommandAction(id)->trigger();
        // Nothing runs the event loop between the triggers, so the lists agree only if each
        // trigger dispatched its id once and immediately.
        QCOMPARE(m_dispatched, ids);
    }

    void acceleratorsFollowTheTable() {
        // Sizes are compared before the loop, which uses one index for both the actions and the
        // table.
        const std::vector<QAction*> keys = AcceleratorActions(*m_frame);
        QCOMPARE(keys.size(), Accelerators().size());
        for (size_t i = 0; i < keys.size(); ++i) {
            QCOMPARE(keys[i]->shortcut(), ToKeySequence(Accelerators()[i]));
            QCOMPARE(keys[i]->data().toInt(), Accelerators()[i].commandId);
            // Keys of commands without a handler stay bound, so that they are swallowed.
            QVERIFY(keys[i]->isEnabled());
        }
        // The menus show the table's key texts, not Qt's own.
        for (int id : {kCmdViewSnap, kCmdCopyFlipUp, kCmdFileDatabase})
            QVERIFY2(m_frame->CommandAction(id)->shortcut().isEmpty(),
                     qPrintable(QString::number(id)));

        // Every key's action reaches DispatchCommand with its id.
        RecordEveryCommand();
        std::vector<int> ids;
        for (size_t i = 0; i < keys.size(); ++i) {
            // This triggers the actions directly and needs no focus or active window;
            // keyPressReachesDispatchCommand covers the way from a real key event.
            keys[i]->trigger();
            ids.push_back(Accelerators()[i].commandId);
        }
        QCOMPARE(m_dispatched, ids);
    }

    void keyPressReachesDispatchCommand() {
        RecordEveryCommand();
        m_frame->show();
        // Qt matches shortcuts in the active window, so sending keys before the frame is active
        // would lose them.
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        m_frame->View()->setFocus();
        QTest::keyClick(m_frame->View(), Qt::Key_Z);
        QTest::keyClick(m_frame->View(), Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(m_frame->View(), Qt::Key_Backspace, Qt::AltModifier);
        QTest::keyClick(m_frame->View(), Qt::Key_V, Qt::ShiftModifier);
        QTest::keyClick(m_frame->View(), Qt::Key_F6);
        // Deform > Flip 90 > Up is the same command as Shift+Up.
        m_frame->CommandAction(kCmdDeformFlipUp)->trigger();
        // Five keys and one menu trigger give six ids. kCmdDeformFlipUp stands twice, second for
        // Shift+Up and last for the menu entry.
        QCOMPARE(m_dispatched,
                 (std::vector<int>{kCmdViewSnap, kCmdDeformFlipUp, kCmdEditUndo, kCmdKeyShiftV,
                                   kCmdKeyNextPane, kCmdDeformFlipUp}));
    }

    void entriesWithoutHandlerAreDisabled() {
        // With one handler left, About should be the enabled Help entry, and Contents and Undo
        // should be disabled.
        Program().m_commands = CCommandRegistry();
        Program().m_commands.Register(kCmdHelpAbout, RunKind::Frame, [] {});
        QMenu* help = m_frame->menuBar()->actions().back()->menu();
        // Emitting the signal stands in for opening the menu, which is when the states are worked
        // out again. The toolbar follows the same refresh although Undo is not in the Help menu.
        emit help->aboutToShow();
        QVERIFY(m_frame->CommandAction(kCmdHelpAbout)->isEnabled());
        QVERIFY(!m_frame->CommandAction(kCmdHelpContents)->isEnabled());
        QVERIFY(!m_frame->MainToolBar()
                     ->widgetForAction(m_frame->CommandAction(kCmdEditUndo))
                     ->isEnabled());
        // A disabled entry's trigger and a key without handler reach nothing.
        m_frame->CommandAction(kCmdHelpContents)->trigger();
        // DispatchCommand tells the caller through its result that no handler took the id.
        QVERIFY(!DispatchCommand(kCmdKeySpace));

        Program().m_commands.Register(kCmdEditUndo, RunKind::Undo, [] {});
        // The new handler shows in the button after another refresh, so the signal is sent once
        // more.
        emit help->aboutToShow();
        QVERIFY(m_frame->MainToolBar()
                    ->widgetForAction(m_frame->CommandAction(kCmdEditUndo))
                    ->isEnabled());
    }

    void toolbarHasItsButtonsInOrder() {
        const QList<QAction*> buttons = m_frame->MainToolBar()->actions();
        QCOMPARE(buttons.size(), qsizetype(MainToolbar().size()));
        for (size_t i = 0; i < MainToolbar().size(); ++i) {
            const int id = MainToolbar()[i];
            QAction* action = buttons[qsizetype(i)];
            // An id of 0 in the toolbar table stands for a separator and has no command action to
            // look up.
            if (id == 0) {
                QVERIFY(action->isSeparator());
                continue;
            }
            // The button uses the very action of the menu entry, so its state, data and trigger
            // are shared between the two.
            QCOMPARE(action, m_frame->CommandAction(id));
            QVERIFY2(!action->icon().isNull(), qPrintable(QString::number(id)));
            QVERIFY(!action->statusTip().isEmpty());
        }
        QCOMPARE(m_frame->CommandAction(kCmdViewPanUp)->statusTip(), QStringLiteral("Pan: Up"));
        // No tool tips: the buttons swallow the request.
        m_frame->show();
        QWidget* button = m_frame->MainToolBar()->widgetForAction(buttons.front());
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        // The event lives on the stack, so it is sent and not posted. The result is true when the
        // button or an event filter on it has handled the request.
        QVERIFY(QCoreApplication::sendEvent(button, &tip));
    }

    void hoveringButtonsAndMenuEntriesLeavesThePrompt() {
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        const auto* promptLine = m_frame->findChild<QLabel*>(QStringLiteral("promptLine"));
        QVERIFY(promptLine);
        QCOMPARE(m_frame->PromptLineText(), QStringLiteral("Picking..."));

        QWidget* button =
            m_frame->MainToolBar()->widgetForAction(m_frame->CommandAction(kCmdViewFour));
        QTest::mouseMove(button, QPoint(4, 4));
        // Qt shows a hovered action's status tip as a temporary status bar message, and such a
        // message hides the bar's ordinary widgets. Hence the checks on both the message and the
        // label's visibility.
        QCOMPARE(m_frame->statusBar()->currentMessage(), QString());
        QVERIFY(promptLine->isVisible());
        QCOMPARE(m_frame->PromptLineText(), QStringLiteral("Picking..."));

        // The View menu opened from the menu bar, its "Four views" entry under the pointer.
        QAction* viewMenu = m_frame->menuBar()->actions()[2];
        // Index 2 is View in the bar's order. Activating the action opens its popup without
        // blocking, so the test can go on to move the pointer over an entry.
        m_frame->menuBar()->setActiveAction(viewMenu);
        QMenu* view = viewMenu->menu();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTest::mouseMove(view, view->actionGeometry(m_frame->CommandAction(kCmdViewFour)).center());
        QCOMPARE(m_frame->statusBar()->currentMessage(), QString());
        QVERIFY(promptLine->isVisible());
        // The prompt is read once more after the menu has closed, since closing could also disturb
        // the line.
        view->hide();
        QCOMPARE(m_frame->PromptLineText(), QStringLiteral("Picking..."));
    }

    void promptLineShowsPromptsAndKeepsThem() {
        // The program starts in the pick mode, whose prompt the frame shows from the start.
        QCOMPARE(m_frame->PromptLineText(), QStringLiteral("Picking..."));
        ShowPrompt("Bending...   0.5");
        QCOMPARE(m_frame->PromptLineText(), QStringLiteral("Bending...   0.5"));

        m_frame->show();
        QMenu* edit = m_frame->menuBar()->actions()[1]->menu();
        edit->popup(QPoint(10, 10));
        // Puts up by hand the kind of temporary message a menu could cause, then clears it; the
        // stored prompt has to come through unchanged.
        m_frame->statusBar()->showMessage(QStringLiteral("Undo"));
        edit->hide();
        m_frame->statusBar()->clearMessage();
        QCOMPARE(m_frame->PromptLineText(), QStringLiteral("Bending...   0.5"));

        // Before any prompt the idle text is "Ready".
        ResetPrompt();
        // Only a new frame shows the starting text, as m_frame has already received prompts.
        CMainFrame fresh;
        QCOMPARE(fresh.PromptLineText(), QStringLiteral("Ready"));
    }

    void frameCommandsCloseAndOpenHelp() {
        m_frame->show();
        QVERIFY(DispatchCommand(kCmdHelpContents));
        // The search runs through the frame's children, so the help window has to be one of them;
        // null means that nothing was opened.
        CHelpWindow* help = m_frame->findChild<CHelpWindow*>();
        QVERIFY(help && help->isVisible());
        QVERIFY(help->CurrentPage().endsWith(QStringLiteral("help/index.html")));

        QVERIFY(DispatchCommand(kCmdFileExit));
        // Exit hides the frame but leaves the object alive, so it can still be asked here and is
        // taken down in cleanup.
        QVERIFY(!m_frame->isVisible());
    }

    void postedCommandsRunLaterAndEscapeInterrupts() {
        RecordEveryCommand();
        Toolkit().PostCommand(kCmdPickPick);
        // Still empty: PostCommand has queued the command and returned without running it.
        QVERIFY(m_dispatched.empty());
        QCoreApplication::processEvents();
        QCOMPARE(m_dispatched, std::vector<int>{kCmdPickPick});

        m_frame->show();
        QVERIFY(!Toolkit().InterruptRequested());
        // Posted, so the key is still waiting in the queue when the poll looks for it. The queue
        // takes ownership of the event, which is why it is made with new.
        QCoreApplication::postEvent(
            m_frame->View(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        // The first poll finds the Escape and uses it up, so the second one reports nothing.
        QVERIFY(Toolkit().InterruptRequested());
        QVERIFY(!Toolkit().InterruptRequested());
        // A command posted before a long computation runs after it, not in its poll.
        Program().m_commands.Register(kCmdPickCurve, RunKind::Frame, [this] {
            // The handler records its id before the poll and the negated id after it. Had the poll
            // run the waiting kCmdPickPick, that id would stand between the two.
            m_dispatched.push_back(kCmdPickCurve);
            QVERIFY(!Toolkit().InterruptRequested());
            m_dispatched.push_back(-kCmdPickCurve);
        });
        Toolkit().PostCommand(kCmdPickCurve);
        Toolkit().PostCommand(kCmdPickPick);
        QCoreApplication::processEvents();
        // A second pass gives the other command its turn even if the poll during the first one
        // held it back.
        QCoreApplication::processEvents();
        QCOMPARE(m_dispatched,
                 (std::vector<int>{kCmdPickPick, kCmdPickCurve, -kCmdPickCurve, kCmdPickPick}));
        // Any other key is no interrupt.
        QCoreApplication::postEvent(m_frame->View(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier));
        QVERIFY(!Toolkit().InterruptRequested());

        // A left click interrupts in the top 32 rows under the menu bar, not lower down.
        const int top = m_frame->menuBar()->height();
        // Posts a press to whichever child lies at that row in the middle of the frame, with both
        // local and global positions as a real click has. The press then waits for the next poll.
        const auto click = [this](int row, Qt::MouseButton button) {
            QWidget* target = m_frame->childAt(m_frame->width() / 2, row);
            QVERIFY(target);
            const QPoint global = m_frame->mapToGlobal(QPoint(m_frame->width() / 2, row));
            QCoreApplication::postEvent(
                target, new QMouseEvent(QEvent::MouseButtonPress, target->mapFromGlobal(global),
                                        global, button, button, Qt::NoModifier));
        };
        // Row 5 below the menu bar lies within the 32 rows, and row 80 further down lies outside.
        // The right button at row 5 shows that the place alone is not enough.
        click(top + 5, Qt::LeftButton);
        QVERIFY(Toolkit().InterruptRequested());
        click(top + 5, Qt::RightButton);
        QVERIFY(!Toolkit().InterruptRequested());
        click(top + 80, Qt::LeftButton);
        QVERIFY(!Toolkit().InterruptRequested());
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::MainWindowTest)
#include "main_window_test.moc"
