// The view widget on the real main window: it shows the core's picture pixel for pixel, keys
// and menus change views and modes, a resize lays the viewports out again; and the Grid
// settings dialog refuses spacings outside 0.01 to 100.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <memory>

#include "display/viewport_set.h"
#include "display/win_view.h"
#include "grid_settings_dialog.h"
#include "interaction/command_registry.h"
#include "interaction/program.h"
#include "main_window.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "program_window_test.h"
#include "qt_toolkit.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "view_widget.h"

namespace orvane {

// Qt Test runs each private slot between init and cleanup, so every test gets a program of its own
// holding one curve. The tests act on the widget through events and menu actions, then read the
// outcome from Views() or from the widget's pixels.
class ViewWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    CViewWidget* View() const { return m_frame->View(); }
    // The widget's own pixel at (x, y) as the screen would show it.
    QColor Shown(int x, int y) const { return View()->grab().toImage().pixelColor(x, y); }
    // Turns the core's Rgb into a QColor so that it can be compared directly with what Shown
    // returns.
    QColor InBuffer(int x, int y) const {
        const Rgb c = View()->WinView().Buffer().ColourAt(x, y);
        return QColor(c.r, c.g, c.b);
    }

private slots:
    void init() {
        StartProgram();
        ShowFrame();
        // With one step the curve is a single straight segment at z = -5 from x = -10 to 10, so
        // its place on screen can be computed. The state is set through the pointer AppendObject
        // returns, because the unique_ptr has been moved from; RedrawAll then puts the curve in
        // the picture.
        auto curve = std::make_unique<CCurve>();
        curve->SetPoints({{-10, 0, -5}, {10, 0, -5}});
        curve->m_steps = 1;
        AppendObject(std::move(curve))->m_state = kStateShown;
        RedrawAll();
    }

    void cleanup() { StopProgram(); }

    void showsTheCoreBufferAsItIs() {
        const CPixelBuffer& buffer = View()->WinView().Buffer();
        QCOMPARE(buffer.Width(), View()->width());
        QCOMPARE(buffer.Height(), View()->height());
        QCOMPARE(Shown(0, 0), QColor(255, 0, 0));  // the active frame
        QCOMPARE(Shown(20, 20), QColor(223, 223, 223));
        const CViewport& front = Views().Active();
        // z = -5 lies five units below the viewport's centre and pixel rows count downwards, so
        // the offset is added. Adding 0.5 before the cast rounds to the nearest row: at a scale of
        // 4.3, 21.5 becomes 22.
        const int y = front.m_top + front.m_height / 2 + static_cast<int>(5 * front.Scale() + 0.5f);
        const int x = front.m_left + front.m_width / 2;
        QCOMPARE(Shown(x, y), QColor(159, 159, 191));
        for (int probe : {3, 50, 200})
            QCOMPARE(Shown(probe, probe), InBuffer(probe, probe));
    }

