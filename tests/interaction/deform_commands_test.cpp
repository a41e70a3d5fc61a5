// The Deform menu through dispatch over one front viewport (model X right, Z up, Y the depth):
// a Bend tool driven by synthetic drags, its undo and redo inside the tool, the snapshot when
// it is replaced, and Flip 90 on the picked objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/view_commands.h"
#include "interaction/deform/deform_tool.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/program.h"
#include "model/curve.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::CViewTest;
using testing::Pixel;

using testing::MakeCurve;

std::unique_ptr<CCurve> AlongX(float z) {
    std::vector<Vec3f> points;
    for (int i = 0; i < 5; ++i)
        points.push_back({-8.0f + 4.0f * i, 0, z});
    return MakeCurve(std::move(points));
}

class DeformCommands : public CViewTest {
protected:
    // A left drag from a to b in three steps.
    static void Drag(Vec3f a, Vec3f b) { CViewTest::Drag(a, b, MouseButton::Left, 3); }

    static CDeformTool& Tool() {
        auto* tool = dynamic_cast<CDeformTool*>(CurrentMode());
        EXPECT_NE(tool, nullptr);
        return *tool;
    }

    // The points a deformation of the tool's amount makes of base.
    static std::vector<Vec3f> Deformed(const CDeformTool& tool, const std::vector<Vec3f>& base,
                                       DeformKind kind) {
        std::vector<Vec3f> out;
        for (Vec3f p : base)
            out.push_back(DeformPoint(kind, tool.Axes(), tool.Amount(), p));
        return out;
    }
};

TEST_F(DeformCommands, BendDragsDeformPickedObjectsWholeAndOnlyPickedPointsOfOthers) {
    auto* picked = static_cast<CCurve*>(Append(AlongX(0), kStatePicked));
    auto* shown = static_cast<CCurve*>(Append(AlongX(2), kStateShown));
    shown->Flags()[3] = 1;
    auto* hidden = static_cast<CCurve*>(Append(AlongX(-2), kStateHiddenPicked));
    CModelObject* light = Append(std::make_unique<CLight>(), kStatePicked);
    Set(light->m_objectFrame, Matrix4f{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 6, 0, 3, 1}});
    auto* jewel = static_cast<CJewel*>(Append(std::make_unique<CJewel>(), kStatePicked));
    Set(jewel->m_placement, Matrix4f{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 6, 0, 0, 1}});
    const std::vector<Vec3f> original = picked->m_points;
    const std::vector<Vec3f> shownOriginal = shown->m_points;
    const MatrixPair lightFrame = light->m_objectFrame;
    const Matrix4f placement = jewel->m_placement.current;

    ASSERT_TRUE(DispatchCommand(kCmdDeformBend));
    EXPECT_EQ(m_toolkit.statusTexts.back(), "Bending...          0");
    // A vertical drag picks Z as the displaced axis, X drives it: amount d z z / 512.
    Drag({4, 0, 0}, {4, 0, 4});
    CDeformTool& tool = Tool();
    EXPECT_EQ(tool.Axes().axisA, 2);
    EXPECT_EQ(tool.Axes().axisB, 0);
    EXPECT_EQ(tool.Axes().sense, 1);
    const double first = tool.Amount();
    EXPECT_NEAR(first, 4.0 / 512, 0.0005);
    EXPECT_EQ(picked->m_points, Deformed(tool, original, DeformKind::Bend));
    EXPECT_NE(picked->m_points, original);
    std::vector<Vec3f> expectShown = shownOriginal;
    expectShown[3] = DeformPoint(DeformKind::Bend, tool.Axes(), first, shownOriginal[3]);
    EXPECT_EQ(shown->m_points, expectShown);
    EXPECT_EQ(hidden->m_points, AlongX(-2)->m_points);
    EXPECT_EQ(light->m_objectFrame, lightFrame);
    // The jewel follows rigidly: its placement is the bent frame of its base.
    EXPECT_EQ(jewel->m_placement.current,
              DeformFrame(DeformKind::Bend, tool.Axes(), first, jewel->m_placement.base));
    EXPECT_EQ(m_snapshots, 0);

    // A second drag continues from the amount reached.
    Drag({-4, 0, 1}, {-4, 0, 5});
    EXPECT_NEAR(tool.Amount(), first + 4.0 / 512, 0.0005);
    EXPECT_EQ(picked->m_points, Deformed(tool, original, DeformKind::Bend));

    // Undo takes both drags away, Redo brings them back, a third toggle takes them away again.
    const std::vector<Vec3f> bent = picked->m_points;
    ASSERT_TRUE(DispatchCommand(kCmdEditUndo));
    EXPECT_EQ(m_toolkit.statusTexts.back(), "Deforming has been UN-done!");
    EXPECT_EQ(picked->m_points, original);
    EXPECT_EQ(shown->m_points, shownOriginal);
    EXPECT_EQ(jewel->m_placement.current, placement);
    ASSERT_TRUE(DispatchCommand(kCmdEditRedo));
    EXPECT_EQ(m_toolkit.statusTexts.back(), "Deforming has been RE-done!");
    EXPECT_EQ(picked->m_points, bent);

    // Replacing the tool keeps the deformation and records it once.
    ASSERT_TRUE(DispatchCommand(kCmdPickPick));
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(picked->m_points, bent);
}

