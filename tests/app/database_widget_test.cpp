// File > Database on the real main window: the browser dialog over the shipped catalogue, a
// click into Rings and on the solitaire inserting it (undone by Undo), and a resize laying the
// grid out again.
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "database/database_browser.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "program_window_test.h"
#include "shell/resource_ids.h"

namespace orvane {

// When the next modal dialog opens, act runs on it (and closes it, or the test fails).
inline void WhenBrowserOpens(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dialog173"));
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

int ObjectCount() {
    int count = 0;
    for (const CModelObject* o = ObjectList().First(); o != nullptr; o = o->m_next)
        count += o->m_state >= 0;
    return count;
}

class DatabaseWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void init() { StartShownWithUndoHistory(m_folder.path().toStdString() + "/"); }

    void cleanup() { StopProgram(); }

    void clickingIntoRingsInsertsTheSolitaireAndUndoTakesItOut() {
        bool closedByChoice = false;
        WhenBrowserOpens([&closedByChoice](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Orvane Database"));
            auto* grid = dialog.findChild<QWidget*>(QStringLiteral("thumbnailGrid"));
            QVERIFY(grid);
            QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(150, 50));  // Rings, second
            QVERIFY(dialog.isVisible());
            QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(250, 50));  // the solitaire, third
            closedByChoice = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
        });
        Choose(kCmdFileDatabase);
        QVERIFY(closedByChoice);
        QCOMPARE(ObjectCount(), 6);  // band, stone, four prongs
        Choose(kCmdEditUndo);
        QCOMPARE(ObjectCount(), 0);
    }

    // A right click asks the entry's action; Select on Rings opens it, as a left click does.
    void aRightClickAsksTheEntrysAction() {
        bool asked = false;
        WhenBrowserOpens([&asked](QDialog& dialog) {
            auto* grid = dialog.findChild<QWidget*>(QStringLiteral("thumbnailGrid"));
            QVERIFY(grid);
            QTimer::singleShot(0, [&asked] {
                auto* actions = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(actions);
                QCOMPARE(actions->objectName(), QStringLiteral("dialog162"));
                auto* select = actions->findChild<QPushButton*>(QStringLiteral("control178"));
                QVERIFY(select);
                asked = true;
                select->click();
            });
            QTest::mouseClick(grid, Qt::RightButton, {}, QPoint(150, 50));
        });
        Choose(kCmdFileDatabase);
        QVERIFY(asked);
        const CDatabaseBrowser& browser = m_program->KeptDialogSettings<CDatabaseBrowser>();
        QCOMPARE(browser.Levels().size(), std::size_t{2});
        QCOMPARE(browser.Entries().size(), std::size_t{3});
        QCOMPARE(ObjectCount(), 0);
    }

    void resizingLaysTheGridOutAgain() {
        WhenBrowserOpens([](QDialog& dialog) {
            auto* grid = dialog.findChild<QWidget*>(QStringLiteral("thumbnailGrid"));
            auto* scrollBar = dialog.findChild<QScrollBar*>(QStringLiteral("scrollBar"));
            QVERIFY(grid && scrollBar);
            QCOMPARE(grid->geometry(), QRect(20, 30, 600, 400));  // 660 x 450: 6 x 4 cells, centred
            QVERIFY(!scrollBar->isEnabled());                     // two entries
            dialog.resize(439, 329);
            QCOMPARE(grid->geometry(), QRect(59, 69, 300, 200));  // 3 x 2 cells, centred
            QCOMPARE(scrollBar->geometry(), QRect(359, 69, 20, 200));
            auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("control2"));
            QVERIFY(cancel);
            cancel->click();
        });
        Choose(kCmdFileDatabase);
        QCOMPARE(ObjectCount(), 0);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::DatabaseWidgetTest)
#include "database_widget_test.moc"
