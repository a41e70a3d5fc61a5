// Deform > UV-Map and ProjMap as dispatched: the target picked with the mouse, Multiple's
// copies on every target with the sources undeletable, a Multiple stopped part-way that gives
// every target its state back, and the ProjMap direction tool.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "interaction/command_registry.h"
#include "interaction/commands/mapping_dialogs.h"
#include "interaction/deform/mapped_points.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "support/scripted_progress.h"
#include "support/view_test.h"

namespace orvane {
namespace {

// A curve through the points, its base points the same.
std::unique_ptr<CCurve> Curve(std::vector<Vec3f> points) {
    auto c = std::make_unique<CCurve>();
    c->m_points = std::move(points);
    c->m_basePoints = c->m_points;
    return c;
}

// A straight curve along X at height z in the front view's plane.
std::unique_ptr<CCurve> Line(float z) {
    return Curve({{-10, 0, z}, {-4, 0, z}, {4, 0, z}, {10, 0, z}});
}

// A flat row of points along X (depth 0, no offset): it lies on whatever curve it is mapped to.
std::unique_ptr<CCurve> Pattern() {
    return Curve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}});
}

class MappingCommands : public testing::CViewTest {
protected:
    static bool AllAtHeight(const CModelObject* object, float z) {
        const auto* curve = dynamic_cast<const CCurve*>(object);
        if (curve == nullptr)
            return false;
        for (const Vec3f& p : curve->m_points)
            if (std::fabs(p.z - z) > 1e-4f || std::fabs(p.y) > 1e-4f)
                return false;
        return true;
    }
    // The objects after the first count of the list.
    static std::vector<CModelObject*> After(int count) {
        std::vector<CModelObject*> rest;
        int k = 0;
        for (CModelObject* o = ObjectList().First(); o != nullptr; o = o->m_next)
            if (k++ >= count)
                rest.push_back(o);
        return rest;
    }
};

TEST_F(MappingCommands, MultipleMakesAMappedCopyOnEveryTargetAndTheSourcesCanBeUndeleted) {
    CModelObject* source = Append(Pattern(), kStatePicked);
    CModelObject* low = Append(Line(-5), kStateShown);
    CModelObject* high = Append(Line(5), kStateShown);
    const int snapshots = m_snapshots;
    ASSERT_TRUE(DispatchCommand(kCmdDeformUvMapMultiple));
    EXPECT_EQ(m_snapshots, snapshots + 1);
    EXPECT_EQ(source->m_state, kStateDeleted);
    EXPECT_EQ(low->m_state, kStateShown);
    EXPECT_EQ(high->m_state, kStateShown);
    const std::vector<CModelObject*> copies = After(3);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->m_state, kStatePicked);
    EXPECT_EQ(copies[1]->m_state, kStatePicked);
    EXPECT_TRUE(AllAtHeight(copies[0], -5.0f));
    EXPECT_TRUE(AllAtHeight(copies[1], 5.0f));
    ASSERT_TRUE(DispatchCommand(kCmdEditUndelete));
    EXPECT_GE(source->m_state, kStateShown);
    EXPECT_TRUE(AllAtHeight(source, 0.0f)) << "the source itself is not moved";
}

TEST_F(MappingCommands, MultipleWithoutSourcesOrTargetsDoesNothing) {
    for (const int sourceState : {kStateShown, kStatePicked}) {
        ObjectList().PurgeObjects(1 << 30);
        Append(Pattern(), sourceState);
        if (sourceState == kStateShown)
            Append(Line(3), kStateShown);
        const int before = ObjectCount();
        DispatchCommand(kCmdDeformUvMapMultiple);
        EXPECT_EQ(ObjectCount(), before);
        EXPECT_EQ(ObjectList().First()->m_state, sourceState);
    }
}

TEST_F(MappingCommands, AMultipleStoppedPartWayGivesEveryTargetItsStateBack) {
    struct Case {
        int stopAt;  // the report the progress stops at
        int copies;  // copies left picked
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        ObjectList().PurgeObjects(1 << 30);
        CModelObject* source = Append(Pattern(), kStatePicked);
        CModelObject* targets[] = {Append(Line(-5), kStateShown), Append(Line(0.5f), kStateShown),
                                   Append(Line(5), kStateShown)};
        testing::CScriptedProgress progress(c.stopAt);
        EXPECT_EQ(UvMapMultiple(ObjectList(), Views().Active().m_viewMatrix, progress),
                  MultipleResult::Stopped);
        for (const CModelObject* target : targets)
            EXPECT_EQ(target->m_state, kStateShown) << c.stopAt;
        const std::vector<CModelObject*> copies = After(4);
        ASSERT_EQ(static_cast<int>(copies.size()), c.copies);
        for (const CModelObject* copy : copies)
            EXPECT_EQ(copy->m_state, kStatePicked);
        // Stopped before any copy, the model is as it was.
        EXPECT_EQ(source->m_state, c.copies == 0 ? kStatePicked : kStateDeleted) << c.stopAt;
    }
}

