// Stones on surfaces: a stone sits at the typed depth along the surface normal, seats and prongs
// join the metal as closed meshes, and a pavé row keeps its gap and never overlaps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "gem_cuts.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/jewel.h"
#include "model/object_list.h"
#include "modelling/pave_layout.h"
#include "modelling/stone_seats.h"
#include "modelling/surface_construction.h"
#include "modelling/surface_probe.h"
#include "shell/resource_ids.h"
#include "support/closed_mesh_checks.h"
#include "support/flat_nets.h"
#include "support/round_solids.h"

namespace orvane {
namespace {

const GemShape& RoundGem() {
    static const std::unique_ptr<CPolyMesh> gem = gems::ToPolyMesh(gems::LibraryGems()[0].mesh);
    static const GemShape shape = *MeasureGem(gem.get());
    return shape;
}

std::unique_ptr<CSurface> Plane(float z) {
    std::unique_ptr<CSurface> plane = testing::FlatNet(6, 6);
    for (Vec3f& p : plane->m_points)
        p = {p.x * 4.0f - 10.0f, p.y * 4.0f - 10.0f, z};
    plane->m_basePoints = plane->m_points;
    return plane;
}

float Distance(Vec3f a, Vec3f b) {
    return std::sqrt(LengthSquared(a - b));
}

struct DepthCase {
    const char* name;
    bool sphere;
    double size;
    double depth;
};

class StoneDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(StoneDepth, GirdleSitsAtTheDepthAlongTheNormalAndSpansTheSize) {
    const DepthCase c = GetParam();
    std::unique_ptr<CSurface> surface = c.sphere ? MakeSphere() : Plane(2.5f);
    if (c.sphere) {
        // Scaled up so the stones are small beside the curvature, as on a ring.
        for (Vec3f& p : surface->m_points)
            p = p * 8.0f;
        surface->m_basePoints = surface->m_points;
    }
    // Looking down -Z and slanted, from the viewer's side.
    const Vec3f origin{0.7f, -0.4f, 50.0f}, direction{0.05f, 0.02f, -1.0f};
    const std::optional<SurfacePoint> hit = SurfaceLineHit(*surface, origin, direction);
    ASSERT_TRUE(hit);
    if (!c.sphere) {
        EXPECT_NEAR(hit->point.z, 2.5f, 1e-5f);
    }
    // The hit lies on the line.
    const Vec3f off = hit->point - origin;
    EXPECT_LT(LengthSquared(Cross(off, Normalize(direction))), 1e-8f);
    const Vec3f up = Dot(hit->normal, direction) < 0 ? hit->normal : -hit->normal;
    const StoneFrame frame = FrameOnSurface(hit->point, up, {1, 0, 0}, c.size, c.depth);
    CObjectList list;
    const CJewel& jewel = AppendStone(list, 0, RoundGem(), frame);
    const Matrix4f& m = jewel.m_placement.current;

