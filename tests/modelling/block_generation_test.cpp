// Blocks' generated lists: each end kind on a square and a circle outline, the wall offset, the
// direction of growth per view, and the Block command's use of the picked curves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/block.h"
#include "model/byte_stream.h"
#include "model/design_file.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "modelling/block_construction.h"
#include "modelling/block_generation.h"

namespace orvane {
namespace {

using testing::MakeCurve;
using testing::States;

// Absolute tolerance in model units, for results that went through float rounding.
constexpr float kTol = 1e-5f;

// Counter-clockwise in X/Y at height 7 (the height is not used).
std::vector<Vec3f> Square() {
    return {{-1, -1, 7}, {1, -1, 7}, {1, 1, 7}, {-1, 1, 7}};
}

constexpr int kCirclePoints = 8;
constexpr double kCircleRadius = 2.0;

// Runs counter-clockwise from (radius, 0), the direction in which a positive offset grows an
// outline. The first point is not repeated at the end, since the outline is closed implicitly.
std::vector<Vec3f> Circle(double radius = kCircleRadius) {
    std::vector<Vec3f> points;
    for (int i = 0; i < kCirclePoints; ++i) {
        const double a = 2 * M_PI * i / kCirclePoints;
        points.push_back({static_cast<float>(radius * std::cos(a)),
                          static_cast<float>(radius * std::sin(a)), 0});
    }
    return points;
}

// Fills the fields directly and calls Generate last, because the generated lists are computed from
// the fields as they stand at that moment. The plane and depth axes keep their defaults, X/Y and
// Z.
std::unique_ptr<CBlock> MakeBlock(std::vector<Vec3f> outline, int front, int rear, float length,
                                  float radius, int steps = 6) {
    auto block = std::make_unique<CBlock>();
    // The size has to be taken before the outline is moved into the block below.
    block->m_outlineSizes = {static_cast<std::int32_t>(outline.size())};
    block->m_outlineSteps = {steps};
    block->m_outlinePoints = std::move(outline);
    block->m_frontEnd = front;
    block->m_rearEnd = rear;
    block->m_extendLength = length;
    block->m_radius = radius;
    block->Generate();
    return block;
}

// Whether points are outline at depth z (X/Y from the outline).
::testing::AssertionResult IsLayer(const std::vector<Vec3f>& points,
                                   const std::vector<Vec3f>& outline, float z) {
    // The sizes must agree before the loop, which indexes both vectors with the same i.
    if (points.size() != outline.size())
        return ::testing::AssertionFailure() << points.size() << " points";
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3f want{outline[i].x, outline[i].y, z};
        // Compares squared lengths, so the tolerance is squared as well.
        if (LengthSquared(points[i] - want) > kTol * kTol)
            return ::testing::AssertionFailure()
                   << "point " << i << " (" << points[i].x << ", " << points[i].y << ", "
                   << points[i].z << ") is not (" << want.x << ", " << want.y << ", " << z << ")";
    }
    return ::testing::AssertionSuccess();
}

// Points are stored row after row with m_vCount points in each, so u must be below m_uCount or the
// range runs past the vector.
std::vector<Vec3f> RowOf(const CSurface& s, int u) {
    return std::vector<Vec3f>(s.m_points.begin() + u * s.m_vCount,
                              s.m_points.begin() + (u + 1) * s.m_vCount);
}

// kP stands for the block's own outline and kW for the wall outline, which is offset by the
// radius.
enum Outline { kP, kW };

struct Layer {
    Outline outline;
    float z;
};

// Only the two outer rows are described. The rows between them in a fillet are checked by the
// profile test.
struct SurfaceShape {
    int rows;
    int uSteps;
    Layer first;
    Layer last;
};

// The surfaces are listed in the order they are generated: side wall, then rear end, then front
// end, with sharp ends adding none.
struct EndCase {
    const char* name;
    int front;
    int rear;
    std::vector<SurfaceShape> surfaces;
    Layer rearCurve;
    Layer frontCurve;
};

// L = 3 and r = 0.5 in the top view: growth towards +Z.
const std::vector<EndCase>& EndCases() {
    // As soon as one end is not sharp, the side wall runs on kW, even at the sharp end. Each such
    // end adds r to the depth: with a rear fillet and a front chamfer the rear takes 0 to 0.5, the
    // wall 0.5 to 3.5 and the front 3.5 to 4. Fillets have five rows, walls and chamfers two.
    static const std::vector<EndCase> cases = {
        {"both sharp: a prism, the radius ignored",
         kEndSharp,
         kEndSharp,
         {{2, 0, {kP, 0}, {kP, 3}}},
         {kP, 0},
         {kP, 3}},
        {"front fillet",
         kEndFillet,
         kEndSharp,
         {{2, 0, {kW, 0}, {kW, 3}}, {5, 4, {kW, 3}, {kP, 3.5f}}},
         {kW, 0},
         {kP, 3.5f}},
        {"rear fillet, front chamfer",
         kEndChamfer,
         kEndFillet,
         {{2, 0, {kW, 0.5f}, {kW, 3.5f}}, {5, 4, {kP, 0}, {kW, 0.5f}}, {2, 0, {kW, 3.5f}, {kP, 4}}},
         {kP, 0},
         {kP, 4}},
        {"rear chamfer",
         kEndSharp,
         kEndChamfer,
         {{2, 0, {kW, 0.5f}, {kW, 3.5f}}, {2, 0, {kP, 0}, {kW, 0.5f}}},
         {kP, 0},
         {kW, 3.5f}},
    };
    return cases;
}

struct OutlineCase {
    const char* name;
    std::vector<Vec3f> p;
    std::vector<Vec3f> w;  // offset by 0.5, worked out by hand
};

// For the circle, the edges move out by 0.5 but the vertices by 0.5 / cos(22.5 degrees), about
// 0.541, which gives a radius of about 2.541. On the square both edges at a corner move by 0.5, so
// (1, 1) goes to (1.5, 1.5).
std::vector<OutlineCase> OutlineCases() {
    // A regular polygon's vertices move radially by r / cos(pi / n).
    const double grown = kCircleRadius + 0.5 / std::cos(M_PI / kCirclePoints);
    return {{"square",
             Square(),
             {{-1.5f, -1.5f, 7}, {1.5f, -1.5f, 7}, {1.5f, 1.5f, 7}, {-1.5f, 1.5f, 7}}},
            {"circle", Circle(), Circle(grown)}};
}

TEST(BlockGeneration, EveryEndKindOnASquareAndACircle) {
    for (const OutlineCase& outline : OutlineCases()) {
        for (const EndCase& c : EndCases()) {
            SCOPED_TRACE(std::string(outline.name) + ": " + c.name);
            const auto block = MakeBlock(outline.p, c.front, c.rear, 3.0f, 0.5f);
            const auto layer = [&](Layer l) { return l.outline == kP ? outline.p : outline.w; };
            // This has to stop the test on a mismatch, because the loop indexes the generated
            // surfaces by the expected count.
            ASSERT_EQ(block->m_generatedSurfaces.size(), c.surfaces.size());
            for (size_t i = 0; i < c.surfaces.size(); ++i) {
                const CSurface& s = *block->m_generatedSurfaces[i];
                const SurfaceShape& want = c.surfaces[i];
                ASSERT_EQ(s.m_uCount, want.rows);
                EXPECT_EQ(s.m_vCount, static_cast<int>(outline.p.size()));
                EXPECT_EQ(s.m_uSteps, want.uSteps);
                EXPECT_EQ(s.m_vSteps, 6);
                // V runs round the outline and closes, while U runs along the depth and stays
                // open.
                EXPECT_EQ(s.m_vClosed, 1);
                EXPECT_EQ(s.m_uClosed, 0);
                EXPECT_TRUE(IsLayer(RowOf(s, 0), layer(want.first), want.first.z));
                EXPECT_TRUE(IsLayer(RowOf(s, want.rows - 1), layer(want.last), want.last.z));
            }
            // Each outline yields two curves, the rear one first and the front one second.
            ASSERT_EQ(block->m_generatedCurves.size(), 2u);
            for (const auto& curve : block->m_generatedCurves) {
                EXPECT_EQ(curve->m_closed, 1);
                EXPECT_EQ(curve->m_steps, 6);
            }
            EXPECT_TRUE(
                IsLayer(block->m_generatedCurves[0]->m_points, layer(c.rearCurve), c.rearCurve.z));
            EXPECT_TRUE(IsLayer(block->m_generatedCurves[1]->m_points, layer(c.frontCurve),
                                c.frontCurve.z));
        }
    }
}

TEST(BlockGeneration, FilletRowsFollowTheQuarterRoundProfile) {
    const auto block = MakeBlock(Square(), kEndFillet, kEndFillet, 3.0f, 0.5f);
    ASSERT_EQ(block->m_generatedSurfaces.size(), 3u);
    const CSurface& rear = *block->m_generatedSurfaces[1];
    const CSurface& front = *block->m_generatedSurfaces[2];
    // Corner (1, 1) of the square goes to (1.5, 1.5) on the wall.
    const float wantT[] = {0, 0.25f, 0.75f, 1, 1};
    const float wantF[] = {0, 0, 0.25f, 0.75f, 1};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const float x = 1 + 0.5f * wantT[k];
        EXPECT_NEAR(rear.At(k, 2).x, x, kTol);
        EXPECT_NEAR(rear.At(k, 2).z, 0.5f * wantF[k], kTol);
        // The front end starts at the wall, so its rows run the other way and its depth is
        // mirrored. For k = 2 both ends have x = 1.375, with the rear at z = 0.125 and the front
        // at 3.5 + 0.5 * 0.75 = 3.875.
        EXPECT_NEAR(front.At(4 - k, 2).x, x, kTol);
        EXPECT_NEAR(front.At(4 - k, 2).z, 3.5f + 0.5f * (1 - wantF[k]), kTol);
    }
}

