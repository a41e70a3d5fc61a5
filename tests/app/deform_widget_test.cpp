// The Deform menu on the real main window: a Bend dragged in the view, Undo inside the tool from
// the keyboard, and Flip 90 from its Shift+arrow key.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/deform_dialogs.h"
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

// Each test deforms one four-point curve through the window's own input: menu commands, mouse
// drags and keys. The points are copied in init before any tool runs, and later states are
// compared with that copy to prove a change or a full undo. Undo works at two levels: inside a
// running tool it takes back the tool's own deformation, and after the tool has ended it takes
// back a step of the document. After a document undo, the curve is looked up in the object list
// again instead of through m_curve.
QPoint PixelOf(Vec3f p) {
    Views().PrepareViewport();
    const Vec3f pixel = Views().Device().ToPixel(p);
    // Rounds to the nearest pixel, since the cast alone would cut 7.9 down to 7.
    return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
}

}  // namespace

class DeformWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QWidget* View() const { return m_frame->View(); }

    // Points at the curve owned by the object list; the test must not delete it.
    CCurve* m_curve = nullptr;
    // A copy by value, so deforming the curve leaves it unchanged.
    std::vector<Vec3f> m_original;

private slots:
    void init() {
        StartShownWithUndoHistory(m_folder.path().toStdString() + "/");
        RunOneShot([this] {
            auto curve = std::make_unique<CCurve>();
            // The points lie evenly on both sides of the origin, so a bend about the origin has to
            // move both ends.
            curve->SetPoints({{-6, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {6, 0, 0}});
            m_curve = static_cast<CCurve*>(AppendObject(std::move(curve)));
        });
        m_original = m_curve->m_points;
        RedrawAll();
    }

    void cleanup() { StopProgram(); }

    void bendDraggedInTheViewAndUndoneInsideTheTool() {
        Choose(kCmdDeformBend);  // Deform > Bend
        QCOMPARE(QString::fromStdString(PromptText()), QStringLiteral("Bending...          0"));
        const QPoint press = PixelOf({3, 0, 0});
        const QPoint release = PixelOf({3, 0, 5});
        // The drag is sent as press, several moves and release, the order a real mouse gives, so
        // the tool passes through positions in between. Multiplying by the step before dividing
        // makes the last move end exactly on the release point: for 12 pixels, 12 * 5 / 5 = 12,
        // while 12 / 5 rounded and then times 5 gives 10.
        QTest::mousePress(View(), Qt::LeftButton, {}, press);
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(View(), press + (release - press) * step / 5);
        QTest::mouseRelease(View(), Qt::LeftButton, {}, release);
        QVERIFY(QString::fromStdString(PromptText()).startsWith(QStringLiteral("Bending...")));
        QVERIFY(m_curve->m_points != m_original);
        // Bent upwards (+Z) on both sides of the origin; the origin's neighbourhood is centred.
        QVERIFY(m_curve->m_points[0].z > 0.0f);
        QVERIFY(m_curve->m_points[3].z > 0.0f);
        // Bending also draws the left end inwards, so its x rises above -6.
        QVERIFY(m_curve->m_points[0].x > -6.0f);
        // Kept so that Redo, and later the end of the tool, can be checked against the exact bent
        // shape.
        const std::vector<Vec3f> bent = m_curve->m_points;

        View()->setFocus();
        // The tool is still running, so this key reaches its own undo, as the prompt text
        // confirms.
        QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(PromptText()),
                 QStringLiteral("Deforming has been UN-done!"));
        QCOMPARE(m_curve->m_points, m_original);
        m_frame->CommandAction(kCmdEditRedo)->trigger();  // Edit > Redo
        QCOMPARE(m_curve->m_points, bent);

        // The next command keeps the bend as one undo step of the document.
        Choose(kCmdPickPick);
        QCOMPARE(m_curve->m_points, bent);
        // The same key now acts on the document, because Pick has ended the tool.
        QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(dynamic_cast<CCurve*>(ObjectList().First())->m_points, m_original);
    }

    void xformDialogStartsMoveAndKeepsTheOrigin() {
        // Queued before Choose because the modal dialog blocks that call. The timer then fires
        // inside the dialog's own event loop, where it can find the dialog and press its button. A
        // failed check in here leaves only the lambda, not the test.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("XForm"));
            QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("worldOrigin"))->isChecked());
            QVERIFY(!dialog->findChild<QRadioButton*>(QStringLiteral("objectOrigin"))->isEnabled());
            dialog->findChild<QRadioButton*>(QStringLiteral("objectAxis"))->setChecked(true);
            // This button both closes the dialog and picks the tool, so the prompt speaks of
            // moving once Choose returns.
            dialog->findChild<QPushButton*>(QStringLiteral("move"))->click();
        });
        Choose(kCmdDeformXform);  // Deform > Xform
        QVERIFY(QString::fromStdString(PromptText())
                    .startsWith(QStringLiteral("<Object Axis> Moving...")));
        // Mode 1 stands for the objectAxis button checked above, and it is kept for the next use
        // of the dialog.
        QCOMPARE(m_program->KeptDialogSettings<CXformRequest>().m_originMode, 1);
        const QPoint press = PixelOf({0, 0, 0});
        const QPoint release = PixelOf({0, 0, 3});
        QTest::mousePress(View(), Qt::LeftButton, {}, press);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(View(), press + (release - press) * step / 4);
        QTest::mouseRelease(View(), Qt::LeftButton, {}, release);
        const float dz = m_curve->m_points[0].z - m_original[0].z;
        // The drag covers 3 units but passes through whole pixels, so the distance is checked
        // within half a unit.
        QVERIFY(dz > 2.5f && dz < 3.5f);
        // The drag is straight up in the view, so x must not change at all.
        QCOMPARE(m_curve->m_points[0].x, m_original[0].x);
        // One drag is one undo step of the document.
        m_frame->CommandAction(kCmdEditUndo)->trigger();  // Edit > Undo
        QCOMPARE(dynamic_cast<CCurve*>(ObjectList().First())->m_points, m_original);
    }

    void flip90FromShiftUp() {
        View()->setFocus();
        // Front view: Left turns the right side (+X) towards the viewer (-Y), Up then turns
        // the near side up: (6, 0, 0) -> (0, -6, 0) -> (0, 0, 6).
        QTest::keyClick(View(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(m_curve->m_points[3], Vec3f(0, -6, 0));
        QTest::keyClick(View(), Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(m_curve->m_points[3], Vec3f(0, 0, 6));
        // Each turn is its own undo step, so one undo takes back Up and leaves the result of Left.
        QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(dynamic_cast<CCurve*>(ObjectList().First())->m_points[3], Vec3f(0, -6, 0));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::DeformWidgetTest)
#include "deform_widget_test.moc"
