// The Curve and Surface edits reached the way a user reaches them: menu entries of the real main
// window, the key V, and the real Divide and Step dialogs filled in and confirmed.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "interaction/program.h"
#include "main_window.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "program_window_test.h"
#include "qt_toolkit.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "view_widget.h"

namespace orvane {
namespace {

// The tests build a curve, a surface and a boolean body holding another surface, pick them by
// kind, and run the edit commands on whatever is picked. Net makes the control nets, and init
// keeps pointers to the three edited objects. Picking by kind adds to the current choice, so a
// surface and a boolean body can be edited together. Reversing, closing and stepping change an
// object in place, while dividing appends a new object and marks the old one deleted.
std::unique_ptr<CSurface> Net(int nU, int nV) {
    auto surface = std::make_unique<CSurface>();
    std::vector<Vec3f> points;
    // V runs fastest, so point (i, j) sits at index i * nV + j. The z formula makes the net
    // uneven: (1, 0) gets 7 % 5 = 2 and (0, 1) gets 3.
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j)
            points.push_back({float(i), float(j), float((i * 7 + j * 3) % 5)});
    surface->SetPoints(std::move(points));
    // The counts must multiply to the number of points pushed above, 20 for a 4 by 5 net.
    surface->m_uCount = nU;
    surface->m_vCount = nV;
    return surface;
}

}  // namespace

class EditMenusTest : public CProgramWindowTest {
    Q_OBJECT

private:
    CCurve* m_curve = nullptr;
    CSurface* m_surface = nullptr;
    // Lies inside the boolean body and is not an entry of the object list itself, so it is reached
    // only by picking the body.
    CSurface* m_inner = nullptr;

private slots:
    void init() {
        StartProgram();
        m_frame->RefreshCommandStates();
        auto curve = std::make_unique<CCurve>();
        curve->SetPoints({{0, 0, 0}, {3, 2, 0}, {5, -1, 2}, {8, 1, 1}});
        m_curve = static_cast<CCurve*>(AppendObject(std::move(curve)));
        m_surface = static_cast<CSurface*>(AppendObject(Net(4, 5)));
        std::vector<std::unique_ptr<CModelObject>> operands;
        // Added with push_back, because a vector of unique_ptr cannot be filled from a braced
        // list, which would copy its elements.
        operands.push_back(Net(4, 4));
        auto body = std::make_unique<CBoolean>();
        body->m_operands = std::move(operands);
        // Called once the operands are in place, as it works on the body's own list.
        body->LinkOperands();
        // Taken before the body is moved into the object list. Moving the owning pointers does not
        // move the surface, so the address stays valid.
        m_inner = static_cast<CSurface*>(body->m_operands[0].get());
        AppendObject(std::move(body));
        // Unpicks everything, so each test edits only what it picks itself.
        ForEachObject([](CModelObject& o) { o.m_state = kStateShown; }, -1, 0);
    }

    void cleanup() { StopProgram(); }

    void curveMenuEditsThePickedCurve() {
        Choose(kCmdPickCurve);
        Choose(kCmdCurveClose);  // Curve > Close
        QCOMPARE(m_curve->m_closed, 1);
        Choose(kCmdCurveOpen);  // Open
        QCOMPARE(m_curve->m_closed, 0);
        Choose(kCmdCurveReverse);  // Reverse
        // Reversing puts the old last point, (8, 1, 1), in front.
        QCOMPARE(m_curve->m_points.front(), Vec3f(8, 1, 1));
        QCOMPARE(m_surface->m_orientation, 1);  // not picked
    }

    void surfaceMenuAndKeyV() {
        Choose(kCmdPickSurface);
        Choose(kCmdSurfaceSwapUV);  // Swap U/V
        QCOMPARE(m_surface->m_uCount, 5);
        // Swapping U and V also turns the surface over, so the orientation changes sign along with
        // the counts.
        QCOMPARE(m_surface->m_orientation, -1);
        Choose(kCmdSurfaceVCurvesClose);  // V-Curves > Close
        QCOMPARE(m_surface->m_vClosed, 1);
        Choose(kCmdPickBoolean);
        m_frame->show();
        // The menu commands work on a hidden window, but the key test waits until the window is
        // active and then gives the view the focus.
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        m_frame->View()->setFocus();
        QTest::keyClick(m_frame->View(), Qt::Key_V);
        QCOMPARE(m_surface->m_orientation, 1);
        // The surface went from -1 back to 1, while the operand, not swapped earlier, goes from 1
        // to -1. One key press turned over both.
        QCOMPARE(m_inner->m_orientation, -1);
    }

    void divideDialogsRunFromTheMenus() {
        Choose(kCmdPickCurve);
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Divide curves..."));
            dialog.findChild<QComboBox*>(QStringLiteral("divisionNumber"))->setEditText("3");
        });
        Choose(kCmdCurveDivide);  // Curve > Divide
        auto* divided = static_cast<CCurve*>(ObjectList().Tail());
        // Four points of an open curve have 3 gaps. Each is split into 3, giving 3 * 3 + 1 = 10
        // points.
        QCOMPARE(divided->PointCount(), 10);
        QCOMPARE(m_curve->m_state, kStateDeleted);

        Choose(kCmdPickSurface);
        WhenDialogOpens([](QDialog& dialog) {
            dialog.findChild<QRadioButton*>(QStringLiteral("divideUCurve"))->setChecked(true);
        });
        Choose(kCmdSurfaceDivide);  // Surface > Divide, the default "2"
        auto* net = static_cast<CSurface*>(ObjectList().Tail());
        // Only U is divided: 3 gaps split in 2 give 3 * 2 + 1 = 7, and V keeps its 5.
        QCOMPARE(net->m_uCount, 7);
        QCOMPARE(net->m_vCount, 5);

        WhenDialogOpens([](QDialog& dialog) {
            dialog.findChild<QComboBox*>(QStringLiteral("divisionNumber"))->setEditText("0");
        });
        Choose(kCmdSurfaceDivide);
        QCOMPARE(m_frame->PromptLineText(), QString::fromUtf8(LoadResourceString(kStrBadDivision)));
        // Compares addresses: the refused number added no object, so the tail is still the net
        // from the division before.
        QCOMPARE(static_cast<CSurface*>(ObjectList().Tail()), net);
    }

    void stepDialogRunsFromTheMenu() {
        Choose(kCmdPickSurface);
        Choose(kCmdPickBoolean);
        WhenDialogOpens([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Surface Step"));
            dialog.findChild<QCheckBox*>(QStringLiteral("uStep"))->setChecked(true);
            dialog.findChild<QSpinBox*>(QStringLiteral("uNumber"))->setValue(2);
            dialog.findChild<QRadioButton*>(QStringLiteral("multiple"))->setChecked(true);
        });
        Choose(kCmdSurfaceStep);  // Surface > Step
        // Multiple scales the present step count instead of replacing it: 8 * 2 = 16. V stays at 8
        // because its box was left unchecked.
        QCOMPARE(m_surface->m_uSteps, 16);
        QCOMPARE(m_surface->m_vSteps, 8);
        // The picked boolean body passes the change on to the surface inside it.
        QCOMPARE(m_inner->m_uSteps, 16);
    }
};

}  // namespace orvane

QTEST_MAIN(orvane::EditMenusTest)
#include "edit_menus_test.moc"
