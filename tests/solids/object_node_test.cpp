// A scene builds an object's node when the scan first reaches the object's lines and frees it
// after its last one, so only the objects on the lines being scanned hold their meshes.
#include <gtest/gtest.h>

#include <memory>

#include "solids/scan_fixtures.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

using testing::CCountedBox;
using testing::Counts;

TEST(ObjectNodes, BuiltOnTheirFirstLineAndFreedAfterTheirLast) {
    // Three boxes one above the other, each over 10 lines of the test square.
    Counts counts;
    testing::CLinkedObjects chain;
    for (float top : {4.0f, 1.0f, -2.0f})
        chain.Add(std::make_unique<CCountedBox>(Vec3f{-1, top - 1, -1}, Vec3f{1, top, 1}, counts));
    CScanScene scene(testing::TestContext(chain.First(), PassKind::Shading));
    EXPECT_EQ(counts.built.load(), 0);  // nothing is built before the scan reaches it
    const int firstTop = testing::PixelY(4.0f);
    std::vector<Rgb> pixels(100);
    std::vector<float> depths(100);
    int mostAlive = 0;
    for (int y = 0; y < 100; ++y) {
        scene.ShadeLine(y, pixels, depths);
        mostAlive = std::max(mostAlive, counts.alive.load());
        if (y == firstTop) {
            EXPECT_EQ(counts.built.load(), 1);
        }
    }
    EXPECT_EQ(counts.built.load(), 3);  // each once
    EXPECT_EQ(mostAlive, 1);            // never two at a time: each is freed before the next begins
    EXPECT_EQ(counts.alive.load(), 0);
}

}  // namespace
}  // namespace orvane
