// Misc > Boolean on the real main window: Union and Dis-Boolean from the menu with undo, and
// Subtract's minuend clicked in the view, where a click on a curve is ignored.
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
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "program_window_test.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "view_widget.h"

namespace orvane {
namespace {

// Runs the Boolean commands on three flat surfaces and a curve, and checks the object list after
// each step. Each test starts from the same four objects, set up in init. Clicks are aimed by
// converting a model point to a view pixel: the viewport is prepared first, then adding 0.5 before
// the cast rounds a positive coordinate to the nearest pixel, so 10.6 becomes 11. Results are read
// from the top-level list, from the counts ForEachObject returns and from the operands of the new
// body.
QPoint PixelOf(Vec3f p) {
    Views().PrepareViewport();
    const Vec3f pixel = Views().Device().ToPixel(p);
    return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
}

// A flat net in the front plane; its one patch spans x0 + 1 to x0 + 2 and z 1 to 2.
CSurface* AppendFlatSurface(float x0, int state) {
    auto surface = std::make_unique<CSurface>();
    std::vector<Vec3f> points;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            points.push_back({x0 + float(i), 0, float(j)});
    // Points go in with x as the outer step and z as the inner one, so point (i, j) sits at index
    // i * 4 + j. The 16 points must match the two counts of 4 set next.
    surface->SetPoints(std::move(points));
    surface->m_uCount = 4;
    surface->m_vCount = 4;
    CModelObject* object = AppendObject(std::move(surface));
    object->m_state = state;
    // The cast is sound because the object appended is the CSurface made above.
    return static_cast<CSurface*>(object);
}

// Walks the m_next chain only, so the operands held inside a Boolean body are not listed.
std::vector<CModelObject*> TopLevel() {
    std::vector<CModelObject*> objects;
    for (CModelObject* object = ObjectList().First(); object; object = object->m_next)
        objects.push_back(object);
    return objects;
}

}  // namespace

class BooleanWidgetTest : public CProgramWindowTest {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QWidget* View() const { return m_frame->View(); }
    // Plain pointers to objects handed over to the list; init sets them anew for each test.
    CSurface* m_a = nullptr;
    CSurface* m_b = nullptr;
    CSurface* m_c = nullptr;
    CCurve* m_curve = nullptr;

private slots:
    void init() {
        StartShownWithUndoHistory(m_folder.path().toStdString() + "/");
        RunOneShot([this] {
            // The patches span x -5 to -4, -2 to -1 and 4 to 5, so they do not overlap and a click
            // can single one out. Only the first two are picked and thus become operands of Union.
            m_a = AppendFlatSurface(-6, kStatePicked);
            m_b = AppendFlatSurface(-3, kStatePicked);
            m_c = AppendFlatSurface(3, kStateShown);
            auto curve = std::make_unique<CCurve>();
            curve->SetPoints({{-1, 0, -3}, {1, 0, -3}});
            m_curve = static_cast<CCurve*>(AppendObject(std::move(curve)));
            m_curve->m_state = kStateShown;
        });
        RedrawAll();
    }

    void cleanup() { StopProgram(); }

    void unionFromTheMenuUndoneAndDissolved() {
        Choose(kCmdMiscUnion);
        std::vector<CModelObject*> objects = TopLevel();
        // Four objects less the two operands plus the new body leave three.
        QCOMPARE(objects.size(), size_t(3));
        auto* body = dynamic_cast<CBoolean*>(objects.back());
        QVERIFY(body);
        // QCOMPARE needs both sides to have the same type, hence the cast to the field's 16-bit
        // type; the pointer casts below serve the same end.
        QCOMPARE(body->m_operation, std::int16_t(2));
        QCOMPARE(body->m_operands.size(), size_t(2));
        QCOMPARE(body->m_operands[0].get(), static_cast<CModelObject*>(m_a));
        QCOMPARE(body->m_state, kStatePicked);
        QCOMPARE(objects[0], static_cast<CModelObject*>(m_c));

        // One undo step: the surfaces are back in the list on their own.
        m_frame->CommandAction(kCmdEditUndo)->trigger();
        QCOMPARE(TopLevel().size(), size_t(4));
        // With nullptr for the function, the call is used just for the count it returns.
        QCOMPARE(ForEachObject(nullptr, -1, kTypeBoolean), 0);
        m_frame->CommandAction(kCmdEditRedo)->trigger();
        QCOMPARE(ForEachObject(nullptr, -1, kTypeBoolean), 1);

        Choose(kCmdMiscDisBoolean);
        // Dissolving leaves the body countable under its own state, while its two operands are
        // picked surfaces again and the third surface is still merely shown.
        QCOMPARE(ForEachObject(nullptr, kStateDissolved, kTypeBoolean), 1);
        QCOMPARE(ForEachObject(nullptr, kStatePicked, kTypeSurface), 2);
        QCOMPARE(ForEachObject(nullptr, kStateShown, kTypeSurface), 1);
    }

    void subtractTakesTheClickedSolidAsMinuend() {
        Choose(kCmdMiscSubtract);
        QCOMPARE(QString::fromStdString(PromptText()),
                 QStringLiteral("Pick an object to be subtracted..."));
        // A curve is no operand: ignored, still waiting.
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({0, 0, -3}));
        QCOMPARE(ForEachObject(nullptr, -1, kTypeBoolean), 0);
        QCOMPARE(m_curve->m_state, kStateShown);
        QCOMPARE(QString::fromStdString(PromptText()),
                 QStringLiteral("Pick an object to be subtracted..."));

        // x 4.5 is the middle of the third surface's patch and z 1 is its lower edge, so the click
        // hits the one surface that was not picked.
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf({4.5f, 0, 1}));
        auto* body = dynamic_cast<CBoolean*>(ObjectList().Tail());
        QVERIFY(body);
        QCOMPARE(body->m_operation, std::int16_t(4));
        QCOMPARE(body->m_operands.size(), size_t(3));
        // The clicked surface comes first, as the one subtracted from; the picked ones follow in
        // list order.
        QCOMPARE(body->m_operands[0].get(), static_cast<CModelObject*>(m_c));
        QCOMPARE(body->m_operands[1].get(), static_cast<CModelObject*>(m_a));
        QCOMPARE(body->m_operands[2].get(), static_cast<CModelObject*>(m_b));
        QCOMPARE(m_c->m_state, kStatePicked);
        // All three surfaces have moved into the body, which leaves the curve and the body.
        QCOMPARE(TopLevel().size(), size_t(2));

        // The pick mode is back: Undo steps the ring to before the body.
        m_frame->CommandAction(kCmdEditUndo)->trigger();
        QCOMPARE(ForEachObject(nullptr, -1, kTypeBoolean), 0);
        QCOMPARE(TopLevel().size(), size_t(4));
    }
};

}  // namespace orvane

// Supplies main with a QApplication, which the widgets need, and runs the private slots as tests.
QTEST_MAIN(orvane::BooleanWidgetTest)
#include "boolean_widget_test.moc"
