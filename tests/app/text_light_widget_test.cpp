// Text, Light and T-Line on the real main window: text made from the Misc menu in a real font
// chosen in the font dialog, a light created from the Light dialog, and a T-line dragged in the
// view.
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/commands/text_light_dialogs.h"
#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "light_dialog.h"
#include "main_window.h"
#include "model/curve.h"
#include "model/light.h"
#include "model/object_list.h"
#include "model/tline.h"
#include "program_window_test.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "text_dialog.h"
#include "view_widget.h"

namespace orvane {
namespace {

// Creates text, a light and a T-line through their menu commands, then inspects the objects that
// appear in the list. ObjectsOf() gathers the objects of one type code and casts without a check,
// so T must be the class that belongs to that code. WhenOpen() queues work for a modal dialog
// before the command opens it, while the T-line is dragged with mouse events at pixels from
// PixelOf(). The last test builds two dialogs directly to check their Chinese texts.
template <typename T>
std::vector<T*> ObjectsOf(int type) {
    std::vector<T*> found;
    ForEachObject([&](CModelObject& o) { found.push_back(static_cast<T*>(&o)); }, -100, type);
    return found;
}

// Rounds to the nearest pixel by adding 0.5 before the cast, which holds for non-negative
// coordinates.
QPoint PixelOf(Vec3f p) {
    Views().PrepareViewport();
    const Vec3f pixel = Views().Device().ToPixel(p);
    return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
}

// Runs act on the modal dialog of class T once it is open.
template <typename T>
void WhenOpen(std::function<void(T&)> act) {
    // The timer fires in the dialog's own event loop, so this must be called before the command
    // that opens it. The dialog is not accepted here: act has to close it, or the command never
    // returns.
    QTimer::singleShot(0, [act] {
        // A modal widget of another class gives null and fails the test.
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(*dialog);
    });
}

}  // namespace

class TextLightWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void init() {
        StartProgram([this] { StartUndoHistory(m_folder.path().toStdString() + "/"); });
        m_frame->RefreshCommandStates();
        ShowFrame();
    }

    void cleanup() { StopProgram(); }

    void textFromTheMiscMenuInARealFont() {
        // Checked first so that a machine without this font fails here, and not later on the
        // outlines of a substitute.
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
        WhenOpen<QDialog>([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Text"));
            dialog.findChild<QLineEdit*>(QStringLiteral("text"))->setText(QStringLiteral("I O"));
            // The first Text asks for a font after OK.
            WhenOpen<QFontDialog>([](QFontDialog& fonts) {
                fonts.setCurrentFont(QFont(QStringLiteral("DejaVu Sans"), 20));
                fonts.accept();
            });
            // The font handler is queued before this line, because accepting leads straight on to
            // the font dialog, whose event loop then runs the timer.
            dialog.accept();
        });
        Choose(kCmdMiscText);
        std::vector<CCurve*> curves = ObjectsOf<CCurve>(kTypeCurve);
        // I is one box; O an outer and an inner ring.
        QCOMPARE(curves.size(), std::size_t{3});
        QCOMPARE(curves[0]->PointCount(), 4);
        QVERIFY(curves[1]->PointCount() > 8);
        // Both start far beyond any real coordinate, so the first point replaces them.
        float iRight = -1e9f, oLeft = 1e9f;
        for (const Vec3f& p : curves[0]->m_points) {
            // Text lies in the plane y = 0, with x running along the line of text.
            QCOMPARE(p.y, 0.0f);
            iRight = std::max(iRight, p.x);
        }
        for (const Vec3f& p : curves[1]->m_points) {
            QCOMPARE(curves[1]->m_closed, 1);
            oLeft = std::min(oLeft, p.x);
        }
        QVERIFY(oLeft > iRight + 0.2f);  // the space moved the pen
        QCOMPARE(curves[2]->m_state, kStatePicked);

        // The font is kept: the next Text opens no font dialog.
        WhenOpen<QDialog>([](QDialog& dialog) {
            auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("text"));
            QCOMPARE(text->text(), QStringLiteral("I O"));
            text->setText(QStringLiteral("I"));
            dialog.accept();
        });
        // No handler for a font dialog is queued this time, so if one opened, this call would wait
        // on it.
        Choose(kCmdMiscText);
        // Three outlines from the first text plus one for the new I.
        QCOMPARE(ObjectsOf<CCurve>(kTypeCurve).size(), std::size_t{4});
    }

    void lightCreatedFromItsDialog() {
        WhenOpen<QDialog>([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("LIGHT"));
            auto* red = dialog.findChild<QLineEdit*>(QStringLiteral("red"));
            QCOMPARE(red->text(), QStringLiteral("200"));
            QCOMPARE(red->maxLength(), 3);
            red->setText(QStringLiteral("90"));
            dialog.findChild<QRadioButton*>(QStringLiteral("highlightOff"))->setChecked(true);
            // The handler never calls accept(), so this click must both create the light and close
            // the dialog.
            dialog.findChild<QPushButton*>(QStringLiteral("create"))->click();
        });
        Choose(kCmdMiscLight);
        const std::vector<CLight*> lights = ObjectsOf<CLight>(kTypeLight);
        QCOMPARE(lights.size(), std::size_t{1});
        QCOMPARE(lights[0]->m_red, 90);
        // Green was not edited and keeps the 200 it started with, which shows that the change to
        // red touched no other channel.
        QCOMPARE(lights[0]->m_green, 200);
        QCOMPARE(lights[0]->m_highlight, 0);
    }

    void tlineDraggedInTheView() {
        Choose(kCmdMiscTLine);
        QWidget* view = m_frame->View();
        // The drag runs down the Z axis from 1 to -2, and the line must end up where the button is
        // released, not where it was pressed.
        const QPoint press = PixelOf({0, 0, 1});
        const QPoint release = PixelOf({0, 0, -2});
        QTest::mousePress(view, Qt::LeftButton, {}, press);
        QTest::mouseMove(view, (press + release) / 2);
        QTest::mouseMove(view, release);
        QTest::mouseRelease(view, Qt::LeftButton, {}, release);
        const std::vector<CTLine*> lines = ObjectsOf<CTLine>(kTypeTLine);
        QCOMPARE(lines.size(), std::size_t{1});
        QCOMPARE(lines[0]->m_axis, 2);  // the front view's vertical axis
        // Element 14 is the Z translation of the 4 x 4 matrix, stored with its translation in
        // elements 12 to 14.
        QCOMPARE(lines[0]->m_objectFrame.current[14], -2.0f);
        QCOMPARE(lines[0]->m_state, kStatePicked);
        QCOMPARE(QString::fromStdString(PromptText()), QStringLiteral("    Z  -2"));
    }

    void chineseTexts() {
        SetLanguage(Language::TraditionalChinese);
        CTextRequest text;
        CTextDialog textDialog(text);
        CLightRequest light;
        CLightDialog lightDialog(light);
        // The language goes back to English before the comparisons, so they pass only if the
        // dialogs took their texts while being built.
        SetLanguage(Language::English);
        QCOMPARE(textDialog.windowTitle(), QStringLiteral("文字"));
        QCOMPARE(textDialog.findChild<QPushButton*>(QStringLiteral("setFont"))->text(),
                 QStringLiteral("設定字型..."));
        QCOMPARE(lightDialog.findChild<QPushButton*>(QStringLiteral("create"))->text(),
                 QStringLiteral("建立"));
        QCOMPARE(lightDialog.findChild<QRadioButton*>(QStringLiteral("highlightOff"))->text(),
                 QStringLiteral("關"));
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::TextLightWidgetTest)
#include "text_light_widget_test.moc"
