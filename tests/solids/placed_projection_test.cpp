// Owners that place their shapes (jewels, blocks) under a perspective view: what they draw
// lands where the shape's points, taken through the placement and then the view one by one,
// land. Their product must keep the view's perspective term rather than scale it by the
// placement.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/block.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "scan_fixtures.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;
using testing::ExtrudedBlock;
using testing::TestContext;

struct PixelBounds {
    int x0 = 1 << 20;
    int x1 = -(1 << 20);
    int y0 = 1 << 20;
    int y1 = -(1 << 20);
};

// The pixels the chain covers in the Shading pass under view.
PixelBounds CoveredBounds(const CModelObject* first, const Matrix4f& view,
                          const CGemLibrary& gems) {
    CScanScene scene(TestContext(first, PassKind::Shading, view, MaterialFolder(), &gems));
    std::vector<Rgb> pixels(100);
    std::vector<float> depths(100);
    PixelBounds b;
    for (int y = 0; y < 100; ++y) {
        scene.ShadeLine(y, pixels, depths);
        for (int x = 0; x < 100; ++x) {
            if (depths[static_cast<std::size_t>(x)] == -1.0f)
                continue;
            b = {std::min(b.x0, x), std::max(b.x1, x), std::min(b.y0, y), std::max(b.y1, y)};
        }
    }
    return b;
}

// Every point of object taken through placement: the shape a placed owner must draw.
void PlacePoints(CPointSetObject& object, const Matrix4f& placement) {
    for (Vec3f& p : object.m_points)
        p = TransformPoint(placement, p);
}

// A square outline from -1 to 1 in X/Y pushed along Z by 2: the box (-1, -1, 0)..(1, 1, 2).
std::unique_ptr<CBlock> SquareBlock(const Matrix4f& placement) {
    auto block = ExtrudedBlock({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, 1, 2.0f);
    block->m_placement.current = placement;
    return block;
}

TEST(PlacedPerspective, PlacedShapesLandWhereTheirPointsLand) {
    // Stretched along Z, tilted so the stretch reaches X and Y too, and moved off the axis.
    Matrix4f stretch = Identity();
    stretch(0, 0) = 0.5f;
    stretch(1, 1) = 0.5f;
    stretch(2, 2) = 2.0f;
    Matrix4f placement = Multiply(stretch, RotationAboutAxis(1, 0.6));
    placement(3, 0) = 0.5f;
    placement(3, 1) = -0.3f;
    placement(3, 2) = 0.5f;
    Matrix4f perspective = RotationAboutAxis(0, 0.3);
    perspective(2, 3) = 0.2f;
    // The block's own box runs from Z = 0 to 2: lowered by 1 first, it is placed as the gem is.
    Matrix4f lowered = Identity();
    lowered(3, 2) = -1.0f;
    const Matrix4f blockPlacement = Multiply(lowered, placement);
    CGemLibrary gems;
    gems.Add(Box({-1, -1, -1}, {1, 1, 1}));
    struct Case {
        const char* name;
        bool jewel;
        Matrix4f view;
    };
    const Case cases[] = {
        {"a jewel under a perspective view", true, perspective},
        {"a block under a perspective view", false, perspective},
        {"a jewel under a parallel view", true, RotationAboutAxis(0, 0.3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLinkedObjects placed;
        CLinkedObjects reference;  // the same shape with its points placed one by one
        if (c.jewel) {
            auto jewel = std::make_unique<CJewel>();
            jewel->m_placement.current = placement;
            placed.Add(std::move(jewel));
            auto box = Box({-1, -1, -1}, {1, 1, 1});
            PlacePoints(*box, placement);
            reference.Add(std::move(box));
        } else {
            placed.Add(SquareBlock(blockPlacement));
            auto block = SquareBlock(Identity());
            for (const auto& curve : block->m_generatedCurves)
                PlacePoints(*curve, blockPlacement);
            for (const auto& surface : block->m_generatedSurfaces)
                PlacePoints(*surface, blockPlacement);
            reference.Add(std::move(block));
        }
        const PixelBounds want = CoveredBounds(reference.First(), c.view, gems);
        const PixelBounds got = CoveredBounds(placed.First(), c.view, gems);
        ASSERT_GT(want.x0, 0);  // wholly inside the scanned square
        ASSERT_LT(want.x1, 99);
        ASSERT_GT(want.y0, 0);
        ASSERT_LT(want.y1, 99);
        EXPECT_NEAR(got.x0, want.x0, 1);
        EXPECT_NEAR(got.x1, want.x1, 1);
        EXPECT_NEAR(got.y0, want.y0, 1);
        EXPECT_NEAR(got.y1, want.y1, 1);
    }
}

}  // namespace
}  // namespace orvane