// A curve whose copies cannot be made: the memory runs out.
class CUncopyableCurve final : public CCurve {
public:
    std::unique_ptr<CModelObject> Clone() const override { throw std::bad_alloc(); }
};

TEST_F(MappingCommands, AMultipleThatRunsOutOfMemoryGivesEveryTargetItsStateBack) {
    Append(Pattern(), kStatePicked);
    auto uncopyable = std::make_unique<CUncopyableCurve>();
    uncopyable->m_points = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}};
    Append(std::move(uncopyable), kStatePicked);
    CModelObject* targets[] = {Append(Line(-5), kStateShown), Append(Line(5), kStateShown)};
    testing::CScriptedProgress progress;
    EXPECT_THROW(UvMapMultiple(ObjectList(), Views().Active().m_viewMatrix, progress),
                 std::bad_alloc);
    for (const CModelObject* target : targets)
        EXPECT_EQ(target->m_state, kStateShown);
    // The copy made before the failure is left picked, in full view.
    const std::vector<CModelObject*> copies = After(4);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->m_state, kStatePicked);
    // Dispatched, the failure is said and the model stays drawable.
    ObjectList().PurgeObjects(1 << 30);
    Append(Pattern(), kStatePicked);
    Append(std::make_unique<CUncopyableCurve>(), kStatePicked);
    CModelObject* target = Append(Line(3), kStateShown);
    ASSERT_TRUE(DispatchCommand(kCmdDeformUvMapMultiple));
    EXPECT_EQ(target->m_state, kStateShown);
    EXPECT_GT(m_toolkit.beeps, 0);
}

TEST_F(MappingCommands, SingleMapsOntoTheCurvePickedWithTheMouse) {
    CModelObject* source = Append(Pattern(), kStatePicked);
    CModelObject* target = Append(Line(-5), kStateShown);
    ASSERT_TRUE(DispatchCommand(kCmdDeformUvMapSingle));
    EXPECT_EQ(PromptText(), LoadResourceString(kStrPickUvMapTarget));
    // A miss keeps no target: the release does nothing.
    Click(Vec3f{0, 0, 8});
    EXPECT_TRUE(AllAtHeight(source, 0.0f));
    const int snapshots = m_snapshots;
    Click(Vec3f{7, 0, -5});
    EXPECT_TRUE(AllAtHeight(source, -5.0f));
    EXPECT_TRUE(AllAtHeight(target, -5.0f));
    EXPECT_EQ(m_snapshots, snapshots + 1);
    EXPECT_NE(dynamic_cast<CPickMode*>(CurrentMode()), nullptr);
}

TEST_F(MappingCommands, ProjMapTouchesTheTargetAndSetupDragsTheDirection) {
    CModelObject* source = Append(Curve({{-2, 0, 9}, {0, 0, 8}, {2, 0, 9}}), kStatePicked);
    Append(Line(-5), kStateShown);
    Answer<CProjMapRequest>([](CProjMapRequest& r) {
        r.m_settings.placing = ProjPlacing::JustTouch;
        r.m_settings.direction = ProjDirection::Vertical;
    });
    ASSERT_TRUE(DispatchCommand(kCmdDeformProjMap));
    EXPECT_EQ(m_toolkit.dialogIds.back(), CProjMapRequest::kDialogId);
    EXPECT_EQ(PromptText(), LoadResourceString(kStrPickProjMapTarget));
    Click(Vec3f{7, 0, -5});
    EXPECT_TRUE(AllAtHeight(source, -5.0f));

    // Setup: a line dragged to the right and up becomes the arbitrary direction.
    Answer<CProjMapRequest>([](CProjMapRequest&) {}, CProjMapRequest::kSetupButton);
    ASSERT_TRUE(DispatchCommand(kCmdDeformProjMap));
    Drag(Vec3f{0, 0, 0}, Vec3f{6, 0, 3});
    const ProjMapSettings& kept = m_program.KeptDialogSettings<CProjMapRequest>().m_settings;
    EXPECT_EQ(kept.direction, ProjDirection::Arbitrary);
    EXPECT_NEAR(kept.arbitrary.y / kept.arbitrary.x, 0.5f, 0.05f);
    EXPECT_GT(kept.arbitrary.x, 0.0f);
    EXPECT_EQ(kept.arbitrary.z, 0.0f);
    ASSERT_FALSE(m_toolkit.postedCommands.empty());
    EXPECT_EQ(m_toolkit.postedCommands.back(), kCmdDeformProjMap);
}

}  // namespace
}  // namespace orvane
