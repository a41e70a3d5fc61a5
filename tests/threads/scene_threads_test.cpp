// Two different scenes built and scanned at once on two threads: each picture must equal the
// one its scene gives on a thread of its own, so no part of a pass's state is shared.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "solids/scan_fixtures.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;
using testing::CMaterialFolder;
using testing::Cylinder;
using testing::kTestRect;
using testing::Matte;
using testing::Sphere;
using testing::TestProjection;

struct Design {
    CLinkedObjects chain;
    CGemLibrary gems;
    PassKind pass = PassKind::Shading;
    Matrix4f projection = TestProjection();
};

std::vector<Rgb> Picture(const Design& design, const std::string& folder) {
    ScanContext context =
        testing::TestContext(design.chain.First(), design.pass, Identity(), folder, &design.gems);
    context.projection = design.projection;
    CScanScene scene(context);
    std::vector<Rgb> picture;
    std::vector<Rgb> pixels(100);
    std::vector<float> depths(100);
    for (int y = kTestRect.y0; y <= kTestRect.y1; ++y) {
        scene.ShadeLine(y, pixels, depths);
        picture.insert(picture.end(), pixels.begin(), pixels.end());
    }
    return picture;
}

TEST(SceneThreads, TwoScenesAtOnceGiveTheirOwnPictures) {
    CMaterialFolder folder;
    folder.Write("RED.MTL", Matte({255, 0, 0}));
    folder.Write("BLUE.MTL", Matte({0, 0, 255}, 40));
    // A red body with a hole, shaded.
    Design cut;
    auto body = std::make_unique<CBoolean>();
    body->m_operation = kSubtraction;
    body->m_materialName = "RED.MTL";
    body->m_operands.push_back(Box({-4, -4, -2}, {4, 4, 2}));
    body->m_operands.push_back(Cylinder(2, -3, 3));
    cut.chain.Add(std::move(body));
    // Blue jewels beside a sphere, rendered at another scale.
    Design stones;
    stones.pass = PassKind::Rendering;
    stones.projection(0, 0) = 7.0f;
    stones.projection(1, 1) = -7.0f;
    stones.gems.Add(Box({-1, -1, -1}, {1, 1, 1}, "RED.MTL"));
    for (float x : {-3.0f, 3.0f}) {
        auto jewel = std::make_unique<CJewel>();
        jewel->m_placement.current(3, 0) = x;
        jewel->m_materialName = "BLUE.MTL";
        stones.chain.Add(std::move(jewel));
    }
    stones.chain.Add(Sphere(2));
    const std::vector<Rgb> cutAlone = Picture(cut, folder.Path());
    const std::vector<Rgb> stonesAlone = Picture(stones, folder.Path());
    ASSERT_NE(cutAlone, stonesAlone);
    int differing = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<Rgb> cutTogether;
        std::vector<Rgb> stonesTogether;
        std::thread other([&] { stonesTogether = Picture(stones, folder.Path()); });
        cutTogether = Picture(cut, folder.Path());
        other.join();
        differing += (cutTogether != cutAlone) + (stonesTogether != stonesAlone);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace orvane
