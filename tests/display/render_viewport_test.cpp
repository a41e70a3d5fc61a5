// Shading and Rendering in the view window: the View menu's commands, the picture and the
// depth buffer they leave, and Escape during a pass.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "display/depth_buffer.h"
#include "interaction/command_registry.h"
#include "model/curve.h"
#include "model/light.h"
#include "model/tline.h"
#include "shell/resource_ids.h"
#include "solids/pixel_shading.h"
#include "solids/scan_fixtures.h"
#include "support/view_test.h"

namespace orvane {
namespace {

class RenderViewportTest : public testing::CViewTest {
protected:
    const CViewport& View() { return m_view.Views().Active(); }
    Rgb PixelAt(int x, int y) { return m_view.Buffer().ColourAt(x, y); }
    float DepthAt(int x, int y) {
        CDrawDevice& device = m_view.Views().Device();
        m_view.Views().PrepareViewport();
        return device.DepthBuffer().At(x, y, device.Clip());
    }
    // Counts the viewport's pixels of colour c.
    int CountColour(Rgb c) {
        int n = 0;
        const CViewport& v = View();
        for (int y = v.m_top; y < v.m_top + v.m_height; ++y)
            for (int x = v.m_left; x < v.m_left + v.m_width; ++x)
                n += PixelAt(x, y) == c ? 1 : 0;
        return n;
    }
};

TEST_F(RenderViewportTest, AnEmptyModelShadesToThePlainBackgroundWithNoDepths) {
    auto curve = std::make_unique<CCurve>();
    curve->SetPoints({{-3, 0, -3}, {3, 0, 3}, {5, 0, 0}});
    Append(std::move(curve), kStateShown);
    Append(std::make_unique<CLight>(), kStateShown);
    Append(std::make_unique<CTLine>(), kStateShown);
    for (int id : {kCmdViewShading, kCmdViewRendering}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(DispatchCommand(id));
        const CViewport& v = View();
        EXPECT_EQ(CountColour(kShadeBackground), v.m_width * v.m_height);
        int depths = 0;
        for (int y = v.m_top; y < v.m_top + v.m_height; ++y)
            for (int x = v.m_left; x < v.m_left + v.m_width; ++x)
                depths += DepthAt(x, y) == -1.0f ? 0 : 1;
        EXPECT_EQ(depths, 0);
    }
}

TEST_F(RenderViewportTest, ShadingAndRenderingShowSolidsAndFillTheDepthBuffer) {
    // A box in front of the origin; the front view looks along +Y, depth = -Y.
    Append(testing::Box({-2, -1, -2}, {2, 1, 2}, "GOLD.MTL"), kStateShown);
    for (int id : {kCmdViewShading, kCmdViewRendering}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(DispatchCommand(id));
        EXPECT_EQ(m_view.Views().DisplayModeCode(), id == kCmdViewShading ? 300 : 400);
        const testing::Pixel centre = PixelOf({0.3f, 0, 0.2f});
        EXPECT_NE(PixelAt(centre.x, centre.y), kShadeBackground);
        EXPECT_NEAR(DepthAt(centre.x, centre.y), 1.0f, 1e-4);
        const testing::Pixel away = PixelOf({8, 0, 8});
        EXPECT_EQ(PixelAt(away.x, away.y), kShadeBackground);
        EXPECT_EQ(DepthAt(away.x, away.y), -1.0f);
    }
    // Back to a wireframe: the picture is the wireframe's again.
    ASSERT_TRUE(DispatchCommand(kCmdViewNormalWire));
    EXPECT_EQ(CountColour(kShadeBackground), 0);
}

TEST_F(RenderViewportTest, EscapeStopsAfterTheCurrentLineAndKeepsTheLinesDrawn) {
    ASSERT_TRUE(DispatchCommand(kCmdViewShading));
    // Each line handed to the screen takes a while, so the interrupt check of every line
    // reaches the toolkit; Escape waits from the second check of the pass on.
    m_view.Views().m_present = [] { std::this_thread::sleep_for(std::chrono::milliseconds(11)); };
    // The repaint's own check, then a line's. Whether line 0 asks the toolkit too depends on
    // how long building the scene took (under a sanitizer it may), so the pass stops after one
    // or two lines; every line after that keeps the picture it had.
    m_toolkit.interruptAfter = 2;
    m_view.Views().RedrawAll();
    const CViewport& v = View();
    const int x = v.m_left + v.m_width / 2;
    int shaded = 0;
    while (shaded < v.m_height && PixelAt(x, v.m_top + shaded) == kShadeBackground)
        ++shaded;
    EXPECT_GE(shaded, 1);
    EXPECT_LE(shaded, 2);
    for (int y = v.m_top + shaded; y < v.m_top + v.m_height; ++y)
        ASSERT_EQ(PixelAt(x, y), kBackgroundColour) << y;
    m_view.Views().m_present = nullptr;
}

}  // namespace
}  // namespace orvane
