// Curve creation on the real main window: a curve drawn with mouse clicks in the view, and the
// Circle, Extend and Revolve dialogs opened from the Curve menu.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "display/draw_colours.h"
#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/commands/curve_creation_dialogs.h"
#include "interaction/program.h"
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

// The tests choose Curve commands on a shown window, fill in the dialog if the command has one,
// then click in the view where the mode asks for positions. The dialog handler is registered
// before Choose, because the dialog opens while that command runs. Results are read from the tail
// of the object list, the prompt line, the settings the program keeps and, in one test, the drawn
// pixels. A drawing mode goes on taking clicks until another command is chosen, so the tests
// choose Pick before checking that the curve is picked.
QPoint PixelOf(Vec3f p) {
    Views().PrepareViewport();
    const Vec3f pixel = Views().Device().ToPixel(p);
    // The cast drops the fraction, so 0.5 is added first to hit the nearest pixel: 20.7 gives 21,
    // not 20.
    return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
}

// A curve still being drawn is already at the tail, so this also works before the mode ends. The
// result is null if the tail is some other kind of object.
CCurve* LastCurve() {
    return dynamic_cast<CCurve*>(ObjectList().Tail());
}

}  // namespace

class CurveDrawingWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QWidget* View() const { return m_frame->View(); }

private slots:
    // The command states are refreshed before the window is shown. These tests start without an
    // undo folder, since none of them undoes anything.
    void init() {
        StartProgram();
        m_frame->RefreshCommandStates();
        ShowFrame();
    }

    void cleanup() { StopProgram(); }

    void clicksDrawACurveThatStaysPicked() {
        Choose(kCmdCurveSimple);  // Curve > Simple
        QCOMPARE(QString::fromStdString(PromptText()), QStringLiteral("Making a simple curve..."));
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({-5, 0, 0}));
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({0, 0, 0}));
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({5, 0, 0}));
        // The prompt follows the latest click, here the third one at (5, 0, 0), with each number
        // padded to a fixed width.
        QCOMPARE(QString::fromStdString(PromptText()),
                 QStringLiteral("    X        5    Y        0    Z        0"));
        CCurve* curve = LastCurve();
        QVERIFY(curve);
        QCOMPARE(curve->PointCount(), 3);
        // The same pointer is used on both sides of this command: ending the mode keeps the curve
        // object and changes its state to picked.
        Choose(kCmdPickPick);  // Pick ends the mode
        QCOMPARE(curve->m_state, kStatePicked);
        QCOMPARE(curve->m_points[2], Vec3f(5, 0, 0));
        const QImage picture = View()->grab().toImage();
        // Halfway between the first two clicks, at x = -5 and x = 0. All three points lie on the X
        // axis, so the curve must cover this pixel, and the sample stays clear of the clicked
        // points themselves.
        const QPoint onCurve = PixelOf({-2.5f, 0, 0});
        // Taken from the drawing constant, so the check follows the picked colour if that is
        // changed.
        const Rgb white = kPickedColour;
        QCOMPARE(picture.pixelColor(onCurve), QColor(white.r, white.g, white.b));
    }

    void circleDialogMakesTheCurveAndKeepsItsValues() {
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Making a circle..."));
            auto* count = dialog.findChild<QComboBox*>(QStringLiteral("count"));
            QCOMPARE(count->currentText(), QStringLiteral("6"));
            count->setCurrentText(QStringLiteral("8"));
            dialog.findChild<QLineEdit*>(QStringLiteral("size"))->setText(QStringLiteral("3"));
            // Index 1 makes the size something other than a diameter, as the m_diameter check
            // below confirms.
            dialog.findChild<QComboBox*>(QStringLiteral("sizeKind"))->setCurrentIndex(1);
        });
        Choose(kCmdCurveCircle);  // Curve > Circle
        QVERIFY(LastCurve());
        QCOMPARE(LastCurve()->PointCount(), 8);
        QCOMPARE(LastCurve()->m_closed, 1);
        // The program holds the request between uses of the dialog. Reading it here shows what was
        // stored, apart from what the second dialog displays.
        const CCircleRequest& kept = m_program->KeptDialogSettings<CCircleRequest>();
        QCOMPARE(kept.m_size, 3.0);
        QVERIFY(!kept.m_diameter);
        // The second handler changes nothing. It only checks that the dialog opens on the 8 and 3
        // entered before, instead of the first default of 6.
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("count"))->currentText(),
                     QStringLiteral("8"));
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("size"))->text(),
                     QStringLiteral("3"));
        });
        Choose(kCmdCurveCircle);
    }

    void extendAndRevolveDialogsStartTheirModes() {
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Extend"));
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("count"))->text(),
                     QStringLiteral("2"));
            dialog.findChild<QLineEdit*>(QStringLiteral("count"))->setText(QStringLiteral("3"));
            dialog.findChild<QLineEdit*>(QStringLiteral("horizontal"))
                ->setText(QStringLiteral("2.5"));
        });
        Choose(kCmdCurveExtend);  // Curve > Extend
        QCOMPARE(QString::fromStdString(PromptText()),
                 QStringLiteral("Making an extending curve..."));
        // One click is enough: the dialog's count and step supply the other points.
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({0, 0, 0}));
        QCOMPARE(LastCurve()->PointCount(), 3);
        // Three points at steps of 2.5 from the click give x = 0, 2.5 and 5, so the last index
        // holds 5.
        QCOMPARE(LastCurve()->m_points[2], Vec3f(5, 0, 0));

        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Revolve"));
            QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("fullRevolution"))->isChecked());
            QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("inOut"))->isChecked());
            dialog.findChild<QComboBox*>(QStringLiteral("number"))
                ->setCurrentText(QStringLiteral("6"));
        });
        Choose(kCmdCurveRevolve);  // Curve > Revolve
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({4, 0, 0}));
        // Six points also show that the tail is a new curve, since the extended one had three.
        QCOMPARE(LastCurve()->PointCount(), 6);
        Choose(kCmdPickPick);
        QCOMPARE(LastCurve()->m_state, kStatePicked);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::CurveDrawingWidgetTest)
#include "curve_drawing_widget_test.moc"