TEST_F(DeformCommands, UndoneDeformationLeavesNoSnapshotAndANewDragStartsAfresh) {
    // Off the twist axis X, so the twist moves it.
    auto* picked = static_cast<CCurve*>(Append(AlongX(1), kStatePicked));
    const std::vector<Vec3f> original = picked->m_points;
    ASSERT_TRUE(DispatchCommand(kCmdDeformTwist));
    const std::size_t shownBefore = m_toolkit.statusTexts.size();
    ASSERT_TRUE(DispatchCommand(kCmdEditUndo));  // nothing to toggle: nothing happens
    EXPECT_EQ(m_toolkit.statusTexts.size(), shownBefore);

    // Shorter than the grid step: the axis never locks and nothing changes.
    Drag({4, 0, 1}, {4, 0, 1.2f});
    EXPECT_EQ(Tool().Amount(), 0.0);
    EXPECT_EQ(picked->m_points, original);

    Drag({4, 0, 1}, {4, 0, 5});
    ASSERT_NE(Tool().Amount(), 0.0);
    EXPECT_NE(picked->m_points, original);
    ASSERT_TRUE(DispatchCommand(kCmdEditUndo));
    EXPECT_EQ(picked->m_points, original);
    // A horizontal drag now starts a new deformation with X displaced; Redo has nothing left.
    Drag({2, 0, 3}, {6, 0, 3});
    EXPECT_EQ(Tool().Axes().axisA, 0);
    EXPECT_EQ(Tool().Axes().sense, -1);
    const std::vector<Vec3f> twisted = picked->m_points;
    EXPECT_EQ(twisted, Deformed(Tool(), original, DeformKind::Twist));
    ASSERT_TRUE(DispatchCommand(kCmdEditUndo));
    ASSERT_TRUE(DispatchCommand(kCmdEditRedo));
    EXPECT_EQ(picked->m_points, twisted);
    ASSERT_TRUE(DispatchCommand(kCmdEditUndo));
    ASSERT_TRUE(DispatchCommand(kCmdPickPick));
    EXPECT_EQ(m_snapshots, 0);
    EXPECT_EQ(picked->m_points, original);
}

TEST_F(DeformCommands, Flip90TurnsPickedObjectsAndFourTurnsRestoreThem) {
    auto* picked = static_cast<CCurve*>(Append(AlongX(1), kStatePicked));
    auto* shown = static_cast<CCurve*>(Append(AlongX(1), kStateShown));
    shown->Flags()[0] = 1;
    const std::vector<Vec3f> original = picked->m_points;
    ASSERT_TRUE(DispatchCommand(kCmdDeformFlipUp));
    EXPECT_EQ(m_snapshots, 1);
    // Front view: Up turns the top (+Z) away from the viewer (+Y).
    EXPECT_EQ(picked->m_points.front(), (Vec3f{-8, 1, 0}));
    EXPECT_EQ(shown->m_points, original);
    ASSERT_TRUE(DispatchCommand(kCmdDeformFlipDown));
    EXPECT_EQ(picked->m_points, original);
    ASSERT_TRUE(DispatchCommand(kCmdDeformFlipLeft));
    // Left turns the right side (+X) towards the viewer (-Y), so -X goes to +Y.
    EXPECT_EQ(picked->m_points.front(), (Vec3f{0, 8, 1}));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(DispatchCommand(kCmdDeformFlipLeft));
    EXPECT_EQ(picked->m_points, original);
    EXPECT_EQ(picked->m_objectFrame.current, Identity());
    EXPECT_EQ(m_snapshots, 6);
}

}  // namespace
}  // namespace orvane
