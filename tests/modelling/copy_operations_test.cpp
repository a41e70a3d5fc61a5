// The Copy menu's matrices in the standard views, and copies, cuts and placements of curves,
// surfaces, Boolean bodies, jewels and lights.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/viewport.h"
#include "model/boolean_body.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "modelling/copy_operations.h"
#include "modelling/curve_shapes.h"
#include "modelling/xform_math.h"

namespace orvane {
namespace {

using testing::MakeBoolean;
using testing::MakeCurve;
using testing::States;

// Tests copying in two stages. Mirror, cycle, step and flip functions first turn a view matrix
// into a list of CopyTransform, each a matrix with a flag telling whether it reflects.
// MakeTransformedCopies then applies that list to the picked objects and appends the results to
// the object list. Cut and paste work on a detached set of clones, which is placed by an offset
// and then finished. The matrix tests can read the diagonal alone, since an axis mirror shows
// there as a -1.
Vec3f Diagonal(const Matrix4f& m) {
    return {m(0, 0), m(1, 1), m(2, 2)};
}

void ExpectNear(Vec3f actual, Vec3f expected) {
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-5f) << "component " << k;
}

// The corners span one unit in x and z, so At(0, 0) is the origin passed in and At(1, 1) lies at
// origin + (1, 0, 1).
std::unique_ptr<CSurface> MakeSurface(Vec3f origin) {
    auto surface = std::make_unique<CSurface>();
    surface->m_uCount = 2;
    surface->m_vCount = 2;
    surface->SetPoints(
        {origin, origin + Vec3f{1, 0, 0}, origin + Vec3f{0, 0, 1}, origin + Vec3f{1, 0, 1}});
    return surface;
}

// A vertical mirror negates the world axis running across the screen, and a horizontal one the
// axis running up it. In the front view x runs across and z up, so vertical gives axis 0 and the
// other axis 2.
TEST(CopyMatrices, MirrorsNegateTheWorldAxisOfTheirScreenDirection) {
    struct Case {
        int view;
        bool vertical;
        int axis;
    };
    const Case cases[] = {
        {kFrontView, true, 0},  {kFrontView, false, 2}, {kRightView, true, 1},
        {kRightView, false, 2}, {kTopView, true, 0},    {kTopView, false, 1},
    };
    for (const Case& c : cases) {
        const std::vector<CopyTransform> copies = MirrorCopies(ResetViewMatrix(c.view), c.vertical);
        ASSERT_EQ(copies.size(), 1u);
        Vec3f expected{1, 1, 1};
        expected[c.axis] = -1;
        ExpectNear(Diagonal(copies[0].matrix), expected);
        EXPECT_TRUE(copies[0].mirrored);
    }
}

// The depth axis keeps its sign in all three copies, while the two axes of the view plane take the
// remaining sign combinations. Their order differs by view and is checked too: the copy with both
// axes negated comes first in the right view, second in the front view and third in the top view.
TEST(CopyMatrices, CycleFillsTheQuadrantsOfTheViewPlaneAndMirrorsOnlySingleReflections) {
    struct Case {
        int view;  // depth axis: front y, right x, top z
        Vec3f diagonals[3];
    };
    const Case cases[] = {
        {kRightView, {{1, -1, -1}, {1, -1, 1}, {1, 1, -1}}},
        {kFrontView, {{-1, 1, 1}, {-1, 1, -1}, {1, 1, -1}}},
        {kTopView, {{-1, 1, 1}, {1, -1, 1}, {-1, -1, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<CopyTransform> copies = CycleCopies(ResetViewMatrix(c.view));
        ASSERT_EQ(copies.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const Vec3f d = c.diagonals[i];
            ExpectNear(Diagonal(copies[i].matrix), d);
            // One negated axis is a reflection. Two make a half turn, which keeps handedness, so
            // that copy must not be flagged as mirrored.
            const int negated = (d.x < 0) + (d.y < 0) + (d.z < 0);
            EXPECT_EQ(copies[i].mirrored, negated == 1) << "view " << c.view << " copy " << i;
        }
    }
}

// The count includes the source, so 4 gives three copies. With a step of 10 along x they use the
// first, second and third power of the matrix and land at 10, 20 and 30. Counts of 1, 0 and -3
// leave nothing to add and give an empty list.
TEST(CopyMatrices, StepCopiesArePowersOfTheStepAndNeedMoreThanOne) {
    const Matrix4f step = ExtendStep(10, 0, 0, ResetViewMatrix(kFrontView));
    const std::vector<CopyTransform> copies = StepCopies(step, 4);
    ASSERT_EQ(copies.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ExpectNear(TransformPoint(copies[i].matrix, Vec3f{}), {10.0f * (i + 1), 0, 0});
        EXPECT_FALSE(copies[i].mirrored);
    }
    EXPECT_TRUE(StepCopies(step, 1).empty());
    EXPECT_TRUE(StepCopies(step, 0).empty());
    EXPECT_TRUE(StepCopies(step, -3).empty());
}

// GoogleTest builds a new fixture for each test, so m_list starts empty each time. Objects are
// picked unless a test passes another state, because picked ones are what the copy and cut calls
// act on.
class CopyObjects : public ::testing::Test {
protected:
    CObjectList m_list;

    CModelObject* Add(std::unique_ptr<CModelObject> object, int state = kStatePicked) {
        CModelObject* added = m_list.AppendObject(std::move(object));
        added->m_state = state;
        return added;
    }
};

TEST_F(CopyObjects, VertMirrorCopiesEveryPickedClassMirroredWithItsMaterial) {
    const Matrix4f front = ResetViewMatrix(kFrontView);
    auto* curve = static_cast<CCurve*>(Add(MakeCurve({{1, 0, 0}, {2, 3, 4}, {5, 0, 1}})));
    curve->m_materialName = "SILVER.MTL";
    curve->m_mappingKind = 2;
    auto* surface = static_cast<CSurface*>(Add(MakeSurface({2, 0, 0})));
    std::vector<std::unique_ptr<CModelObject>> operands;
    operands.push_back(MakeSurface({3, 0, 0}));
    // The inner operands come from a lambda called on the spot: a vector of unique_ptr can't be
    // filled from a braced list, since that would copy its elements.
    operands.push_back(MakeBoolean(2, [] {
        std::vector<std::unique_ptr<CModelObject>> inner;
        inner.push_back(MakeSurface({4, 0, 0}));
        return inner;
    }()));
    Add(MakeBoolean(2, std::move(operands)));
    auto* jewel = static_cast<CJewel*>(Add(std::make_unique<CJewel>()));
    // The last four values hold the position, so this placement carries the local origin to (6, 0,
    // 2).
    Set(jewel->m_placement, Matrix4f{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 6, 0, 2, 1}});
    auto* light = Add(std::make_unique<CLight>());
    Set(light->m_objectFrame, Matrix4f{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 1, 1, 1}});
    Add(MakeCurve({{9, 9, 9}}), kStateShown);
    Add(MakeCurve({{8, 8, 8}}), kStateHiddenPicked);

    const std::vector<CModelObject*> copies =
        MakeTransformedCopies(m_list, MirrorCopies(front, true));
    ASSERT_EQ(copies.size(), 5u);
    // The seven sources keep their states and order, and five picked copies follow. The shown
    // curve (0) and the hidden-picked one (3) are not copied.
    EXPECT_EQ(States(m_list), (std::vector<int>{1, 1, 1, 1, 1, 0, 3, 1, 1, 1, 1, 1}));

    const auto& curveCopy = static_cast<const CCurve&>(*copies[0]);
    ASSERT_EQ(curveCopy.PointCount(), 3);
    ExpectNear(curveCopy.m_points[1], {-2, 3, 4});
    // The source point still has x = 2, so the copy owns its points and does not share them.
    ExpectNear(curve->m_points[1], {2, 3, 4});
    EXPECT_EQ(curveCopy.m_materialName, "SILVER.MTL");
    EXPECT_EQ(curveCopy.m_mappingKind, 2);

    const auto& surfaceCopy = static_cast<const CSurface&>(*copies[1]);
    ExpectNear(surfaceCopy.At(1, 1), {-3, 0, 1});
    // A reflection reverses handedness, so the copy's orientation changes sign along with its
    // points, while the source keeps 1.
    EXPECT_EQ(surfaceCopy.m_orientation, -1);
    EXPECT_EQ(surface->m_orientation, 1);

    // Mirroring has to reach down through nested bodies. The surface directly in the body goes
    // from x = 3 to -3 and the one a level deeper from 4 to -4, each with its orientation turned.
    const auto& body = static_cast<const CBoolean&>(*copies[2]);
    const auto& outer = static_cast<const CSurface&>(*body.m_operands[0]);
    const auto& nested = static_cast<const CBoolean&>(*body.m_operands[1]);
    const auto& inner = static_cast<const CSurface&>(*nested.m_operands[0]);
    EXPECT_EQ(outer.m_orientation, -1);
    EXPECT_EQ(inner.m_orientation, -1);
    ExpectNear(outer.At(0, 0), {-3, 0, 0});
    ExpectNear(inner.At(0, 0), {-4, 0, 0});

    const auto& jewelCopy = static_cast<const CJewel&>(*copies[3]);
    ExpectNear(TransformPoint(jewelCopy.m_placement.current, Vec3f{}), {-6, 0, 2});
    // The jewel's frame is itself reflected. Moving just its position would leave 1 here.
    EXPECT_FLOAT_EQ(jewelCopy.m_placement.current(0, 0), -1.0f);
    ExpectNear(TransformPoint(copies[4]->m_objectFrame.current, Vec3f{}), {-7, 1, 1});
}

// Runs each kind of copy against a curve, a surface, a body and a jewel that share the reference
// point p. The expected position comes from the transform itself, so this checks how matrices are
// applied, while the CopyMatrices tests check some of the matrices themselves.
TEST_F(CopyObjects, EveryCopyKindCopiesEveryClassByItsMatrixKeepingMaterials) {
    const Matrix4f top = ResetViewMatrix(kTopView);
    struct Kind {
        const char* name;
        std::vector<CopyTransform> transforms;
    };
    const Kind kinds[] = {
        {"vert-mirror", MirrorCopies(top, true)},
        {"hori-mirror", MirrorCopies(top, false)},
        {"cycle", CycleCopies(top)},
        {"extend", StepCopies(ExtendStep(2, 1, 3, top), 4)},
        {"revolve", StepCopies(RevolveStep(45, 1, -1, top), 3)},
        {"flip", Flip90Copies(top, 0, 1)},
    };
    for (const Kind& kind : kinds) {
        // The previous kind's objects must be gone first; being picked, they would be copied again
        // and upset both counts below.
        m_list.PurgeObjects(9999);
        const Vec3f p{1, 2, 3};
        Add(MakeCurve({p}));
        Add(MakeSurface(p));
        std::vector<std::unique_ptr<CModelObject>> operands;
        operands.push_back(MakeSurface(p));
        Add(MakeBoolean(3, std::move(operands)));
        auto* jewel = static_cast<CJewel*>(Add(std::make_unique<CJewel>()));
        Set(jewel->m_placement, Matrix4f{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, p.x, p.y, p.z, 1}});
        for (CModelObject* o = m_list.First(); o; o = o->m_next)
            o->m_materialName = "PLATINUM.MTL";

        const std::vector<CModelObject*> copies = MakeTransformedCopies(m_list, kind.transforms);
        const std::size_t k = kind.transforms.size();
        ASSERT_EQ(copies.size(), 4 * k) << kind.name;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            SCOPED_TRACE(std::string(kind.name) + " copy " + std::to_string(i));
            // Copies are grouped by source, with one copy per transform in each group. With three
            // transforms, copy 7 belongs to source 7 / 3 = 2, the body, and uses transform 7 % 3 =
            // 1.
            const CopyTransform& t = kind.transforms[i % k];
            const CModelObject& copy = *copies[i];
            EXPECT_EQ(copy.m_state, kStatePicked);
            EXPECT_EQ(copy.m_materialName, "PLATINUM.MTL");
            const Vec3f expected = TransformPoint(t.matrix, p);
            const int orientation = t.mirrored ? -1 : 1;
            switch (i / k) {
                case 0:
                    ExpectNear(static_cast<const CCurve&>(copy).m_points[0], expected);
                    break;
                case 1:
                    ExpectNear(static_cast<const CSurface&>(copy).At(0, 0), expected);
                    EXPECT_EQ(static_cast<const CSurface&>(copy).m_orientation, orientation);
                    break;
                case 2: {
                    const auto& operand = static_cast<const CSurface&>(
                        *static_cast<const CBoolean&>(copy).m_operands[0]);
                    ExpectNear(operand.At(0, 0), expected);
                    EXPECT_EQ(operand.m_orientation, orientation);
                    break;
                }
                default:
                    // The jewel's placement carries its local origin to p, so the copy's placement
                    // must carry it to the transformed p.
                    ExpectNear(TransformPoint(static_cast<const CJewel&>(copy).m_placement.current,
                                              Vec3f{}),
                               expected);
            }
        }
        // Sources stay picked beside their copies. The revolve kind has two transforms, giving 4 +
        // 4 * 2 = 12 picked objects.
        EXPECT_EQ(m_list.ForEachObject(nullptr, kStatePicked, 0), static_cast<int>(4 + 4 * k));
    }
}

