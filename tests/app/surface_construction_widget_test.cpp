// Surface construction on the real main window: Extend from the Surface menu through its
// dialog, and a Loft picked with clicks in the view.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/commands/surface_construction_dialogs.h"
#include "interaction/program.h"
#include "main_window.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "qt_toolkit.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "view_widget.h"

namespace orvane {
namespace {

// Runs surface commands from the real menu entries and checks the surface they leave at the end of
// the object list, along with the state of the curves they used. init() builds toolkit, program
// and frame in that order, and cleanup() undoes it in reverse. Tests add rows of points, queue a
// handler for a modal dialog before choosing its command, or click at pixels that PixelOf()
// computes from model points. The rail test also follows the dialog's choices into the settings
// the program keeps.
QPoint PixelOf(Vec3f p) {
    Views().PrepareViewport();
    const Vec3f pixel = Views().Device().ToPixel(p);
    return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
}

// Gives null when the list is empty or its last object is not a surface, so callers verify the
// result before using it.
CSurface* LastSurface() {
    return dynamic_cast<CSurface*>(ObjectList().Tail());
}

// A straight curve of four points along X at height z, in the given state.
CCurve* AppendRow(float z, int state) {
    auto curve = std::make_unique<CCurve>();
    curve->SetPoints({{-4, 0, z}, {-1, 0, z}, {1, 0, z}, {4, 0, z}});
    // The curve moves into the list here. Tests hold on to the returned pointer without owning it,
    // and still read m_state through it after a command has marked the curve deleted.
    CModelObject* appended = AppendObject(std::move(curve));
    appended->m_state = state;
    return static_cast<CCurve*>(appended);
}

// When the next modal dialog opens, fill sets its controls, then it is accepted.
void WhenDialogOpens(std::function<void(QDialog&)> fill) {
    // A zero timer fires the next time an event loop runs. Call this just before the command, so
    // that the loop is the dialog's own; afterwards would be too late, as the command blocks until
    // the dialog closes.
    QTimer::singleShot(0, [fill] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        fill(*dialog);
        // A failed QVERIFY or QCOMPARE inside fill returns only from fill, so the dialog is still
        // accepted and the command can finish.
        dialog->accept();
    });
}

}  // namespace

class SurfaceConstructionWidgetTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the frame goes before the program and the program
    // before the toolkit, as in cleanup().
    std::unique_ptr<CQtToolkit> m_toolkit;
    std::unique_ptr<CProgram> m_program;
    std::unique_ptr<CMainFrame> m_frame;

    QWidget* View() const { return m_frame->View(); }

    void Choose(int id) {
        QAction* action = m_frame->CommandAction(id);
        // The null test comes first so that isEnabled() is not called on a missing action. A
        // failure returns from Choose() only; the calling test runs on.
        QVERIFY2(action && action->isEnabled(), qPrintable(QString::number(id)));
        action->trigger();
    }

