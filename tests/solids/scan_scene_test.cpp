// The scan-line engine through its scene: what rays meet (geometry-only pass), pairing by
// orientation signs, caps of open surfaces, solids that touch, Boolean bodies, blocks, jewels
// and damaged geometry.
#include <gtest/gtest.h>

#include <limits>

#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "scan_fixtures.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;
using testing::CMaterialFolder;
using testing::Cylinder;
using testing::ExtrudedBlock;
using testing::kTestRect;
using testing::Matte;
using testing::PixelX;
using testing::PixelY;
using testing::Sheet;
using testing::Sphere;
using testing::TestContext;
using testing::TestProjection;

// The intervals (entry depth, exit depth) of the ray through view point (x, y).
std::vector<std::pair<float, float>> Ray(const CModelObject* first, float x, float y,
                                         const Matrix4f& view = Identity(),
                                         PassKind pass = PassKind::Geometry,
                                         const CGemLibrary* gems = nullptr) {
    CScanScene scene(TestContext(first, pass, view, MaterialFolder(), gems));
    std::vector<std::pair<float, float>> out;
    const int row = PixelY(y);
    for (int line = kTestRect.y0; line <= row; ++line)
        scene.BeginLine(line);
    for (const ScanInterval& i : scene.IntervalsAt(PixelX(x)))
        out.emplace_back(i.entry.depth, i.exit.depth);
    return out;
}

// Every pixel the scene covers with at least one interval.
int CoveredPixels(const CModelObject* first, const Matrix4f& view = Identity()) {
    CScanScene scene(TestContext(first, PassKind::Geometry, view));
    int covered = 0;
    for (int y = kTestRect.y0; y <= kTestRect.y1; ++y) {
        if (!scene.BeginLine(y))
            continue;
        for (int x = scene.FirstColumn(); x <= scene.LastColumn(); ++x)
            covered += scene.IntervalsAt(x).empty() ? 0 : 1;
    }
    return covered;
}

