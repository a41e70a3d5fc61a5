// Ring blanks: the band evaluated all over has the inner diameter, width and thickness asked
// for in every profile, normals out of the metal, and is measured back as a band of that size
// wherever it is moved; values that make no band are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/matrix4f.h"
#include "modelling/ring_band.h"
#include "modelling/ring_blank.h"
#include "modelling/ring_sizes.h"
#include "modelling/surface_construction.h"
#include "support/flat_nets.h"
#include "surface_sampling.h"

namespace orvane {
namespace {

struct Extent {
    double innerRadius = HUGE_VAL, outerRadius = 0, halfWidth = 0;
    // The radial part of the normal at the nearest and the farthest point of the middle of the
    // width (a flat face's corners have no normal).
    double innerNormal = 0, outerNormal = 0;
};

// The band of the given width sampled finely over both parameters, in double from its
// coefficients.
Extent SampleBand(const CSurface& band, double width) {
    Extent e;
    double middleInner = HUGE_VAL, middleOuter = 0;
    constexpr int kAround = 160, kAcross = 240;
    for (int a = 0; a < kAround; ++a) {
        for (int b = 0; b < kAcross; ++b) {
            const testing::SurfaceSample s =
                testing::SampleSurface(band, (a + 0.5) / kAround, b / double(kAcross));
            const double r = std::hypot(s.point.x, s.point.z);
            const double radial = (s.normal.x * s.point.x + s.normal.z * s.point.z) / r;
            e.innerRadius = std::min(e.innerRadius, r);
            e.outerRadius = std::max(e.outerRadius, r);
            if (std::fabs(s.point.y) < width / 8 && r < middleInner) {
                middleInner = r;
                e.innerNormal = radial;
            }
            if (std::fabs(s.point.y) < width / 8 && r > middleOuter) {
                middleOuter = r;
                e.outerNormal = radial;
            }
            e.halfWidth = std::max(e.halfWidth, std::fabs(double(s.point.y)));
        }
    }
    return e;
}

struct BlankCase {
    const char* name;
    RingSizeSystem system;
    double size;
    RingProfile profile;
    double width, thickness;
};

class RingBlankShapes : public ::testing::TestWithParam<BlankCase> {};

TEST_P(RingBlankShapes, HaveTheTypedInnerDiameterWidthAndThickness) {
    const BlankCase& c = GetParam();
    const double diameter = RingInnerDiameter(c.system, c.size);
    const auto band = MakeRingBlank({diameter, c.width, c.thickness, c.profile});
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->m_uClosed, 1);
    EXPECT_EQ(band->m_vClosed, 1);
    const Extent e = SampleBand(*band, c.width);
    EXPECT_NEAR(2 * e.innerRadius, diameter, 0.001);
    EXPECT_NEAR(e.outerRadius - diameter / 2, c.thickness, 0.001);
    EXPECT_NEAR(2 * e.halfWidth, c.width, 0.001);
    EXPECT_LT(e.innerNormal, -0.99) << "the inner face's normal points to the finger";
    EXPECT_GT(e.outerNormal, 0.99);
    const std::optional<RingBandMeasure> measured = MeasureRingBand(*band);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->innerDiameter, diameter, 0.001);
    EXPECT_EQ(NearestRingSize(c.system, measured->innerDiameter), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, RingBlankShapes,
    ::testing::Values(
        BlankCase{"Us7ComfortFit", RingSizeSystem::kUs, 7, RingProfile::kComfortFit, 4, 1.6},
        BlankCase{"Us7Flat", RingSizeSystem::kUs, 7, RingProfile::kFlat, 4, 1.6},
        BlankCase{"Eu54DShaped", RingSizeSystem::kEu, 54, RingProfile::kDShaped, 3, 2},
        BlankCase{"UkZ4WideFlat", RingSizeSystem::kUk, 29, RingProfile::kFlat, 12, 1},
        BlankCase{"Jp1NarrowComfortFit", RingSizeSystem::kJp, 1, RingProfile::kComfortFit, 1.5,
                  2.5}),
    [](const ::testing::TestParamInfo<BlankCase>& param) { return std::string(param.param.name); });

TEST(RingBlank, RefusesValuesThatMakeNoBand) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        RingBlankShape shape;
        RingBlankProblem problem;
    };
    const Case cases[] = {
        {{0, 4, 1.6, RingProfile::kFlat}, RingBlankProblem::kBadDiameter},
        {{-17, 4, 1.6, RingProfile::kFlat}, RingBlankProblem::kBadDiameter},
        {{nan, 4, 1.6, RingProfile::kFlat}, RingBlankProblem::kBadDiameter},
        {{17, 0, 1.6, RingProfile::kFlat}, RingBlankProblem::kBadWidth},
        {{17, -4, 1.6, RingProfile::kFlat}, RingBlankProblem::kBadWidth},
        {{17, 1e6, 1.6, RingProfile::kFlat}, RingBlankProblem::kBadWidth},
        {{17, 4, 0, RingProfile::kDShaped}, RingBlankProblem::kBadThickness},
        {{17, 4, 500, RingProfile::kComfortFit}, RingBlankProblem::kBadThickness},
        {{17, 4, nan, RingProfile::kComfortFit}, RingBlankProblem::kBadThickness},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckRingBlank(c.shape), c.problem);
        EXPECT_EQ(MakeRingBlank(c.shape), nullptr);
    }
}

// Turned a quarter about X and moved, the band is measured about its new axis.
TEST(RingBand, IsMeasuredAboutItsOwnAxisAndOtherSurfacesAreNotBands) {
    auto band = MakeRingBlank({17.32, 4, 1.6, RingProfile::kComfortFit});
    Matrix4f move = RotationAboutAxis(0, 1.5707963267948966);
    move(3, 0) = 5;
    move(3, 1) = -2;
    move(3, 2) = 30;
    for (Vec3f& p : band->m_points)
        p = TransformPoint(move, p);
    const std::optional<RingBandMeasure> measured = MeasureRingBand(*band);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->innerDiameter, 17.32, 0.001);
    EXPECT_NEAR(std::fabs(measured->axis.z), 1, 1e-5);
    // Coordinates whose products are past the float range, as a damaged file may hold.
    auto huge = MakeRingBlank({17.32, 4, 1.6, RingProfile::kFlat});
    for (Vec3f& p : huge->m_points)
        p = p * 1e20f;
    const std::optional<RingBandMeasure> far = MeasureRingBand(*huge);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->innerDiameter / 1e20, 17.32, 0.001);
    EXPECT_FALSE(MeasureRingBand(*MakeSphere())) << "closed round its axis, but no hole";
    EXPECT_FALSE(MeasureRingBand(*testing::FlatNet(5, 5))) << "not closed";
    auto squashed = MakeRingBlank({17.32, 4, 1.6, RingProfile::kFlat});
    for (Vec3f& p : squashed->m_points)
        p.x *= 1.2f;
    EXPECT_FALSE(MeasureRingBand(*squashed)) << "an oval";
}

}  // namespace
}  // namespace orvane