private slots:
    void init() {
        SetLanguage(Language::English);
        m_toolkit = std::make_unique<CQtToolkit>();
        SetToolkit(m_toolkit.get());
        m_program = std::make_unique<CProgram>();
        m_frame = std::make_unique<CMainFrame>();
        m_toolkit->AttachFrame(m_frame.get());
        m_frame->RefreshCommandStates();
        m_frame->resize(900, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    void cleanup() {
        m_frame.reset();
        m_program.reset();
        // The global toolkit pointer is cleared before the object it points to is destroyed.
        SetToolkit(nullptr);
        m_toolkit.reset();
    }

    void extendFromTheSurfaceMenuConsumesThePickedCurve() {
        CCurve* curve = AppendRow(0, kStatePicked);
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Extend"));
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("count"))->text(),
                     QStringLiteral("2"));
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("inOut"))->text(),
                     QStringLiteral("1"));
            dialog.findChild<QLineEdit*>(QStringLiteral("count"))->setText(QStringLiteral("4"));
        });
        Choose(kCmdSurfaceExtend);  // Surface > Extend
        CSurface* surface = LastSurface();
        QVERIFY(surface);
        // The 4 in u is the count typed into the dialog in place of 2; the 4 in v matches the four
        // points of the picked row.
        QCOMPARE(surface->m_uCount, 4);
        QCOMPARE(surface->m_vCount, 4);
        QCOMPARE(surface->m_state, kStatePicked);
        QCOMPARE(curve->m_state, kStateDeleted);
        // The curve was only marked deleted, so Undelete can bring it back, and with the picked
        // state it had before Extend.
        Choose(kCmdEditUndelete);  // Edit > Undelete
        QCOMPARE(curve->m_state, kStatePicked);
    }

    void loftPickedInTheViewEndsWithPick() {
        CCurve* low = AppendRow(-3, kStateShown);
        CCurve* high = AppendRow(3, kStateShown);
        Choose(kCmdSurfaceLoft);  // Surface > Loft
        QCOMPARE(QString::fromStdString(PromptText()),
                 QStringLiteral("Pick curves / surfaces to create a lofting surface..."));
        // x = 0 lies between the row's points at -1 and 1, so the click has to hit the drawn curve
        // and not one of its points.
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({0, 0, -3}));
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({0, 0, 3}));
        Choose(kCmdPickPick);  // Pick ends the mode
        CSurface* surface = LastSurface();
        QVERIFY(surface);
        QCOMPARE(surface->m_uCount, 2);
        // The first index is the curve in click order and the second the point along it: (1, 3) is
        // the last point of the row at z = 3.
        QCOMPARE(surface->At(1, 3), Vec3f(4, 0, 3));
        QCOMPARE(low->m_state, kStateDeleted);
        QCOMPARE(high->m_state, kStateDeleted);
    }

    void railDialogSetsTheExtentsOfARailAndKeepsItsChoices() {
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Rail Surface"));
            const auto radio = [&dialog](const char* name) {
                return dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
            };
            QVERIFY(radio("scale")->isChecked());
            QVERIFY(radio("single")->isChecked());
            QVERIFY(radio("widthFull")->isChecked());
            QVERIFY(radio("fixedSize")->isHidden());
            // setChecked() emits no clicked signal while click() does. Height is chosen first so
            // that the click on vertical has something to change: afterwards byWidth is checked
            // again, and both extents start from zero.
            radio("byHeight")->setChecked(true);
            radio("vertical")->click();
            QVERIFY(radio("widthFromZero")->isChecked());
            QVERIFY(radio("heightFromZero")->isChecked());
            QVERIFY(radio("byWidth")->isChecked());
            radio("circular")->setChecked(true);
        });
        Choose(kCmdSurfaceRail);  // Surface > Rail
        const CRailRequest& kept = m_program->KeptDialogSettings<CRailRequest>();
        QCOMPARE(kept.m_rail, RailKind::Vertical);
        QCOMPARE(kept.m_section, RailSection::Circular);
        QVERIFY(kept.m_widthFromZero);
        QCOMPARE(QString::fromStdString(PromptText()), QStringLiteral("Pick a curve for rail..."));
        // The second opening must start from the kept choices, then the default button puts the
        // first ones back.
        WhenDialogOpens([](QDialog& dialog) {
            QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("vertical"))->isChecked());
            dialog.findChild<QPushButton*>(QStringLiteral("default"))->click();
            QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("scale"))->isChecked());
            QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("single"))->isChecked());
            QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("widthFull"))->isChecked());
        });
        Choose(kCmdSurfaceRail);
        // Accepting the restored defaults overwrites the kept vertical rail.
        QCOMPARE(m_program->KeptDialogSettings<CRailRequest>().m_rail, RailKind::Scale);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::SurfaceConstructionWidgetTest)
#include "surface_construction_widget_test.moc"
