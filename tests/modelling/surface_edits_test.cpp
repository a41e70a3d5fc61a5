// The surface edits: the net permutations keep the shape and the side of the normals, Swap U/V
// twice restores everything, Divide keeps the surface, Step changes the steps, and the list
// walk reaches surfaces inside nested Boolean bodies.
#include "modelling/surface_edits.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "geometry/spline_reference.h"
#include "model/model_builders.h"
#include "surface_sampling.h"

namespace orvane {
namespace {

using test::PointsNear;
using testing::MakeSurface;
using testing::SampleSurface;

// One edit to try, with the flags the surface has before it. The name also becomes the name of the
// test instance.
struct PermutationCase {
    const char* name;
    std::function<void(CSurface&)> edit;
    // Where the edited surface has the original's parameters (u, v).
    std::function<std::pair<double, double>(double, double)> where;
    // One-sided free ends are the telling cases: a flag that stayed at its old end would change
    // the shape there.
    int uStartFree, uEndFree, vStartFree, vEndFree;
    // The direction not reversed is closed: reversing a closed direction moves its start by
    // one span, which these parameter maps do not follow.
    bool closeU;
};

class NetPermutation : public ::testing::TestWithParam<PermutationCase> {};

// Reversing one direction, or exchanging the two, turns the cross product of the U and V
// derivatives round. The edit must make up for it with orientation -1, or the normals would point
// to the other side.
TEST_P(NetPermutation, KeepsTheShapeAndTheSideOfTheNormals) {
    const PermutationCase c = GetParam();
    auto surface = MakeSurface(5, 4);
    surface->m_uStartFree = c.uStartFree;
    surface->m_uEndFree = c.uEndFree;
    surface->m_vStartFree = c.vStartFree;
    surface->m_vEndFree = c.vEndFree;
    (c.closeU ? surface->m_uClosed : surface->m_vClosed) = 1;
    // The edit works in place, so it is applied to a clone and the untouched surface remains for
    // comparison.
    auto edited = surface->Clone();
    auto& after = static_cast<CSurface&>(*edited);
    c.edit(after);
    EXPECT_EQ(after.m_orientation, -1);
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j) {
            // Parameters run from 0 to 1 over the whole surface. For a reversed U, the original's
            // u = 1/6 is found at 5/6 on the edited surface.
            const auto [u, v] = c.where(i / 6.0, j / 6.0);
            const testing::SurfaceSample a = SampleSurface(*surface, i / 6.0, j / 6.0);
            const testing::SurfaceSample b = SampleSurface(after, u, v);
            EXPECT_TRUE(PointsNear(a.point, b.point, 2e-5)) << c.name << " " << i << ", " << j;
            EXPECT_TRUE(PointsNear(a.normal, b.normal, 1e-4)) << c.name << " " << i << ", " << j;
        }
}

std::pair<double, double> FlipU(double u, double v) {
    return {1 - u, v};
}
std::pair<double, double> FlipV(double u, double v) {
    return {u, 1 - v};
}
std::pair<double, double> Transpose(double u, double v) {
    return {v, u};
}

// The last value is closeU: false closes V for the edits that reverse U, and true closes U for
// those that reverse V. The swap case frees the start of U and the end of V, so both flags must
// cross over to the right ends.
INSTANTIATE_TEST_SUITE_P(
    Edits, NetPermutation,
    ::testing::Values(
        PermutationCase{"reverse", ReverseSurfaceRows, FlipU, 0, 0, 0, 0, false},
        PermutationCase{"reverseOneFreeEnd", ReverseSurfaceRows, FlipU, 1, 0, 0, 0, false},
        PermutationCase{"vReverse", ReverseSurfaceColumns, FlipV, 0, 0, 0, 0, true},
        PermutationCase{"vReverseOneFreeEnd", ReverseSurfaceColumns, FlipV, 0, 0, 1, 0, true},
        PermutationCase{"swap", SwapSurfaceUV, Transpose, 1, 0, 0, 1, false}),
    [](const auto& param) { return param.param.name; });

TEST(SwapSurfaceUV, TwiceRestoresTheNetFlagsStepsAndOrientation) {
    auto surface = MakeSurface(3, 5);
    surface->m_uStartFree = 1;
    surface->m_vEndFree = 1;
    surface->m_uClosed = 1;
    surface->m_uSteps = 4;
    surface->m_vSteps = 11;
    surface->m_flagBanks[0][7] = 1;
    // The loop's values are alternating u and v, so a swap exchanges the two within each pair and
    // keeps the order of the pairs.
    surface->m_trimLoops.push_back({1, {1.5f, 7.0f, 2.0f, 9.0f}});
    auto original = surface->Clone();
    const auto& before = static_cast<const CSurface&>(*original);

    SwapSurfaceUV(*surface);
    EXPECT_EQ(surface->m_uCount, 5);
    EXPECT_EQ(surface->m_vCount, 3);
    // The counts differ, 3 by 5, so a transposed index cannot pass unnoticed: the last point (2,
    // 4) must arrive at (4, 2).
    EXPECT_EQ(surface->At(4, 2), before.At(2, 4));
    EXPECT_EQ(surface->m_vClosed, 1);
    EXPECT_EQ(surface->m_vStartFree, 1);
    EXPECT_EQ(surface->m_uEndFree, 1);
    EXPECT_EQ(surface->m_uSteps, 11);
    // One exchange flips the orientation sign and the second flips it back, which is why the end
    // of the test expects 1 again.
    EXPECT_EQ(surface->m_orientation, -1);
    EXPECT_EQ(surface->Flags()[2 * 3 + 1], 1);  // point (1, 2) is now (2, 1)
    EXPECT_EQ(surface->m_trimLoops[0].uv, (std::vector<float>{7.0f, 1.5f, 9.0f, 2.0f}));

    SwapSurfaceUV(*surface);
    EXPECT_EQ(surface->m_points, before.m_points);
    EXPECT_EQ(surface->Flags(), before.Flags());
    EXPECT_EQ(surface->m_uCount, 3);
    EXPECT_EQ(surface->m_uStartFree, 1);
    EXPECT_EQ(surface->m_vEndFree, 1);
    EXPECT_EQ(surface->m_uClosed, 1);
    EXPECT_EQ(surface->m_vClosed, 0);
    EXPECT_EQ(surface->m_uSteps, 4);
    EXPECT_EQ(surface->m_vSteps, 11);
    EXPECT_EQ(surface->m_orientation, 1);
    EXPECT_EQ(surface->m_trimLoops[0].uv, before.m_trimLoops[0].uv);
}

TEST(ReverseSurfaceRows, MirrorsTheTrimLoopsAcrossTheGrid) {
    auto surface = MakeSurface(4, 4);  // pinned: 3 x 3 patches, 24 x 24 cells at 8 steps
    surface->m_trimLoops.push_back({1, {2.0f, 3.0f, 20.0f, 5.0f}});
    ReverseSurfaceRows(*surface);
    // Trim loops are measured in grid cells, so reversing U maps u to 24 - u: 2 becomes 22 and 20
    // becomes 4. The v values stay.
    EXPECT_EQ(surface->m_trimLoops[0].uv, (std::vector<float>{22.0f, 3.0f, 4.0f, 5.0f}));
}

TEST(SurfaceEdits, LeaveANetWhoseCountsDoNotFitItsPointsAlone) {
    auto surface = MakeSurface(4, 4);
    // The counts now ask for 5 * 4 = 20 points while the net holds 16, so indexing by the counts
    // would read past the end. Each edit has to notice this before it changes anything.
    surface->m_uCount = 5;
    const std::vector<Vec3f> points = surface->m_points;
    ReverseSurfaceRows(*surface);
    ReverseSurfaceColumns(*surface);
    SwapSurfaceUV(*surface);
    EXPECT_EQ(surface->m_points, points);
    EXPECT_EQ(surface->m_orientation, 1);
    // Divide returns a net in place of editing the surface, so it reports the refusal as a net
    // without points.
    EXPECT_TRUE(DivideSurfaceNet(*surface, 2, SurfaceDivision::Both).points.empty());
}

// The expected counts follow from the spans. Four pinned points make 3 spans, doubled to 6, which
// need 7 points. Four closed points make 4 spans, hence 8. With one free end there are 2 spans,
// doubled to 4, which need 6 points: one more than the spans, and one more for the free end.
struct DivideCase {
    const char* name;
    SurfaceDivision division;
    int uClosed, vStartFree;
    int uCount, vCount;  // expected
};

class DivideSurface : public ::testing::TestWithParam<DivideCase> {};

TEST_P(DivideSurface, DescribesTheSameSurface) {
    const DivideCase c = GetParam();
    auto surface = MakeSurface(4, 4);
    surface->m_uClosed = c.uClosed;
    surface->m_vStartFree = c.vStartFree;
    const DividedNet net = DivideSurfaceNet(*surface, 2, c.division);
    ASSERT_EQ(net.uCount, c.uCount);
    ASSERT_EQ(net.vCount, c.vCount);
    ASSERT_EQ(net.points.size(), static_cast<size_t>(c.uCount) * c.vCount);
    auto divided = surface->Clone();
    auto& after = static_cast<CSurface&>(*divided);
    // The clone keeps the closed and free flags and only its net is replaced, because the divided
    // net is meant to be read with the same flags.
    after.SetPoints(net.points);
    after.m_uCount = net.uCount;
    after.m_vCount = net.vCount;
    // Nine samples each way fall on knots and between them, so the surfaces are also compared
    // inside the spans.
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j)
            EXPECT_TRUE(PointsNear(SampleSurface(after, i / 8.0, j / 8.0).point,
                                   SampleSurface(*surface, i / 8.0, j / 8.0).point, 2e-5))
                << c.name << " " << i << ", " << j;
}