    const Vec3f girdle = TransformPoint(m, RoundGem().girdleCentre);
    EXPECT_NEAR(Distance(girdle, hit->point - up * static_cast<float>(c.depth)), 0.0f, 1e-4f);
    // Measured back from the surface: the nearest surface point is the hit, depth away.
    const std::optional<SurfacePoint> back = NearestSurfacePoint(*surface, girdle);
    ASSERT_TRUE(back);
    EXPECT_NEAR(Distance(back->point, girdle), std::fabs(c.depth), 2e-4);
    EXPECT_NEAR(Distance(back->point, hit->point), 0.0f, 2e-3f);
    // The table faces along the normal, and the girdle is the typed size across.
    const Vec3f table = Normalize(TransformDirection(m, {0, 0, 1}));
    EXPECT_NEAR(Dot(table, up), 1.0f, 1e-5f);
    const float across = std::sqrt(LengthSquared(TransformDirection(m, {1, 0, 0})));
    EXPECT_NEAR(across * RoundGem().across, c.size, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(OnPlaneAndSphere, StoneDepth,
                         ::testing::Values(DepthCase{"PlaneLevel", false, 6.5, 0.0},
                                           DepthCase{"PlaneSunk", false, 6.5, 0.4},
                                           DepthCase{"PlaneRaised", false, 1.5, -0.3},
                                           DepthCase{"SphereSunk", true, 1.5, 0.2},
                                           DepthCase{"SphereDeep", true, 3.0, 0.9}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SurfaceProbe, NearestPointFromFarAboveATightTubeIsTheTubeTop) {
    // Plain Gauss-Newton steps overshoot when the point lies farther out than the tube is
    // curved (3.5 over a radius of 1.5) and settled on the tube's side.
    const std::unique_ptr<CSurface> torus = testing::Torus(9.0, 1.5);
    const struct {
        Vec3f from;
        Vec3f nearest;
    } kCases[] = {{{9, 0, 5}, {9, 0, 1.5f}},
                  {{0, 14, 0}, {0, 10.5f, 0}},
                  {{7.2f, 0, 0}, {7.5f, 0, 0}},
                  {{-9, 0, -9}, {-9, 0, -1.5f}}};
    for (const auto& c : kCases) {
        const std::optional<SurfacePoint> on = NearestSurfacePoint(*torus, c.from);
        ASSERT_TRUE(on);
        EXPECT_LT(Distance(on->point, c.nearest), 2e-3f) << c.from.x << " " << c.from.z;
    }
}

TEST(SurfaceProbe, ParametersThatAreNoNumberStillNameAPatch) {
    const std::unique_ptr<CSurface> plane = Plane(0.0f);
    SurfacePoint lost;
    lost.u = std::nan("");
    lost.v = std::numeric_limits<double>::infinity();
    const std::optional<SurfacePoint> from = NearestSurfacePoint(*plane, {1, 2, 3}, &lost);
    ASSERT_TRUE(from);
    EXPECT_TRUE(IsFinite(from->point));
    // So far out that the steps overflow: whatever comes back, nothing reads outside the net.
    const Vec3f far{3e38f, -3e38f, 3e38f};
    const std::optional<SurfacePoint> out = NearestSurfacePoint(*plane, far);
    ASSERT_TRUE(out);
    EXPECT_FALSE(SurfaceLineHit(*plane, far, {1, 1, 1}).has_value());
}

TEST(StoneValues, RefusesSizesAndDepthsOutOfRange) {
    const double nan = std::nan("");
    EXPECT_EQ(CheckStoneValues(6.5, 0.3), 0);
    EXPECT_EQ(CheckStoneValues(-6.5, -1.0), 0 + kStrStoneBadSize);
    for (double size : {0.0, -1.0, 0.05, 50.5, 1e9, nan})
        EXPECT_EQ(CheckStoneValues(size, 0.0), kStrStoneBadSize) << size;
    for (double depth : {6.6, -7.0, nan})
        EXPECT_EQ(CheckStoneValues(6.5, depth), kStrStoneBadDepth) << depth;
    SettingOptions options{true, 0.05, 4, 0.6, false};
    EXPECT_EQ(CheckSettingOptions(options, 6.5), 0);
    for (int prongs : {1, 5, 7, -2})
        EXPECT_EQ(CheckSettingOptions({true, 0.05, prongs, 0.6, false}, 6.5), kStrStoneBadProngs);
    EXPECT_EQ(CheckSettingOptions({true, 0.05, 4, 0.0, false}, 6.5), kStrStoneBadProngs);
    EXPECT_EQ(CheckSettingOptions({true, 2.0, 4, 0.5, false}, 6.5), kStrStoneBadClearance);
}

TEST(StoneSeats, CutterAndProngsAreClosedAndJoinTheMetal) {
    CObjectList list;
    CModelObject* metal = list.AppendObject(Plane(0.0f));
    metal->m_materialName = "SILVER.MTL";
    const StoneFrame frame = FrameOnSurface({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 6.5, 0.3);
    std::unique_ptr<CPolyMesh> cutter = SeatCutter(RoundGem(), frame, 0.3, 0.05);
    EXPECT_TRUE(testing::IsClosedOutwardMesh(*cutter));
    // The cutter holds the whole stone: the girdle and culet with the clearance, and up past
    // the surface above the sunk girdle.
    const double k = 6.5 / RoundGem().across;
    float reach = 0, low = 0, high = 0;
    for (const Vec3f& p : cutter->m_points) {
        reach = std::max(reach, std::hypot(p.x, p.y));
        low = std::min(low, p.z);
        high = std::max(high, p.z);
    }
    EXPECT_NEAR(reach, 3.25f + 0.05f, 0.01f);
    EXPECT_NEAR(low, -0.3 - RoundGem().pavilionDepth * k - 0.05, 1e-4);
    EXPECT_GT(high, 0.0f + RoundGem().crownHeight * k);
    SettingOptions options{true, 0.05, 4, 0.6, true};
    auto prongs = Prongs(RoundGem(), frame, options);
    ASSERT_EQ(prongs.size(), 4u);
    for (const auto& prong : prongs) {
        EXPECT_TRUE(testing::IsClosedOutwardMesh(*prong));
        // Each pin stands at the girdle, biting into it by a quarter of its diameter.
        float nearest = 1e9f;
        for (const Vec3f& p : prong->m_points)
            nearest = std::min(nearest, std::hypot(p.x, p.y));
        EXPECT_NEAR(nearest, 3.25f + 0.05f + 0.15f - 0.3f, 0.02f);
    }
    std::vector<std::unique_ptr<CPolyMesh>> cutters;
    cutters.push_back(std::move(cutter));
    CModelObject* set = SetIntoMetal(list, *metal, std::move(cutters), std::move(prongs));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(list.First(), set);
    EXPECT_EQ(list.Tail(), set);
    const auto& joined = dynamic_cast<const CBoolean&>(*set);
    EXPECT_EQ(joined.m_operation, kUnion);
    ASSERT_EQ(joined.m_operands.size(), 5u);
    const auto& seated = dynamic_cast<const CBoolean&>(*joined.m_operands[0]);
    EXPECT_EQ(seated.m_operation, kSubtraction);
    EXPECT_EQ(seated.m_state, kStatePicked);  // as a body formed from picked objects nests
    ASSERT_EQ(seated.m_operands.size(), 2u);
    EXPECT_EQ(seated.m_operands[0]->TypeTag(), kTypeSurface);
    EXPECT_EQ(seated.m_operands[1]->m_materialName, "SILVER.MTL");
    EXPECT_EQ(joined.m_operands[4]->m_materialName, "SILVER.MTL");
}

std::unique_ptr<CCurve> Line(Vec3f a, Vec3f b) {
    auto curve = std::make_unique<CCurve>();
    curve->m_points = {a, b};
    curve->m_basePoints = curve->m_points;
    return curve;
}

struct PaveCase {
    const char* name;
    bool torus;  // the top circle of a torus, otherwise a straight line over a plane
    int count;
    double minSize;
    double maxSize;
    double gap;
};

class PaveRow : public ::testing::TestWithParam<PaveCase> {};

TEST_P(PaveRow, NeighboursKeepTheGapAndNoStonesOverlap) {
    const PaveCase c = GetParam();
    std::unique_ptr<CSurface> surface = c.torus ? testing::Torus(9.0, 1.5) : Plane(0.0f);
    std::unique_ptr<CCurve> curve =
        c.torus ? testing::CircleCurve(9.0, 1.5f) : Line({-8.0f, 1.0f, 0.3f}, {8.0f, 2.0f, 0.3f});
    PaveRequest request{c.count, c.minSize, c.maxSize, c.gap, 0.1, {0, 0, 1}};
    const PaveLayout layout = LayOutPave(*curve, *surface, request);
    ASSERT_EQ(layout.message, 0);
    ASSERT_GE(layout.stones.size(), 2u);
    if (c.count > 0) {
        EXPECT_EQ(static_cast<int>(layout.stones.size()) + layout.leftOut, c.count);
    }
    EXPECT_GE(layout.size, c.minSize);
    EXPECT_LE(layout.size, c.maxSize);
    const double spacing = layout.size + c.gap;
    for (std::size_t i = 0; i < layout.stones.size(); ++i) {
        const StoneFrame& stone = layout.stones[i];
        EXPECT_GT(stone.normal.z, 0.0f);  // every table faces up, the side asked for
        // Each girdle sits at the depth along the normal below the surface.
        const std::optional<SurfacePoint> on = NearestSurfacePoint(*surface, stone.girdleCentre);
        ASSERT_TRUE(on);
        EXPECT_NEAR(Distance(on->point, stone.girdleCentre), 0.1, 1e-3);
        for (std::size_t j = i + 1; j < layout.stones.size(); ++j) {
            const double d = Distance(stone.girdleCentre, layout.stones[j].girdleCentre);
            if (j == i + 1) {
                EXPECT_NEAR(d - layout.size, c.gap, 0.01) << i;
            }
            EXPECT_GE(d, spacing - 0.01) << i << " " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AlongCurves, PaveRow,
                         ::testing::Values(PaveCase{"LineAsManyAsFit", false, 0, 1.0, 1.5, 0.2},
                                           PaveCase{"LineTenStones", false, 10, 0.5, 3.0, 0.2},
                                           PaveCase{"LineNoGap", false, 0, 1.2, 1.2, 0.0},
                                           PaveCase{"BandTopFifteen", true, 15, 1.5, 1.5, 0.2},
                                           PaveCase{"BandTopAround", true, 0, 1.5, 1.5, 0.2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PaveRow, ClosedRowLeavesOutTheStoneThatWouldMeetTheFirst) {
    std::unique_ptr<CSurface> surface = testing::Torus(9.0, 1.5);
    std::unique_ptr<CCurve> curve = testing::CircleCurve(9.0, 1.5f);
    // 2 pi 9 / 1.7 is 33.26: the 34th stone would run into the first.
    const PaveLayout layout = LayOutPave(*curve, *surface, {34, 1.5, 1.5, 0.2, 0.0, {0, 0, 1}});
    ASSERT_EQ(layout.message, 0);
    EXPECT_EQ(layout.stones.size(), 33u);
    EXPECT_EQ(layout.leftOut, 1);
}

TEST(PaveRow, LeavesOutStonesThatWouldMeetStonesAlreadyThere) {
    std::unique_ptr<CSurface> plane = Plane(0.0f);
    const auto line = Line({-8.0f, 1.0f, 0.0f}, {8.0f, 1.0f, 0.0f});
    const PaveRequest request{0, 1.0, 1.0, 0.2, 0.0, {0, 0, 1}};
    const PaveLayout free = LayOutPave(*line, *plane, request);
    ASSERT_EQ(free.stones.size(), 13u);  // (16 + 0.2) / 1.2
    // A stone of 3 mm already set at x = 0 on the line keeps every row stone 0.2 from its girdle.
    const StoneFrame big = FrameOnSurface({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 3.0, 0.0);
    const PaveLayout around = LayOutPave(*line, *plane, request, std::span(&big, 1));
    EXPECT_EQ(around.leftOut, 4);  // at x = -1.5, -0.3, 0.9 and 2.1
    EXPECT_EQ(around.stones.size(), 9u);
    for (const StoneFrame& stone : around.stones)
        EXPECT_GE(Distance(stone.girdleCentre, big.girdleCentre), 0.5 + 1.5 + 0.2 - 0.01);
}

TEST(PaveRow, RefusesBadRequestsBeforeLayingOutAnything) {
    std::unique_ptr<CSurface> plane = Plane(0.0f);
    for (Vec3f& p : plane->m_points)
        p = p * 10.0f;  // 200 mm across, room for a long row
    const auto line = Line({-80.0f, 1.0f, 0.0f}, {80.0f, 1.0f, 0.0f});
    const auto away = Line({-8.0f, 1.0f, 9.0f}, {8.0f, 1.0f, 9.0f});
    const auto tiny = Line({0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.0f});
    struct Bad {
        const CCurve* curve;
        PaveRequest request;
        int message;
    } const cases[] = {
        {line.get(), {1000000, 1.5, 1.5, 0.2, 0.0, {}}, kStrPaveTooMany},
        {line.get(), {0, 0.0, 1.5, 0.2, 0.0, {}}, kStrPaveBadSizes},
        {line.get(), {0, 2.0, 1.5, 0.2, 0.0, {}}, kStrPaveBadSizes},
        {line.get(), {0, 1.5, 1e6, 0.2, 0.0, {}}, kStrPaveBadSizes},
        {line.get(), {0, 1.5, 1.5, -0.1, 0.0, {}}, kStrPaveBadGap},
        {line.get(), {0, 1.5, 1.5, 0.2, 3.0, {}}, kStrStoneBadDepth},
        // As many as fit of the smallest size would be far more than a pavé holds.
        {line.get(), {0, 0.1, 0.1, 0.0, 0.0, {}}, kStrPaveTooMany},
        {away.get(), {0, 1.5, 1.5, 0.2, 0.0, {}}, kStrPaveCurveMisses},
        {tiny.get(), {0, 1.5, 1.5, 0.2, 0.0, {}}, kStrPaveNoneFits},
    };
    for (const Bad& bad : cases) {
        const PaveLayout layout = LayOutPave(*bad.curve, *plane, bad.request);
        EXPECT_EQ(layout.message, bad.message);
        EXPECT_TRUE(layout.stones.empty());
    }
}

}  // namespace
}  // namespace orvane