    void keysAndMenusChangeViewsAndModes() {
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_T);
        // QCOMPARE wants both sides of one type, hence the casts of the view and mode constants to
        // int.
        QCOMPARE(Views().ActiveIndex(), int(kTopView));
        QTest::keyClick(View(), Qt::Key_Q);
        QCOMPARE(Views().DisplayModeCode(), int(kQuickMode));
        QTest::keyClick(View(), Qt::Key_3);
        QCOMPARE(Views().ActiveIndex(), int(k3DView));
        m_frame->CommandAction(kCmdViewFour)->trigger();  // Four views
        QCOMPARE(Views().Layout(), 4);
        const CViewport& front = Views().At(kFrontView);
        // With four views each viewport has a frame of its own, which covers the pixel two to the
        // left of and above its corner. The 3D view was made active by the key 3, so its frame is
        // red and the front view's is blue.
        QCOMPARE(Shown(front.m_left - 2, front.m_top - 2), QColor(0, 0, 255));
        const CViewport& view3d = Views().At(k3DView);
        QCOMPARE(Shown(view3d.m_left - 2, view3d.m_top - 2), QColor(255, 0, 0));
        // A press in the front view makes it the active one.
        QTest::mouseClick(View(), Qt::RightButton, {}, QPoint(front.m_left + 10, front.m_top + 10));
        QCOMPARE(Views().ActiveIndex(), int(kFrontView));
        QCOMPARE(Shown(front.m_left - 2, front.m_top - 2), QColor(255, 0, 0));
    }

    // The widget hands the wheel and the middle button with Shift to the core's navigation.
    void theWheelAndAShiftedMiddleDragNavigate() {
        m_frame->CommandAction(kCmdView3D)->trigger();
        const CViewport& view = Views().Active();
        const QPoint centre(view.m_left + view.m_width / 2, view.m_top + view.m_height / 2);
        // An angle delta of 120 is one notch of an ordinary wheel.
        QWheelEvent notch(centre, View()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &notch);
        QCOMPARE(view.m_zoom, 1.1f);
        // A copy is needed here: view is a reference, and the drag below changes its matrix.
        const Matrix4f turned = view.m_viewMatrix;
        QTest::mousePress(View(), Qt::MiddleButton, Qt::ShiftModifier, centre);
        // A move event has no button that caused it; the held middle button goes in the argument
        // after that.
        QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(30, 0)),
                         View()->mapToGlobal(QPointF(centre + QPoint(30, 0))), Qt::NoButton,
                         Qt::MiddleButton, Qt::ShiftModifier);
        QApplication::sendEvent(View(), &move);
        QTest::mouseRelease(View(), Qt::MiddleButton, Qt::ShiftModifier, centre + QPoint(30, 0));
        QCOMPARE(view.m_viewMatrix(0, 0), turned(0, 0));  // panned, not turned
        // The view's shift along x sits in row 3, column 0, and dragging 30 pixels to the right
        // must raise it.
        QVERIFY(view.m_viewMatrix(3, 0) > turned(3, 0));
    }

    void resizingLaysTheViewportsOutAgain() {
        m_frame->resize(700, 500);
        // The new size reaches the widget and its buffer through the event loop, so this check is
        // repeated until it holds or times out. The checks after it rely on that.
        QTRY_COMPARE(View()->WinView().Buffer().Width(), View()->width());
        // The frame takes two pixels on each side: a widget 700 wide leaves a viewport of 696.
        QCOMPARE(Views().Active().m_width, View()->width() - 4);
        QCOMPARE(Shown(View()->width() - 1, View()->height() - 1), QColor(255, 0, 0));
    }

    void gridSettingsRefuseBadSpacingsAndStayOpen() {
        CGridSettingsRequest request;
        CGridSettingsDialog dialog(request);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Grid settings..."));
        auto* spacing = dialog.findChild<QLineEdit*>(QStringLiteral("control128"));
        auto* on = dialog.findChild<QRadioButton*>(QStringLiteral("control155"));
        auto* off = dialog.findChild<QRadioButton*>(QStringLiteral("control156"));
        QVERIFY(spacing && on && off);
        QVERIFY(on->isChecked());
        QCOMPARE(spacing->text(), QStringLiteral("10"));
        QCOMPARE(off->text(), QStringLiteral("No grid"));
        dialog.show();
        for (const char* bad : {"1000", "0.001", "ten"}) {
            spacing->setText(QString::fromLatin1(bad));
            // The refusal's message box is modal; close it as a user would.
            QTimer::singleShot(0, [] {
                // This runs in the message box's own event loop while accept() is still waiting,
                // so the timer has to be set before accept() is called.
                if (QWidget* box = QApplication::activeModalWidget())
                    box->close();
            });
            dialog.accept();
            QVERIFY(dialog.isVisible());
            // A refused spacing must leave the request as it was, at its initial 10.
            QCOMPARE(request.m_spacing, 10.0f);
        }
        spacing->setText(QStringLiteral("2.5"));
        off->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(request.m_spacing, 2.5f);
        QVERIFY(!request.m_gridOn);
    }

    void gridSettingsFromTheMenuChangeTheViews() {
        // trigger() returns only once the modal dialog is closed, so the timer that fills it in
        // and accepts it is set first. Only the spacing is changed, and the grid stays on.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("control128"))->setText("5");
            dialog->accept();
        });
        m_frame->CommandAction(kCmdViewGridSettings)->trigger();
        QCOMPARE(Views().m_gridSpacing, 5.0f);
        QCOMPARE(Views().m_gridOn, 1);
    }
};

}  // namespace orvane

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(orvane::ViewWidgetTest)
#include "view_widget_test.moc"