TEST(BlockGeneration, ZeroLengthFilletsMeetAtTheWallWithoutASideWall) {
    const auto block = MakeBlock(Square(), kEndFillet, kEndFillet, 0.0f, 0.5f);
    // A side wall of no depth is left out, so the rear fillet moves up to index 0 and the front
    // one to index 1.
    ASSERT_EQ(block->m_generatedSurfaces.size(), 2u);
    const CSurface& rear = *block->m_generatedSurfaces[0];
    const CSurface& front = *block->m_generatedSurfaces[1];
    // Compared exactly, not within kTol: the two fillets must share the same wall row or a gap
    // would open between them.
    EXPECT_EQ(RowOf(rear, 4), RowOf(front, 0));
    EXPECT_NEAR(rear.At(4, 0).z, 0.5f, kTol);
    EXPECT_NEAR(front.At(4, 0).z, 1.0f, kTol);
}

TEST(BlockGeneration, TinyRadiusCountsAsNone) {
    const auto block = MakeBlock(Square(), kEndFillet, kEndChamfer, 2.0f, 0.0005f);
    ASSERT_EQ(block->m_generatedSurfaces.size(), 1u);
    // Both ends count as sharp, so the single surface keeps the plain outline and ends at 2. A
    // radius that still took effect would shift points by 0.0005, well above the tolerance.
    EXPECT_TRUE(IsLayer(RowOf(*block->m_generatedSurfaces[0], 1), Square(), 2.0f));
}