// The first two copies each negate one axis and turn the orientation to -1. The third negates both
// x and y, which is a half turn, so it keeps 1.
TEST_F(CopyObjects, CycleInTheTopViewTurnsOrientationOfTheTwoReflectionsOnly) {
    Add(MakeSurface({1, 2, 0}));
    const std::vector<CModelObject*> copies =
        MakeTransformedCopies(m_list, CycleCopies(ResetViewMatrix(kTopView)));
    ASSERT_EQ(copies.size(), 3u);
    const Vec3f expected[3] = {{-1, 2, 0}, {1, -2, 0}, {-1, -2, 0}};
    const int orientation[3] = {-1, -1, 1};
    for (int i = 0; i < 3; ++i) {
        const auto& s = static_cast<const CSurface&>(*copies[i]);
        ExpectNear(s.At(0, 0), expected[i]);
        EXPECT_EQ(s.m_orientation, orientation[i]) << "copy " << i;
    }
}

// A count of 4 at 90 degrees gives copies at 90, 180 and 270 degrees, which close the ring with
// the source.
TEST_F(CopyObjects, RevolveWithFullRevolutionRingsThreeCopiesAtQuarterTurns) {
    Add(MakeCurve({{1, 0, 0}}));
    const Matrix4f front = ResetViewMatrix(kFrontView);
    const std::vector<CModelObject*> copies =
        MakeTransformedCopies(m_list, StepCopies(RevolveStep(360.0 / 4, 2, 1, front), 4));
    ASSERT_EQ(copies.size(), 3u);
    const Vec3f first = static_cast<const CCurve&>(*copies[0]).m_points[0];
    // A quarter turn about the depth axis y keeps y and lands on the vertical axis.
    EXPECT_NEAR(first.x, 0.0f, 1e-5f);
    // The absolute value leaves the direction of turning open; the last copy must then lie
    // opposite the first, whichever way that went.
    EXPECT_NEAR(std::fabs(first.z), 1.0f, 1e-5f);
    ExpectNear(static_cast<const CCurve&>(*copies[1]).m_points[0], {-1, 0, 0});
    ExpectNear(static_cast<const CCurve&>(*copies[2]).m_points[0], -first);
}