INSTANTIATE_TEST_SUITE_P(
    Directions, DivideSurface,
    ::testing::Values(DivideCase{"both", SurfaceDivision::Both, 0, 0, 7, 7},
                      DivideCase{"uOnly", SurfaceDivision::UCurves, 0, 0, 7, 4},
                      DivideCase{"vOnly", SurfaceDivision::VCurves, 0, 0, 4, 7},
                      DivideCase{"closedAndFree", SurfaceDivision::Both, 1, 1, 8, 6}),
    [](const auto& param) { return param.param.name; });

TEST(DividePickedSurfaces, KeepsTheOriginalDeletedAndScalesTheTrimLoops) {
    CObjectList list;
    CModelObject* original = list.AppendObject(MakeSurface(4, 4));
    static_cast<CSurface*>(original)->m_trimLoops.push_back({1, {2.0f, 3.0f}});
    list.AppendObject(MakeSurface(4, 4))->m_state = kStateHidden;
    // Only the picked surface is divided: it goes to the deleted state, the hidden one is passed
    // over, and the copy is appended picked. That makes the states -1, 2, 1.
    EXPECT_EQ(DividePickedSurfaces(list, 3, SurfaceDivision::UCurves), 1);
    EXPECT_EQ(testing::States(list), (std::vector<int>{-1, 2, 1}));
    const auto& copy = static_cast<const CSurface&>(*list.Tail());
    // U had 3 spans, so dividing by 3 gives 9 spans and 10 points; V keeps its 4.
    EXPECT_EQ(copy.m_uCount, 10);
    EXPECT_EQ(copy.m_vCount, 4);
    // Three times as many spans at the same steps make a grid three times as fine in U, so u = 2
    // becomes 6 to stay at the same place while v is unchanged.
    EXPECT_EQ(copy.m_trimLoops[0].uv, (std::vector<float>{6.0f, 3.0f}));
}