TEST(BlockGeneration, OffsetLeavesPointsItCannotMove) {
    // A repeated point (zero-length edges) and a spike that turns straight back.
    const std::vector<Vec3f> outline = {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 4, 0},
                                        {2, 4, 0}, {2, 8, 0}, {2, 4, 0}, {0, 4, 0}};
    // Points 1 and 2 coincide, so each touches an edge without a direction. At point 5 the edges
    // run up and straight back, so their offset lines are parallel and never meet. Such points
    // stay where they are, and the result keeps one wall point for each outline point.
    const std::vector<Vec3f> wall = OffsetOutline(outline, 0, 1, 1.0f);
    ASSERT_EQ(wall.size(), outline.size());
    EXPECT_EQ(wall[1], outline[1]);
    EXPECT_EQ(wall[2], outline[2]);
    EXPECT_EQ(wall[5], outline[5]);
    // The left edge moves to x = -1 and the bottom edge to y = -1, and the moved corner is where
    // they cross.
    EXPECT_EQ(wall[0], (Vec3f{-1, -1, 0}));
    EXPECT_EQ(wall[7], (Vec3f{-1, 5, 0}));
    // A clockwise outline shrinks for a positive radius.
    const std::vector<Vec3f> square = Square();
    const std::vector<Vec3f> clockwise(square.rbegin(), square.rend());
    // The reversed list starts with (-1, 1, 7), which moves inwards to (-0.5, 0.5). The coordinate
    // outside the two given axes keeps its 7.
    EXPECT_EQ(OffsetOutline(clockwise, 0, 1, 0.5f)[0], (Vec3f{-0.5f, 0.5f, 7}));
}

