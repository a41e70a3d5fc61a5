// Misc > Block through dispatch with the fake toolkit answering its dialog, over one front
// viewport (depth axis Y).
#include <gtest/gtest.h>

#include <vector>

#include "interaction/command_registry.h"
#include "interaction/commands/block_dialogs.h"
#include "model/block.h"
#include "model/model_builders.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::CViewTest;
using testing::MakeCurve;
using testing::States;

// A counter-clockwise square seen from the front (X right, Z up).
std::unique_ptr<CCurve> FrontSquare() {
    // All four points share y = 3, the depth in this view, so the outline is flat in the
    // viewport's plane.
    return MakeCurve({{-1, 3, -1}, {1, 3, -1}, {1, 3, 1}, {-1, 3, 1}});
}

class BlockCommands : public CViewTest {};

TEST_F(BlockCommands, BuildsFromThePickedOutlinesAndKeepsTheDialogsChoices) {
    CBlockRequest offered;
    // The handler plays the user: it first copies what the dialog was offered, then overwrites it,
    // so the defaults can be checked after the command.
    Answer<CBlockRequest>([&offered](CBlockRequest& r) {
        offered = r;
        r.m_lengthText = "4";
        r.m_length = 4.0;
        // The leading space lets the second dialog show that the text is kept as typed and not
        // rebuilt from the number.
        r.m_radiusText = " .5";
        r.m_radius = 0.5;
        r.m_frontEnd = kEndChamfer;
        r.m_rearEnd = kEndFillet;
    });
    CModelObject* square = Append(FrontSquare(), kStatePicked);
    Append(FrontSquare(), kStateShown);
    ASSERT_TRUE(DispatchCommand(kCmdMiscBlock));
    EXPECT_EQ(offered.m_radiusText, "1");
    EXPECT_EQ(offered.m_lengthText, "1");
    EXPECT_EQ(offered.m_frontEnd, kEndSharp);
    EXPECT_EQ(offered.m_rearEnd, kEndSharp);
    // The used outline is marked -1 but stays in the list, which is what lets undelete bring it
    // back. The outline that was shown but not picked stays 0, and the new block is appended as
    // picked, 1.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(m_snapshots, 1);
    const auto* block = dynamic_cast<const CBlock*>(ObjectList().Tail());
    ASSERT_NE(block, nullptr);
    // The front view looks along Y, so the outline lies in X (0) and Z (2) and is extruded along
    // axis 1.
    EXPECT_EQ(block->m_planeAxis1, 0);
    EXPECT_EQ(block->m_planeAxis2, 2);
    EXPECT_EQ(block->m_extrusionAxis, 1);
    EXPECT_EQ(block->m_frontEnd, kEndChamfer);
    EXPECT_EQ(block->m_rearEnd, kEndFillet);
    ASSERT_EQ(block->m_generatedCurves.size(), 2u);
    // Rear face at 0, front face at -(0.5 + 4 + 0.5): the front view's blocks grow towards -Y.
    EXPECT_FLOAT_EQ(block->m_generatedCurves[0]->m_points[0].y, 0.0f);
    EXPECT_FLOAT_EQ(block->m_generatedCurves[1]->m_points[0].y, -5.0f);

    CBlockRequest again;
    // Cancelling still opens the dialog with the earlier choices, but it must change neither the
    // object states nor the snapshot count.
    Answer<CBlockRequest>([&again](CBlockRequest& r) { again = r; }, kDialogCancel);
    ASSERT_TRUE(DispatchCommand(kCmdMiscBlock));
    EXPECT_EQ(again.m_radiusText, " .5");
    EXPECT_EQ(again.m_lengthText, "4");
    EXPECT_EQ(again.m_frontEnd, kEndChamfer);
    EXPECT_EQ(again.m_rearEnd, kEndFillet);
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(m_snapshots, 1);

    // The cancelled command has not displaced the undelete information, so the square from the
    // first run is picked again.
    ASSERT_TRUE(DispatchCommand(kCmdEditUndelete));
    EXPECT_EQ(square->m_state, kStatePicked);
}

TEST_F(BlockCommands, ATwoPointCurveIsConsumedWithoutABlock) {
    Answer<CBlockRequest>([](CBlockRequest&) {});
    Append(MakeCurve({{0, 0, 0}, {1, 0, 0}}), kStatePicked);
    ASSERT_TRUE(DispatchCommand(kCmdMiscBlock));
    // The single entry shows that no block was appended: two points enclose no area, yet the curve
    // is deleted like a used outline.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1}));
    ASSERT_TRUE(DispatchCommand(kCmdEditUndelete));
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{1}));
}

}  // namespace
}  // namespace orvane
