// The Copy menu on the real main window: Cut & Paste clicked into the view, Extend copies from
// the shared Extend dialog, and Flip 90 copies from Ctrl+Up.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "main_window.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "program_window_test.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "view_widget.h"

namespace orvane {
namespace {

// Each test starts from a shown window holding one picked curve, sends it a Copy command by menu,
// mouse or key, and reads the result back from the object list. World positions become click
// positions through PixelOf, so clicks follow the current view. New objects land at the tail of
// the list, where LastCurve finds them, while ObjectCount shows how many were made. The program is
// started and stopped around every test, so no state passes from one to the next.
QPoint PixelOf(Vec3f p) {
    Views().PrepareViewport();
    const Vec3f pixel = Views().Device().ToPixel(p);
    // Adding 0.5 before the cast rounds to the nearest pixel, as the cast alone cuts the fraction
    // off: 10.6 becomes 11.1 and then 11.
    return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
}

// Passes no callback and uses only the returned count. Deleted objects are counted too: after a
// cut and one paste the result is 2, the deleted original plus the copy.
int ObjectCount() {
    return ForEachObject(nullptr, -1, 0);
}

// Gives null when the tail is not a curve. The tests compare ObjectCount first, and a failed
// QCOMPARE leaves the test before this result is used.
const CCurve* LastCurve() {
    return dynamic_cast<const CCurve*>(ObjectList().Tail());
}

}  // namespace

class CopyWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QWidget* View() const { return m_frame->View(); }
    // Not owned: the object list takes the curve in init, and this keeps the address that
    // AppendObject returns.
    CCurve* m_curve = nullptr;

private slots:
    void init() {
        StartShownWithUndoHistory(m_folder.path().toStdString() + "/");
        RunOneShot([this] {
            auto curve = std::make_unique<CCurve>();
            curve->SetPoints({{1, 0, 1}, {3, 0, 1}, {3, 0, 2}});
            m_curve = static_cast<CCurve*>(AppendObject(std::move(curve)));
        });
        RedrawAll();
    }

    void cleanup() { StopProgram(); }

    void cutAndPasteClickedIntoTheView() {
        Choose(kCmdCopyCutPaste);  // Copy > Cut&Paste
        QCOMPARE(QString::fromStdString(PromptText()), QStringLiteral("Copying..."));
        QCOMPARE(m_curve->m_state, kStateDeleted);
        // The clicked position is the offset from the world origin, added to the cut points: (1,
        // 0, 1) + (4, 0, -2) = (5, 0, -1).
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({4, 0, -2}));
        QCOMPARE(ObjectCount(), 2);
        QCOMPARE(LastCurve()->m_state, kStatePicked);
        QCOMPARE(LastCurve()->m_points[0], Vec3f(5, 0, -1));
        // The offset applies to the cut curve again, not to the first copy: (3, 0, 2) + (-2, 0, 0)
        // = (1, 0, 2).
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({-2, 0, 0}));
        QCOMPARE(ObjectCount(), 3);
        QCOMPARE(LastCurve()->m_points[2], Vec3f(1, 0, 2));

        // Each placement is one undo step; the cut curve returns with Undelete.
        m_frame->CommandAction(kCmdEditUndo)->trigger();  // Edit > Undo
        QCOMPARE(ObjectCount(), 2);
        Choose(kCmdEditUndelete);  // Edit > Undelete
        QCOMPARE(ObjectList().First()->m_state, kStatePicked);
    }

    void nothingPickedSaysSo() {
        // The curve is picked after init, so the test unpicks it by hand to reach the refusal.
        m_curve->m_state = kStateShown;
        Choose(kCmdCopyCutPaste);
        QCOMPARE(QString::fromStdString(PromptText()), QStringLiteral("No object to be copied!!!"));
        QCOMPARE(m_curve->m_state, kStateShown);
    }

    void extendCopiesFromTheDialog() {
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Extend"));
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("count"))->text(),
                     QStringLiteral("2"));
            dialog.findChild<QLineEdit*>(QStringLiteral("count"))->setText(QStringLiteral("4"));
            dialog.findChild<QLineEdit*>(QStringLiteral("horizontal"))
                ->setText(QStringLiteral("10"));
        });
        Choose(kCmdCopyExtend);  // Copy > Extend
        QCOMPARE(ObjectCount(), 4);
        // The count of 4 includes the original, so three copies are made at steps of 10, and the
        // last starts at 1 + 3 * 10 = 31.
        QCOMPARE(LastCurve()->m_points[0], Vec3f(31, 0, 1));
        QCOMPARE(LastCurve()->m_state, kStatePicked);
    }

    void ctrlUpAddsAFlippedCopyAndUnpicks() {
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(ObjectCount(), 2);
        // Unlike Cut & Paste and Extend, which leave the new copy picked, this leaves both curves
        // unpicked.
        QCOMPARE(m_curve->m_state, kStateShown);
        QCOMPARE(LastCurve()->m_state, kStateShown);
        QVERIFY(LastCurve()->m_points[0] != m_curve->m_points[0]);
        QCOMPARE(m_curve->m_points[0], Vec3f(1, 0, 1));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::CopyWidgetTest)
#include "copy_widget_test.moc"