TEST(BlockGeneration, OutlinesThatDoNotFitTheStoredPointsAddNothing) {
    CBlock block;
    block.m_outlinePoints = Square();
    // The first outline uses up all four stored points, so the other two would read beyond them
    // and are skipped. What remains is one side wall and two curves.
    block.m_outlineSizes = {4, 2, 9};
    block.m_outlineSteps = {8, 8, 8};
    block.m_extendLength = 1.0f;
    block.Generate();
    EXPECT_EQ(block.m_generatedSurfaces.size(), 1u);
    EXPECT_EQ(block.m_generatedCurves.size(), 2u);
}

// The view matrix whose screen axes c are world axes axes[c], with the given signs.
Matrix4f ViewWithAxes(int h, int v, int d, float depthSign = 1.0f) {
    Matrix4f view;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            view(i, j) = 0;
    // Rows are world axes and columns are screen axes. The 3x3 part is cleared first because a
    // default matrix has ones on its diagonal that would mix in further axes.
    view(h, 0) = 1;
    view(v, 1) = 1;
    view(d, 2) = depthSign;
    return view;
}

TEST(BlockConstruction, GrowsTowardsMinusYInFrontAndPlusXOrZInTheOthers) {
    struct ViewCase {
        const char* name;
        Matrix4f view;
        int depth;
        float sign;
    };
    // In the front view X runs across, Z up and Y in depth with a negative sign, which turns the
    // growth towards -Y.
    const ViewCase cases[] = {{"front", ViewWithAxes(0, 2, 1, -1), 1, -1},
                              {"right", ViewWithAxes(1, 2, 0), 0, 1},
                              {"top", ViewWithAxes(0, 1, 2), 2, 1}};
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        CObjectList list;
        list.AppendObject(MakeCurve(Circle()))->m_state = kStatePicked;
        const BlockBuilt built =
            BuildBlockFromPickedCurves(list, {kEndSharp, kEndSharp, 2.0f, 1.0f}, c.view);
        ASSERT_NE(built.block, nullptr);
        EXPECT_EQ(built.block->m_extrusionAxis, c.depth);
        const CCurve& front = *built.block->m_generatedCurves[1];
        // The base lies at depth 0 whatever the curve's own height, so the front curve is at the
        // length times the sign.
        EXPECT_NEAR(front.m_points[0][c.depth], 2.0f * c.sign, kTol);
    }
}

TEST(BlockConstruction, ATurnedViewGivesThreeDifferentAxes) {
    // Screen directions: horizontal (0.7, 0.7, 0.14), vertical (-0.6, 0.6, 0.53) and depth
    // (0.39, -0.39, 0.84) in world axes; taken one by one both in-plane ones would be Y.
    Matrix4f view;
    // Each inner array is one screen direction, that is a column of the view, hence the swapped
    // indices when it is copied.
    const float columns[3][3] = {{0.7f, 0.7f, 0.14f}, {-0.6f, 0.6f, 0.53f}, {0.39f, -0.39f, 0.84f}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            view(r, c) = columns[c][r];
    CObjectList list;
    list.AppendObject(MakeCurve(Circle()))->m_state = kStatePicked;
    const BlockBuilt built = BuildBlockFromPickedCurves(list, {}, view);
    ASSERT_NE(built.block, nullptr);
    // Z has the largest depth component, 0.84. The horizontal and vertical directions tie between
    // X and Y, so one takes Y and the other must get the axis left over. With Y twice, the outline
    // would collapse onto a line.
    EXPECT_EQ(built.block->m_extrusionAxis, 2);
    EXPECT_EQ(built.block->m_planeAxis1, 1);
    EXPECT_EQ(built.block->m_planeAxis2, 0);
}

TEST(BlockConstruction, ConsumesEveryPickedCurveAndUsesThoseWithThreePointsInListOrder) {
    CObjectList list;
    list.AppendObject(MakeCurve(Square()))->m_state = kStatePicked;
    list.AppendObject(MakeCurve({{0, 0, 0}, {1, 0, 0}}))->m_state = kStatePicked;
    list.AppendObject(MakeCurve(Circle()))->m_state = kStateShown;
    // Three points are the fewest that make an outline. These run clockwise in X/Y, against the
    // direction of the square.
    auto inner = MakeCurve({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0, 0}});
    inner->m_steps = 3;
    list.AppendObject(std::move(inner))->m_state = kStatePicked;
    const BlockBuilt built =
        BuildBlockFromPickedCurves(list, {kEndFillet, kEndSharp, 2.0f, 0.1f}, Identity());
    // The two-point curve counts as consumed although it adds no outline. The circle is only
    // shown, so it is neither counted nor used.
    EXPECT_EQ(built.consumed, 3);
    ASSERT_NE(built.block, nullptr);
    // Consumed curves go to the first delete level, and the block is appended picked at the end.
    EXPECT_EQ(States(list), (std::vector<int>{-1, -1, 0, -1, 1}));
    EXPECT_EQ(built.block->m_outlineSizes, (std::vector<std::int32_t>{4, 3}));
    EXPECT_EQ(built.block->m_outlineSteps, (std::vector<std::int32_t>{8, 3}));
    // Each of the two outlines gives a side wall and a front fillet, and also a rear and a front
    // curve.
    EXPECT_EQ(built.block->m_generatedSurfaces.size(), 4u);
    EXPECT_EQ(built.block->m_generatedCurves.size(), 4u);
    list.PopDeleteLevels();
    // Popping the level brings the consumed curves back as picked, while the block and the shown
    // circle keep their states.
    EXPECT_EQ(States(list), (std::vector<int>{1, 1, 0, 1, 1}));
}

