// Every walk over jewels keeps the one nesting rule: a gem library whose gem places a jewel of
// itself is followed kMaxJewelNesting jewels deep by drawing, picking, extents, shading and
// every export alike, and none of them recurses without end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/viewport_set.h"
#include "exchange/dxf_writer.h"
#include "exchange/stl_writer.h"
#include "interaction/picking.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/jewel_nesting.h"
#include "solids/scan_fixtures.h"
#include "support/view_test.h"

namespace orvane {
namespace {

constexpr int kSelfPlacing = 0;  // a box and a jewel of itself two units along X
constexpr int kPlainBox = 1;     // the box alone
constexpr float kStartX = -4.0f;
constexpr float kStep = 2.0f;

std::unique_ptr<CJewel> JewelOf(int gem, float x) {
    auto jewel = std::make_unique<CJewel>();
    jewel->m_gemIndex = gem;
    jewel->m_placement.current(3, 0) = x;
    return jewel;
}

// Counts the lines a wireframe draws.
class CLineCounter final : public CDrawDevice {
public:
    void LineTo(float /*x*/, float /*y*/) override { ++lines; }
    int lines = 0;
};

int Occurrences(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

class JewelNesting : public testing::CViewTest {
protected:
    void SetUp() override {
        CViewTest::SetUp();
        auto body = std::make_unique<CBoolean>();
        body->m_operation = kUnion;
        body->m_operands.push_back(testing::Box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));
        body->m_operands.push_back(JewelOf(kSelfPlacing, kStep));
        GemLibrary().Clear();
        GemLibrary().Add(std::move(body));
        GemLibrary().Add(testing::Box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));
    }
};

// How many boxes one walk reaches from a jewel of gem placed at kStartX.
struct Walk {
    const char* name;
    std::function<int(const CJewel& jewel)> boxes;
};

const Walk kWalks[] = {
    {"drawing",
     [](const CJewel& jewel) {
         CLineCounter device;
         const_cast<CJewel&>(jewel).DrawWireframe(device, kNormalMode);
         return device.lines / 12;  // a box's wireframe: 6 quads of 4 edges, each edge twice
     }},
    {"extents",
     [](const CJewel& jewel) {
         Vec3f min{1e9f, 1e9f, 1e9f};
         Vec3f max = -min;
         ObjectExtents(jewel, min, max, Identity());
         return static_cast<int>((max.x - min.x + kStep - 1.0f) / kStep + 0.5f);
     }},
    {"shading",
     [](const CJewel& jewel) {
         CScanScene scene(testing::TestContext(&jewel, PassKind::Shading, Identity(),
                                               MaterialFolder(), &GemLibrary()));
         std::vector<Rgb> pixels(100);
         std::vector<float> depths(100);
         for (int y = 0; y <= testing::PixelY(0.0f); ++y)
             scene.ShadeLine(y, pixels, depths);
         int runs = 0;
         for (std::size_t x = 0; x < depths.size(); ++x)
             runs += depths[x] != -1.0f && (x == 0 || depths[x - 1] == -1.0f) ? 1 : 0;
         return runs;
     }},
    {"STL",
     [](const CJewel& jewel) { return Occurrences(StlText(&jewel, GemLibrary()), "facet") / 12; }},
    {"DXF faces",
     [](const CJewel& jewel) { return Occurrences(DxfFacesText(&jewel, GemLibrary()), "3DFACE"); }},
    {"DXF meshes",
     [](const CJewel& jewel) {
         return Occurrences(DxfMeshesText(&jewel, GemLibrary()), "POLYLINE");
     }},
};

TEST_F(JewelNesting, EveryWalkFollowsASelfPlacingGemToTheSameDepth) {
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.name);
        const int one = walk.boxes(*JewelOf(kPlainBox, kStartX));
        ASSERT_GT(one, 0);
        EXPECT_EQ(walk.boxes(*JewelOf(kSelfPlacing, kStartX)), kMaxJewelNesting * one);
    }
}

TEST_F(JewelNesting, PickingReachesTheNestedBoxesAndNoFurther) {
    Append(JewelOf(kSelfPlacing, kStartX), kStateShown);
    for (int k = 0; k <= kMaxJewelNesting; ++k) {
        SCOPED_TRACE(k);
        // The left edge of the box k jewels deep.
        const testing::Pixel at = PixelOf({kStartX + kStep * k - 0.5f, 0, 0});
        EXPECT_EQ(PickObjectAt(at.x, at.y, 0) != nullptr, k < kMaxJewelNesting);
    }
}

}  // namespace
}  // namespace orvane
