// The rail surface: the section normalised to the width between the rails and placed row by row
// at the rails' control points, for each kind of rail and section.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/model_builders.h"
#include "modelling/surface_construction_rail.h"

namespace orvane {
namespace {

using testing::MakeCurve;

void ExpectNear(Vec3f a, Vec3f b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A rail along Y at x, z, rows at y = 0, 3, 6.
std::unique_ptr<CCurve> Rail(float x, float z = 0) {
    return MakeCurve({{x, 0, z}, {x, 3, z}, {x, 6, z}});
}
// An arch in the XZ plane from x = -1 to 1 with its middle control point at height top.
std::unique_ptr<CCurve> Arch(float top) {
    return MakeCurve({{-1, 0, 0}, {0, 0, top}, {1, 0, 0}});
}

struct RailCase {
    const char* name;
    RailKind kind;
    Vec3f middleOfRow1;  // where the arch's middle control point lands in row 1 (y = 3)
};

// Left rail x = 0, right rail x = 4 travelling +Y: the up direction of the formula is -Z.
TEST(RailSurface, TwoAndThreeRailsPlaceTheNormalisedSectionBetweenTheRails) {
    const RailCase cases[] = {
        {"Scale: heights scale with the width", RailKind::Scale, {2, 3, -1}},
        {"Semi-scale: heights as drawn", RailKind::SemiScale, {2, 3, -0.5f}},
        {"Fixed Size: the section as drawn", RailKind::FixedSize, {1, 3, -0.5f}},
        // The arch's curve (top 1/3 of its control point) reaches the third rail at z = -3.
        {"3 Rails: the height reaches the third rail", RailKind::ThreeRails, {2, 3, -4.5f}},
    };
    auto left = Rail(0);
    auto right = Rail(4);
    auto third = Rail(2, -3);
    auto arch = Arch(0.5f);
    for (const RailCase& c : cases) {
        RailOptions options;
        options.kind = c.kind;
        std::vector<const CCurve*> rails{left.get(), right.get()};
        if (c.kind == RailKind::ThreeRails)
            rails.push_back(third.get());
        auto surface = RailSurface(options, rails, {arch.get()}, Identity());
        ASSERT_NE(surface, nullptr) << c.name;
        EXPECT_EQ(surface->m_uCount, 3);
        EXPECT_EQ(surface->m_vCount, 3);
        ExpectNear(surface->At(1, 1), c.middleOfRow1);
        if (c.kind != RailKind::FixedSize) {
            ExpectNear(surface->At(1, 0), {0, 3, 0});  // the section spans the rails
            ExpectNear(surface->At(1, 2), {4, 3, 0});
        }
    }
}

TEST(RailSurface, DualBlendsTheSectionsRowByRowAndFlagsComeFromRailAndSection) {
    auto left = Rail(0);
    left->m_closed = 0;
    left->m_endFree = 1;
    left->m_steps = 3;
    auto right = Rail(4);
    right->m_endFree = 1;
    auto low = Arch(0.5f);
    low->m_steps = 2;
    auto high = Arch(1.0f);
    high->m_steps = 2;
    RailOptions options;
    options.section = RailSection::Dual;
    auto surface =
        RailSurface(options, {left.get(), right.get()}, {low.get(), high.get()}, Identity());
    ASSERT_NE(surface, nullptr);
    ExpectNear(surface->At(0, 1), {2, 0, -1});
    ExpectNear(surface->At(1, 1), {2, 3, -1.5f});
    ExpectNear(surface->At(2, 1), {2, 6, -2});
    EXPECT_EQ(surface->m_uEndFree, 1);
    EXPECT_EQ(surface->m_uSteps, 3);
    EXPECT_EQ(surface->m_vSteps, 2);
    EXPECT_EQ(surface->m_orientation, 1);
}

TEST(RailSurface, MultipleHoldsEachSectionFromItsRailPointAndBlendsBetween) {
    auto left = MakeCurve({{0, 0, 0}, {0, 3, 0}, {0, 6, 0}, {0, 9, 0}, {0, 12, 0}});
    auto right = MakeCurve({{4, 0, 0}, {4, 3, 0}, {4, 6, 0}, {4, 9, 0}, {4, 12, 0}});
    auto low = Arch(0.5f);
    auto high = Arch(1.0f);
    RailOptions options;
    options.section = RailSection::Multiple;
    options.kind = RailKind::SemiScale;
    auto surface = RailSurface(options, {left.get(), right.get()}, {low.get(), high.get()},
                               Identity(), {1, 3});
    ASSERT_NE(surface, nullptr);
    const float heights[] = {-0.5f, -0.5f, -0.75f, -1.0f, -1.0f};
    for (int u = 0; u < 5; ++u)
        ExpectNear(surface->At(u, 1), {2, 3.0f * u, heights[u]});
}

TEST(RailSurface, OneRailSpansFromTheViewAxisAndCircularNeedsNoSection) {
    auto rail = Rail(3);
    RailOptions options;
    options.kind = RailKind::Vertical;
    options.section = RailSection::Circular;
    auto surface = RailSurface(options, {rail.get()}, {}, Identity());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->m_vCount, 6);
    EXPECT_EQ(surface->m_vClosed, 1);
    // The circle's knot points run from the axis (x = 0) out to the rail (x = 3).
    for (int u = 0; u < 3; ++u) {
        float low = 10.0f;
        float high = -10.0f;
        for (int v = 0; v < 6; ++v) {
            const Vec3f knot = (surface->At(u, (v + 5) % 6) + 4.0f * surface->At(u, v) +
                                surface->At(u, (v + 1) % 6)) /
                               6.0f;
            low = std::min(low, knot.x);
            high = std::max(high, knot.x);
            EXPECT_FLOAT_EQ(surface->At(u, v).y, 3.0f * u);
        }
        EXPECT_NEAR(low, 0.0f, 1e-4f);
        EXPECT_NEAR(high, 3.0f, 1e-4f);
    }
}

TEST(RailSurface, MismatchedOrMissingPicksBuildNothing) {
    auto left = Rail(0);
    auto longer = MakeCurve({{4, 0, 0}, {4, 2, 0}, {4, 4, 0}, {4, 6, 0}});
    auto arch = Arch(0.5f);
    RailOptions options;
    EXPECT_EQ(RailSurface(options, {left.get(), longer.get()}, {arch.get()}, Identity()), nullptr);
    EXPECT_EQ(RailSurface(options, {left.get()}, {arch.get()}, Identity()), nullptr);
    auto right = Rail(4);
    EXPECT_EQ(RailSurface(options, {left.get(), right.get()}, {}, Identity()), nullptr);
    options.section = RailSection::Multiple;
    EXPECT_EQ(RailSurface(options, {left.get(), right.get()}, {arch.get()}, Identity()), nullptr);
    EXPECT_EQ(RailSurface(options, {left.get(), right.get()}, {arch.get(), arch.get()}, Identity(),
                          {2, 1}),
              nullptr);
    EXPECT_EQ(RailSurface(options, {left.get(), right.get()}, {arch.get()}, Identity(), {3}),
              nullptr);
}

}  // namespace
}  // namespace orvane