struct StepCase {
    StepMethod method;
    int steps, number, expected;
};

TEST(ChangedSteps, AssignMultipleAndDivideRoundingUp) {
    // Multiplying stops at 256, so 200 * 2 gives 256, yet 300 * 1 is left at 300. Division rounds
    // up, 10 / 3 giving 4, and a divisor of 0 leaves the steps alone.
    const StepCase cases[] = {
        {StepMethod::Assign, 8, 5, 5},       {StepMethod::Assign, 8, 0, 0},
        {StepMethod::Multiple, 8, 2, 16},    {StepMethod::Multiple, 200, 2, 256},
        {StepMethod::Divide, 8, 3, 3},       {StepMethod::Divide, 9, 3, 3},
        {StepMethod::Divide, 10, 3, 4},      {StepMethod::Divide, 8, 0, 8},
        {StepMethod::Multiple, 300, 1, 300},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(ChangedSteps(c.steps, c.number, c.method), c.expected)
            << int(c.method) << " " << c.steps << " " << c.number;
}

TEST(ApplyStepChange, ChangesOnlyTheCheckedDirections) {
    auto surface = MakeSurface(4, 4);
    surface->m_trimLoops.push_back({1, {4.0f, 4.0f}});
    // The V number 3 is given but not applied, as V is not checked. U goes from 8 to 16 steps, so
    // the loop's u doubles from 4 to 8 to stay in place.
    ApplyStepChange(*surface, {true, false, 16, 3, StepMethod::Assign});
    EXPECT_EQ(surface->m_uSteps, 16);
    EXPECT_EQ(surface->m_vSteps, 8);
    EXPECT_EQ(surface->m_trimLoops[0].uv, (std::vector<float>{8.0f, 4.0f}));
    ApplyStepChange(*surface, {false, true, 1, 2, StepMethod::Multiple});
    EXPECT_EQ(surface->m_uSteps, 16);
    EXPECT_EQ(surface->m_vSteps, 16);
}

TEST(ForEachPickedSurface, ReachesSurfacesInsideNestedPickedBodiesOnlyWhenAsked) {
    CObjectList list;
    std::vector<std::unique_ptr<CModelObject>> inner;
    inner.push_back(MakeSurface(2, 2));
    std::vector<std::unique_ptr<CModelObject>> outer;
    outer.push_back(MakeSurface(2, 2));
    outer.push_back(testing::MakeBoolean(kUnion, std::move(inner)));
    // The picked body holds one surface directly and another inside a nested body, so both depths
    // are tried. The last body is only shown, and its surface must not be reached.
    list.AppendObject(testing::MakeBoolean(kIntersection, std::move(outer)));
    list.AppendObject(MakeSurface(2, 2));
    list.AppendObject(MakeSurface(2, 2))->m_state = kStateShown;
    std::vector<std::unique_ptr<CModelObject>> unpicked;
    unpicked.push_back(MakeSurface(2, 2));
    list.AppendObject(testing::MakeBoolean(kUnion, std::move(unpicked)))->m_state = kStateShown;

    int seen = 0;
    const auto count = [&seen](CSurface&) { ++seen; };
    // Without entering bodies, the one picked surface at the top of the list counts. With bodies
    // entered, the two inside the picked body join it, giving 3.
    EXPECT_EQ(ForEachPickedSurface(list, false, count), 1);
    EXPECT_EQ(ForEachPickedSurface(list, true, count), 3);
    // The callback runs once for each surface counted, so the two walks add up to 1 + 3.
    EXPECT_EQ(seen, 4);
}

}  // namespace
}  // namespace orvane