TEST_F(CopyObjects, FlipDownOfAFlipUpCopyGivesTheSourceGeometryBack) {
    for (int view : {kFrontView, kRightView, kTopView}) {
        // Copies from the previous view are still picked and would come first in the results, so
        // at(0) would return the wrong object.
        m_list.PurgeObjects(9999);
        const Matrix4f m = ResetViewMatrix(view);
        auto* source = static_cast<CCurve*>(Add(MakeCurve({{1, 2, 3}, {-4, 5, 0.5f}})));
        CModelObject* up = MakeTransformedCopies(m_list, Flip90Copies(m, 1, -1)).at(0);
        // Guards the round trip: if neither flip moved anything, the final comparison would pass
        // all the same.
        EXPECT_NE(static_cast<const CCurve&>(*up).m_points[0], source->m_points[0]);
        // With the source no longer picked, the second flip acts on the first copy alone, and
        // at(0) is that copy flipped back.
        source->m_state = kStateShown;
        CModelObject* back = MakeTransformedCopies(m_list, Flip90Copies(m, 1, 1)).at(0);
        for (int i = 0; i < 2; ++i)
            ExpectNear(static_cast<const CCurve&>(*back).m_points[i], source->m_points[i]);
    }
}

TEST_F(CopyObjects, CopiesStartFromTheSourcesCurrentGeometry) {
    // A source whose frames were moved but not committed: the copy keeps where it is shown.
    auto* light = Add(std::make_unique<CLight>());
    light->m_objectFrame.current(3, 0) = 5.0f;
    CModelObject* copy = MakeTransformedCopies(m_list, {{Identity(), false}}).at(0);
    EXPECT_FLOAT_EQ(copy->m_objectFrame.current(3, 0), 5.0f);
    // The light is still picked, so the empty result is due to the empty transform list.
    EXPECT_TRUE(MakeTransformedCopies(m_list, {}).empty());
}

