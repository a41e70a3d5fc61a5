// Point input: the plane a pixel is read on, pixels back to model points, snapping and the
// coordinate text of the prompt line.
#include <gtest/gtest.h>

#include <cmath>

#include "display/win_view.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "support/fake_toolkit.h"

namespace orvane {
namespace {

class PointInputTest : public ::testing::Test {
protected:
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;
    CWinView m_view;

    void SetUp() override { m_view.Resize(404, 304); }

    static CViewport& View(int kind) {
        CViewport& viewport = Views().At(kind);
        viewport.Reset();
        return viewport;
    }
};

TEST_F(PointInputTest, FineSnappingOnGridStepHalfSnapsToTwentieths) {
    BeginPointInput(View(kFrontView), 0.1, {0, 0, 0});  // grid step 0.5 at zoom 1
    EXPECT_DOUBLE_EQ(PointInput().step, 0.5 * 0.1);
    struct Case {
        float v, snapped;
    };
    for (const Case& c : {Case{0.124f, 0.1f}, Case{-0.125f, -0.1f}, Case{0.126f, 0.15f},
                          Case{-0.126f, -0.15f}, Case{3.0f, 3.0f}})
        EXPECT_NEAR(SnapValue(c.v), c.snapped, 1e-6) << c.v;
    const Vec3f p = SnapPoint({0.124f, -0.125f, 1.01f});
    EXPECT_NEAR(p.x, 0.1f, 1e-6);
    EXPECT_NEAR(p.y, -0.1f, 1e-6);
    EXPECT_NEAR(p.z, 1.0f, 1e-6);

    CViewport& unzoomed = View(kFrontView);
    unzoomed.SetZoom(0.0f);  // grid step 0: no snapping at all
    BeginPointInput(unzoomed, 1.0, {0, 0, 0});
    EXPECT_EQ(SnapValue(0.123456f), 0.123456f);
}

TEST_F(PointInputTest, CoordinatesAreShownWithEightWideSevenDigitFields) {
    ShowCoordinates({1.5f, -0.125f, 1234567.5f});
    EXPECT_EQ(m_toolkit.LastStatus(), "    X      1.5    Y   -0.125    Z  1234568");
}

TEST_F(PointInputTest, ThePlaneAxisIsTheDepthAxisUnlessItLiesInTheScreen) {
    EXPECT_EQ(PlaneAxis(View(kFrontView)), 1);
    EXPECT_EQ(PlaneAxis(View(kRightView)), 0);
    EXPECT_EQ(PlaneAxis(View(kTopView)), 2);
    // The 3D view's depth axis Z lies in its screen until it is turned; Y faces the viewer.
    EXPECT_EQ(PlaneAxis(View(k3DView)), 1);
}

TEST_F(PointInputTest, APixelReadsBackAsTheModelPointOnThePlaneAndSnaps) {
    Views().PrepareViewport();
    CDrawDevice& device = Views().Device();
    const Vec3f pixel = device.ToPixel({3.0f, 7.0f, -2.0f});
    Vec3f point{0.0f, 7.0f, 0.0f};
    ViewportToWorld(device, 1, static_cast<int>(pixel.x), static_cast<int>(pixel.y), point);
    EXPECT_NEAR(point.x, 3.0f, 1e-4);
    EXPECT_EQ(point.y, 7.0f);
    EXPECT_NEAR(point.z, -2.0f, 1e-4);

    BeginPointInput(Views().Active(), 1.0, point);  // step 0.5
    const Vec3f off = device.ToPixel({3.2f, 0.0f, 1.1f});
    Vec3f snapped{0.0f, 4.0f, 0.0f};
    PointFromPixel(device, static_cast<int>(off.x + 0.5f), static_cast<int>(off.y + 0.5f), snapped);
    EXPECT_FLOAT_EQ(snapped.x, 3.0f);
    EXPECT_EQ(snapped.y, 4.0f);
    EXPECT_FLOAT_EQ(snapped.z, 1.0f);
    EXPECT_EQ(m_toolkit.LastStatus(), "    X        3    Y        4    Z        1");
}

}  // namespace
}  // namespace orvane
