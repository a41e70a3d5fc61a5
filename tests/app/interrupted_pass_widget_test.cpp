// Input that arrives while a Shading or Rendering pass looks at pending input: a click on a
// toolbar button or the menu bar stops the pass and then does what it does, and a key reaches
// its command after the pass; nothing the user did is lost.
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <vector>

#include "display/viewport_set.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/program.h"
#include "main_window.h"
#include "program_window_test.h"
#include "shell/resource_ids.h"
#include "view_widget.h"

namespace orvane {
namespace {

// The background of an empty viewport in Shading and Rendering, and in the wireframe modes.
const QColor kScannedBackground(200, 200, 200);
const QColor kWireframeBackground(223, 223, 223);

}  // namespace

class InterruptedPassWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    // The colour of the view window's picture just inside viewport k's top left corner.
    QColor CornerOf(int k) const {
        const CViewport& viewport = Views().At(k);
        const Rgb c =
            m_frame->View()->WinView().Buffer().ColourAt(viewport.m_left + 6, viewport.m_top + 6);
        return QColor(c.r, c.g, c.b);
    }

    // Runs the display-mode command while input happens: the input is sent from inside the
    // pass's first look at pending input, as if the user acted while the pass was drawing.
    void SwitchModeWhile(int modeCommand, std::function<void()> input) {
        QTimer::singleShot(0, m_frame.get(), std::move(input));
        QVERIFY(DispatchCommand(modeCommand));
    }

    // A left click on the toolbar button of command id.
    void ClickToolbarButton(int id) {
        QWidget* button = m_frame->MainToolBar()->widgetForAction(m_frame->CommandAction(id));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void init() {
        StartProgram();
        ShowFrame();
        QVERIFY(DispatchCommand(kCmdViewFour));
    }

    void cleanup() { StopProgram(); }

    void clickedButtonRunsAfterThePassAndRedrawsWhatItChanged_data() {
        QTest::addColumn<int>("modeCommand");
        QTest::newRow("Shading") << kCmdViewShading;
        QTest::newRow("Rendering") << kCmdViewRendering;
    }

    void clickedButtonRunsAfterThePassAndRedrawsWhatItChanged() {
        QFETCH(int, modeCommand);
        const float zoom = Views().At(kFrontView).m_zoom;
        SwitchModeWhile(modeCommand, [this] { ClickToolbarButton(kCmdViewZoomIn); });
        // The click stopped the pass before it drew anything, and Zoom In has not run yet.
        QCOMPARE(Views().At(kFrontView).m_zoom, zoom);
        QCOMPARE(CornerOf(kFrontView), kWireframeBackground);

        QTRY_VERIFY(Views().At(kFrontView).m_zoom > zoom);
        for (int k : {kFrontView, kRightView, kTopView}) {
            QVERIFY(Views().At(k).m_zoom > zoom);
            QCOMPARE(CornerOf(k), kScannedBackground);
        }
    }

    void menuBarClickStopsThePassAndOpensTheMenu() {
        SwitchModeWhile(kCmdViewRendering, [this] {
            QMenuBar* bar = m_frame->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(bar->actions().front()).center());
        });
        QCOMPARE(CornerOf(kFrontView), kWireframeBackground);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QApplication::activePopupWidget()->close();
    }

    void keyPressedDuringThePassReachesItsCommandAfterIt() {
        std::vector<int> dispatched;
        Program().m_commands.Register(kCmdFileOpen, RunKind::Frame,
                                      [&dispatched] { dispatched.push_back(kCmdFileOpen); });
        m_frame->RefreshCommandStates();
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        m_frame->View()->setFocus();
        SwitchModeWhile(kCmdViewShading, [this, &dispatched] {
            QTest::keyClick(m_frame->View(), Qt::Key_O, Qt::ControlModifier);
            QVERIFY(dispatched.empty());  // not inside the pass
        });
        // A key is no interrupt: the pass ran to its end.
        QCOMPARE(CornerOf(k3DView), kScannedBackground);
        QTRY_COMPARE(dispatched, std::vector<int>{kCmdFileOpen});
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::InterruptedPassWidgetTest)
#include "interrupted_pass_widget_test.moc"