// The object deleted earlier must stay at -1. Moving the delete levels down for a cut that removes
// nothing would cost the user an undo step.
TEST_F(CopyObjects, CutWithNothingPickedChangesNothing) {
    Add(MakeCurve({{1, 0, 0}}), kStateShown);
    Add(MakeCurve({{1, 0, 0}}), kStateDeleted);
    EXPECT_TRUE(CutPicked(m_list).empty());
    EXPECT_EQ(States(m_list), (std::vector<int>{0, -1}));
}

TEST_F(CopyObjects, CutDeletesAtTheNewestLevelAndPastedSetsFollowTheirOffsetFromBase) {
    Add(MakeCurve({{0, 0, 0}}), kStateDeleted);
    auto* curve = static_cast<CCurve*>(Add(MakeCurve({{1, 0, 2}})));
    curve->m_materialName = "SILVER.MTL";
    curve->m_points[0] = {1, 1, 2};  // moved, not committed: the cut takes it where it is
    auto* jewel = Add(std::make_unique<CJewel>());
    jewel->m_mappingKind = 3;
    Add(MakeCurve({{5, 0, 0}}), kStateShown);

    const std::vector<std::unique_ptr<CModelObject>> clones = CutPicked(m_list);
    ASSERT_EQ(clones.size(), 2u);
    // The earlier delete sinks from -1 to -2, which leaves -1 to the two objects just cut, so they
    // can be brought back together as the newest level.
    EXPECT_EQ(States(m_list), (std::vector<int>{-2, -1, -1, 0}));
    EXPECT_EQ(clones[0]->m_state, kStateDissolved);

    // The clones stay in a const vector that owns them, so pasting has to place copies. That is
    // what lets the same set be pasted again below.
    std::vector<CModelObject*> placed = PasteSet(m_list, clones, {10, 0, 0});
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->m_state, kStatePlacing);
    EXPECT_EQ(placed[0]->m_materialName, "SILVER.MTL");
    EXPECT_EQ(placed[1]->m_mappingKind, 3);
    ExpectNear(static_cast<const CCurve&>(*placed[0]).m_points[0], {11, 1, 2});
    // The offset is measured from the clones' own position and replaces the earlier one. The point
    // (1, 1, 2) moves to (1, 1, -2); adding to the first offset would have given x = 11.
    EXPECT_EQ(MovePlacing(m_list, {0, 0, -4}), 2);
    ExpectNear(static_cast<const CCurve&>(*placed[0]).m_points[0], {1, 1, -2});
    ExpectNear(TransformPoint(placed[1]->m_objectFrame.current, Vec3f{}), {0, 0, -4});
    EXPECT_EQ(FinishPlacing(m_list).size(), 2u);
    EXPECT_EQ(States(m_list), (std::vector<int>{-2, -1, -1, 0, 1, 1}));

    // A second set lies at the old place shifted by its own offset.
    PasteSet(m_list, clones, {0, 3, 0});
    // The first set was finished and is no longer in the placing state, so just the two new
    // objects move. Repeating the paste offset changes nothing: y stays at 1 + 3 = 4.
    EXPECT_EQ(MovePlacing(m_list, {0, 3, 0}), 2);
    ExpectNear(static_cast<const CCurve&>(*m_list.Tail()->m_prev).m_points[0], {1, 4, 2});
}

}  // namespace
}  // namespace orvane
