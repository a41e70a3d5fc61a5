// Picking and undo on the real main window: mouse presses, drags and keys on the view widget
// reach the pick mode and the snapshot ring exactly as a user's would.
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "main_window.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "program_window_test.h"
#include "qt_toolkit.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "view_widget.h"

namespace orvane {
namespace {

// Drives mouse and keyboard input at the view widget and checks what it does to the pick states
// and the undo history. init() builds the program, snapshots the empty document, then adds three
// lines in one command. States() reads m_state in list order, so the expected vectors stand for
// the X line through the origin, the Z line through the origin and the X line at z = 8. PixelOf()
// turns model points into the pixels to press.
std::vector<int> States() {
    std::vector<int> states;
    for (const CModelObject* object = ObjectList().First(); object; object = object->m_next)
        states.push_back(object->m_state);
    return states;
}

// A shown straight curve from a to b.
void AddLine(Vec3f a, Vec3f b) {
    auto curve = std::make_unique<CCurve>();
    curve->SetPoints({a, b});
    curve->m_steps = 1;
    AppendObject(std::move(curve))->m_state = kStateShown;
}

// Adding 0.5 before the cast rounds a non-negative coordinate to the nearest pixel: 12.6 becomes
// 13 and 12.4 stays 12.
QPoint PixelOf(Vec3f p) {
    Views().PrepareViewport();
    const Vec3f pixel = Views().Device().ToPixel(p);
    return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
}

}  // namespace

class PickingWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QWidget* View() const { return m_frame->View(); }

private slots:
    void init() {
        // The slash is appended because QTemporaryDir::path() returns the folder without one.
        StartProgram([this] { StartUndoHistory(m_folder.path().toStdString() + "/"); });
        ShowFrame();
        // This must come before the lines are added: the last undo in undoAndRedoFromKeysAndMenu()
        // returns to it and expects an empty list.
        WriteSnapshot();  // the new document's
        RunOneShot([] {
            AddLine({-5, 0, 0}, {5, 0, 0});
            AddLine({0, 0, -5}, {0, 0, 5});
            AddLine({-5, 0, 8}, {5, 0, 8});
        });
        RedrawAll();
    }

    void cleanup() { StopProgram(); }

    void clickBandAndRightButtonPick() {
        const QPoint centre = PixelOf({0, 0, 0});
        QTest::mouseClick(View(), Qt::LeftButton, {}, centre);
        QCOMPARE(States(), (std::vector<int>{0, 1, 0}));
        // The band is 80 pixels square around the crossing of the first two lines. It flips both:
        // the first goes from 0 to 1 and the second, picked by the click, from 1 to 0. The line at
        // z = 8 stays unpicked.
        QTest::mousePress(View(), Qt::LeftButton, {}, centre + QPoint(-40, -40));
        QTest::mouseMove(View(), centre + QPoint(40, 40));
        QTest::mouseRelease(View(), Qt::LeftButton, {}, centre + QPoint(40, 40));
        QCOMPARE(States(), (std::vector<int>{1, 0, 0}));
        QTest::mouseClick(View(), Qt::RightButton, {}, centre);
        QCOMPARE(States(), (std::vector<int>{0, 0, 0}));
        QCOMPARE(QString::fromStdString(PromptText()), QStringLiteral("Picking..."));
    }

    void undoAndRedoFromKeysAndMenu() {
        // Only the third line passes here, since the Z line ends at z = 5.
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({0, 0, 8}));
        QCOMPARE(States(), (std::vector<int>{0, 0, 1}));
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(States(), (std::vector<int>{0, 0, 0}));
        m_frame->CommandAction(kCmdEditRedo)->trigger();  // Edit > Redo
        QCOMPARE(States(), (std::vector<int>{0, 0, 1}));
        // Redo has restored the pick, so this undo removes it again and leaves the three lines
        // unpicked. The menu undo that follows removes the lines themselves.
        QTest::keyClick(View(), Qt::Key_Backspace, Qt::AltModifier);
        m_frame->CommandAction(kCmdEditUndo)->trigger();  // Edit > Undo: back to the new document
        QVERIFY(ObjectList().Empty());
        QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(PromptText()), QStringLiteral("No more undo!!!"));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::PickingWidgetTest)
#include "picking_widget_test.moc"