TEST(ScanPairing, SignsCloseIntervals) {
    struct Case {
        const char* name;
        std::vector<int> signs;                      // nearest first, depths 10, 9, 8 ...
        std::vector<std::pair<int, int>> intervals;  // indices of entry and exit
    };
    const Case cases[] = {
        {"one solid", {1, -1}, {{0, 1}}},
        {"either sense", {-1, 1}, {{0, 1}}},
        {"two solids one behind the other", {1, -1, 1, -1}, {{0, 1}, {2, 3}}},
        {"nested solids close at the outer exit", {1, 1, -1, -1}, {{0, 3}}},
        {"an open sheet stays unpaired", {1}, {}},
        {"an unclosed tail is dropped with its opening", {1, -1, 1, 1}, {{0, 1}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScanCrossing> sorted;
        for (std::size_t k = 0; k < c.signs.size(); ++k)
            sorted.push_back({-1, static_cast<std::int16_t>(c.signs[k]), 10.0f - k, nullptr});
        std::vector<ScanInterval> out;
        PairCrossings(sorted, out);
        ASSERT_EQ(out.size(), c.intervals.size());
        for (std::size_t k = 0; k < out.size(); ++k) {
            EXPECT_EQ(out[k].entry.depth, 10.0f - c.intervals[k].first);
            EXPECT_EQ(out[k].exit.depth, 10.0f - c.intervals[k].second);
        }
    }
}

TEST(ScanScene, ClosedSolidsGiveOneIntervalFromFrontToBack) {
    struct Case {
        const char* name;
        std::unique_ptr<CModelObject> object;
        float x, y;
        float front, back;
    };
    Case cases[] = {
        {"box", Box({-2, -2, -3}, {2, 2, 1}), 0.5f, 0.5f, 1.0f, -3.0f},
        {"capped cylinder seen end-on (rows are circles)", Cylinder(3, -2, 1), 0.3f, 0.2f, 1.0f,
         -2.0f},
        {"capped cylinder seen end-on (columns are circles)", Cylinder(3, -2, 1, true), 0.3f, 0.2f,
         1.0f, -2.0f},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLinkedObjects chain;
        chain.Add(std::move(c.object));
        const auto ray = Ray(chain.First(), c.x, c.y);
        ASSERT_EQ(ray.size(), 1u);
        EXPECT_NEAR(ray[0].first, c.front, 1e-4);
        EXPECT_NEAR(ray[0].second, c.back, 1e-4);
    }
}

TEST(ScanScene, SphereCoversItsDiscWithoutHoles) {
    CLinkedObjects chain;
    chain.Add(Sphere(3));
    // Every pixel well inside the projected disc is covered and paired; none outside.
    CScanScene scene(TestContext(chain.First(), PassKind::Geometry));
    int inside = 0;
    int holes = 0;
    int outside = 0;
    for (int y = 0; y < 100; ++y) {
        scene.BeginLine(y);
        for (int x = 0; x < 100; ++x) {
            const float r = std::hypot((x - 50) / 10.0f, (50 - y) / 10.0f);
            const bool hit = !scene.IntervalsAt(x).empty();
            if (r < 2.3f) {  // the spline lies inside its control net
                ++inside;
                holes += hit ? 0 : 1;
            } else if (r > 3.05f) {
                outside += hit ? 1 : 0;
            }
        }
    }
    EXPECT_GT(inside, 1500);
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(outside, 0);
}

TEST(ScanScene, LinesMaySkipAhead) {
    // A caller that asks for every fourth line gets on those lines what a full scan gets.
    CLinkedObjects chain;
    chain.Add(Sphere(3));
    chain.Add(Box({-4, -4, -1}, {-2, 4, 1}));
    CScanScene full(TestContext(chain.First(), PassKind::Geometry));
    CScanScene sparse(TestContext(chain.First(), PassKind::Geometry));
    for (int y = 0; y < 100; ++y) {
        full.BeginLine(y);
        if (y % 4 != 0)
            continue;
        sparse.BeginLine(y);
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(full.IntervalsAt(x).size(), sparse.IntervalsAt(x).size()) << x << "," << y;
    }
}

TEST(ScanScene, AFlatSheetOpenOnAllSidesStaysInvisible) {
    CLinkedObjects chain;
    chain.Add(Sheet(3, 0));
    EXPECT_EQ(CoveredPixels(chain.First()), 0);
    // Tilted, its caps are flat lines and add nothing either.
    EXPECT_EQ(CoveredPixels(chain.First(), RotationAboutAxis(0, 0.5)), 0);
}

TEST(ScanScene, TouchingSolidsAreOneSolid) {
    CLinkedObjects chain;
    chain.Add(Box({-2, -2, -1}, {2, 2, 1}));
    chain.Add(Box({-2, -2, 1}, {2, 2, 4}));
    const auto ray = Ray(chain.First(), 0.5f, 0.5f);
    ASSERT_EQ(ray.size(), 1u);
    EXPECT_FLOAT_EQ(ray[0].first, 4.0f);
    EXPECT_FLOAT_EQ(ray[0].second, -1.0f);
}

TEST(ScanScene, BooleanBodiesCombineTheirOperands) {
    struct Case {
        const char* name;
        BooleanOperation op;
        std::vector<std::pair<float, float>> expected;
    };
    // A box from depth 3 to -3 and a cylinder from 1 to -1 through it, seen along the axis.
    const Case cases[] = {
        {"union", kUnion, {{3, -3}}},
        {"intersection", kIntersection, {{1, -1}}},
        {"subtraction", kSubtraction, {{3, 1}, {-1, -3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto body = std::make_unique<CBoolean>();
        body->m_operation = c.op;
        body->m_operands.push_back(Box({-2, -2, -3}, {2, 2, 3}));
        body->m_operands.push_back(Cylinder(1, -1, 1));
        CLinkedObjects chain;
        chain.Add(std::move(body));
        const auto ray = Ray(chain.First(), 0.1f, 0.1f);
        ASSERT_EQ(ray.size(), c.expected.size());
        for (std::size_t k = 0; k < ray.size(); ++k) {
            EXPECT_NEAR(ray[k].first, c.expected[k].first, 1e-4);
            EXPECT_NEAR(ray[k].second, c.expected[k].second, 1e-4);
        }
        // Outside the cylinder only the box counts, except for the intersection.
        EXPECT_EQ(Ray(chain.First(), 1.7f, 1.7f).size(), c.op == kIntersection ? 0u : 1u);
    }
}

TEST(ScanScene, AnIntersectionWithSomethingElsewhereShowsNothing) {
    auto body = std::make_unique<CBoolean>();
    body->m_operation = kIntersection;
    body->m_operands.push_back(Box({-4, -1, -1}, {-2, 1, 1}));
    body->m_operands.push_back(Box({2, -1, -1}, {4, 1, 1}));
    CLinkedObjects chain;
    chain.Add(std::move(body));
    EXPECT_EQ(CoveredPixels(chain.First()), 0);
}

TEST(ScanScene, ABlockIsOneClosedSolid) {
    // A square outline in X/Y pushed along Z by 2, both ends sharp.
    auto block = ExtrudedBlock({{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}}, 1, 2.0f);
    CLinkedObjects chain;
    chain.Add(std::move(block));
    const auto ray = Ray(chain.First(), 0.3f, 0.2f);
    ASSERT_EQ(ray.size(), 1u);
    EXPECT_NEAR(ray[0].first, 2.0f, 1e-4);
    EXPECT_NEAR(ray[0].second, 0.0f, 1e-4);
    // Seen from the side the walls pair up too.
    const Matrix4f side = RotationAboutAxis(0, 1.5707963267948966);
    EXPECT_EQ(
        Ray(chain.First(), 0.3f, 0.9f, side).size() + Ray(chain.First(), 0.3f, -0.9f, side).size(),
        1u);
}

TEST(ScanScene, AJewelIsItsGemUnderItsPlacement) {
    CGemLibrary library;
    library.Add(Box({-1, -1, -1}, {1, 1, 1}));
    auto jewel = std::make_unique<CJewel>();
    jewel->m_placement.current(3, 0) = 3.0f;  // moved right by 3
    auto lost = std::make_unique<CJewel>();
    lost->m_gemIndex = 5;  // beyond the library: nothing
    CLinkedObjects chain;
    chain.Add(std::move(jewel));
    chain.Add(std::move(lost));
    EXPECT_EQ(Ray(chain.First(), 3.2f, 0.1f, Identity(), PassKind::Geometry, &library).size(), 1u);
    EXPECT_TRUE(Ray(chain.First(), 0.1f, 0.1f, Identity(), PassKind::Geometry, &library).empty());
    // A scene without a gem library shows no jewel.
    EXPECT_TRUE(Ray(chain.First(), 3.2f, 0.1f).empty());
}

TEST(ScanScene, DamagedGeometryRendersWhatItCan) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::unique_ptr<CModelObject>> damaged;
    {
        auto s = Cylinder(3, -2, 1);
        s->m_points[3] = {nan, 0, 0};
        damaged.push_back(std::move(s));
    }
    {
        auto s = Cylinder(3, -2, 1);
        s->m_uCount = 5;  // counts that do not match the net
        damaged.push_back(std::move(s));
    }
    {
        auto s = Cylinder(3, -2, 1);
        for (Vec3f& p : s->m_points)
            p = {1, 1, 1};  // every patch collapsed to a point
        damaged.push_back(std::move(s));
    }
    {
        auto s = Cylinder(3, -2, 1);
        s->m_uSteps = 1 << 30;  // absurd steps are lowered to a grid that fits
        damaged.push_back(std::move(s));
    }
    {
        auto m = Box({-1, -1, -1}, {1, 1, 1});
        m->m_faceIndices[5] = 1000;   // outside the points
        m->m_faceSizes[3] = 1 << 30;  // runs past the index list
        damaged.push_back(std::move(m));
    }
    {
        auto m = Box({-1, -1, -1}, {1, 1, 1});
        m->m_points[0] = {1e30f, -1e30f, nan};
        damaged.push_back(std::move(m));
    }
    {
        // Absurd steps for its walls and end faces.
        damaged.push_back(
            ExtrudedBlock({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, 1 << 30, 1.0f));
    }
    for (auto& object : damaged) {
        CLinkedObjects chain;
        chain.Add(std::move(object));
        chain.Add(Box({3, 3, -1}, {4.5f, 4.5f, 1}));  // a sound object beside it still shows
        for (PassKind pass : {PassKind::Geometry, PassKind::Shading, PassKind::Rendering}) {
            CScanScene scene(TestContext(chain.First(), pass));
            std::vector<Rgb> pixels(100);
            std::vector<float> depths(100);
            bool soundShown = false;
            for (int y = 0; y < 100; ++y) {
                scene.ShadeLine(y, pixels, depths);
                soundShown = soundShown || (y == PixelY(3.7f) && depths[PixelX(3.7f)] == 1.0f);
            }
            EXPECT_TRUE(soundShown);
        }
    }
}

}  // namespace
}  // namespace orvane