TEST(BlockConstruction, OnlyShortCurvesAreConsumedWithoutABlockAndNoPickLeavesTheLevels) {
    CObjectList list;
    list.AppendObject(MakeCurve({{0, 0, 0}, {1, 0, 0}}))->m_state = kStatePicked;
    BlockBuilt built = BuildBlockFromPickedCurves(list, {}, Identity());
    EXPECT_EQ(built.consumed, 1);
    EXPECT_EQ(built.block, nullptr);
    EXPECT_EQ(States(list), (std::vector<int>{-1}));
    built = BuildBlockFromPickedCurves(list, {}, Identity());
    EXPECT_EQ(built.consumed, 0);
    // With nothing picked the delete levels must not be pushed. Otherwise the curve would now be
    // at -2, and one pop would no longer restore it.
    EXPECT_EQ(States(list), (std::vector<int>{-1}));
}

TEST(BlockRecord, ReadingRebuildsTheSameListsAndNeverStoresThem) {
    auto block = MakeBlock(Circle(), kEndFillet, kEndChamfer, 2.5f, 0.25f);
    // A second outline needs its points, size and steps added together, since the sizes decide how
    // the flat point list is split. Generate must then run again, as the lists still describe the
    // circle alone.
    block->m_outlinePoints.insert(block->m_outlinePoints.end(),
                                  {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0, 0}});
    block->m_outlineSizes.push_back(3);
    block->m_outlineSteps.push_back(4);
    block->Generate();
    block->m_state = kStateShown;
    CByteWriter writer;
    WriteDesign(writer, block.get());
    // Magic, ':', tag, header, placement, fields, pairs, points and '#': no generated lists.
    CByteWriter fields;
    // The body is written once more on its own, so the file size can be checked without a fixed
    // body length.
    block->WriteBody(fields);
    EXPECT_EQ(writer.Bytes().size(), 16u + 1 + fields.Bytes().size() + 1);

    CByteReader reader(writer.Bytes());
    CObjectChain chain;
    ASSERT_EQ(ReadDesign(reader, chain), 1);
    // The chain holds base objects, so the cast also checks that the record was read back as a
    // block.
    const auto* read = dynamic_cast<const CBlock*>(chain.Objects()[0].get());
    ASSERT_NE(read, nullptr);
    // With a fillet and a chamfer, each of the two outlines gives three surfaces and two curves,
    // so six and four are expected on both sides.
    ASSERT_EQ(read->m_generatedSurfaces.size(), block->m_generatedSurfaces.size());
    ASSERT_EQ(read->m_generatedCurves.size(), block->m_generatedCurves.size());
    for (size_t i = 0; i < read->m_generatedSurfaces.size(); ++i) {
        const CSurface& a = *read->m_generatedSurfaces[i];
        const CSurface& b = *block->m_generatedSurfaces[i];
        // Exact equality is required: the same generation from the same stored fields must give
        // identical points.
        EXPECT_EQ(a.m_points, b.m_points);
        EXPECT_EQ(a.m_uCount, b.m_uCount);
        EXPECT_EQ(a.m_uSteps, b.m_uSteps);
        EXPECT_EQ(a.m_vSteps, b.m_vSteps);
    }
    for (size_t i = 0; i < read->m_generatedCurves.size(); ++i)
        EXPECT_EQ(read->m_generatedCurves[i]->m_points, block->m_generatedCurves[i]->m_points);
}

}  // namespace
}  // namespace orvane
