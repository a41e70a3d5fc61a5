// Wireframe drawing through a real view: a small design rendered and checked at chosen pixels,
// control-point labels, jewels without a gem, T-lines and the interrupt of a redraw.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "display/surface_wire_cache.h"
#include "display/win_view.h"
#include "display/wireframe_strokes.h"
#include "geometry/bspline_surface.h"
#include "interaction/command_registry.h"
#include "interaction/commands/view_commands.h"
#include "interaction/program.h"
#include "model/block.h"
#include "model/jewel.h"
#include "model/model_builders.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"

namespace orvane {
namespace {

// A 402 x 302 window: the front view is 398 x 298 at (2, 2), its centre (201, 151) and
// 5.96 pixels per model unit, so model (x, z) is pixel (201 + 5.96 x, 151 - 5.96 z).
class WireframeTest : public ::testing::Test {
protected:
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;
    CWinView m_window;
    const CPixelBuffer& m_buffer = m_window.Buffer();

    void SetUp() override {
        ConnectViews(m_window.Views(), nullptr);
        m_window.Resize(402, 302);
    }
    void TearDown() override { DisconnectViews(); }

    CModelObject* AppendShown(std::unique_ptr<CModelObject> object) {
        CModelObject* appended = AppendObject(std::move(object));
        appended->m_state = kStateShown;
        return appended;
    }
    std::vector<std::uint32_t> Pixels() const {
        return {m_buffer.Data(),
                m_buffer.Data() + std::size_t(m_buffer.Width()) * m_buffer.Height()};
    }
    int CountColour(Rgb colour) const {
        int count = 0;
        for (int y = 0; y < m_buffer.Height(); ++y) {
            for (int x = 0; x < m_buffer.Width(); ++x)
                count += m_buffer.ColourAt(x, y) == colour;
        }
        return count;
    }
};

TEST_F(WireframeTest, ADesignShowsBackgroundGridAxesAndObjectColours) {
    auto polygon = testing::MakeCurve({{-20, 0, -5}, {20, 0, -5}});
    polygon->m_steps = 1;  // the control polygon itself
    AppendShown(std::move(polygon));
    AppendObject(testing::MakeCurve({{-20, 0, 15}, {0, 0, 15}, {20, 0, 15}}));  // picked
    RedrawAll();
    EXPECT_EQ(m_buffer.ColourAt(100, 100), kBackgroundColour);
    EXPECT_EQ(m_buffer.ColourAt(261, 120), kGridColour);  // x = 10
    EXPECT_EQ(m_buffer.ColourAt(100, 91), kGridColour);   // z = 10
    EXPECT_EQ(m_buffer.ColourAt(201, 120), kAxisColour);  // x = 0
    EXPECT_EQ(m_buffer.ColourAt(100, 151), kAxisColour);  // z = 0
    EXPECT_EQ(m_buffer.ColourAt(150, 181), kVisibleColour);
    EXPECT_EQ(m_buffer.ColourAt(150, 62), kPickedColour);
    // Control points of the shown curve as 5 x 5 markers around (81.8, 180.8).
    EXPECT_EQ(m_buffer.ColourAt(80, 179), kVisibleColour);
    // The frame of the active front view.
    EXPECT_EQ(m_buffer.ColourAt(0, 0), kActiveFrameColour);
    // Quick and Mesh draw no control points; the 3D view no grid.
    DispatchCommand(kCmdViewQuickWire);
    EXPECT_EQ(m_buffer.ColourAt(80, 179), kBackgroundColour);
    DispatchCommand(kCmdView3D);
    EXPECT_EQ(CountColour(kGridColour), 0);
    EXPECT_EQ(m_buffer.ColourAt(150, 181), kVisibleColour);
}

TEST(ControlPointLabels, CoincidentRunsShareOneLabel) {
    const std::vector<Vec3f> points = {{0, 0, 0},        {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
                                       {3, 0.00005f, 0}, {3, 0, 0}, {6, 0, 0}};
    std::vector<int> at;
    EXPECT_EQ(ControlPointLabels(points, &at),
              (std::vector<std::string>{"0", "1", "2", "3..5", "6"}));
    EXPECT_EQ(at, (std::vector<int>{0, 1, 2, 3, 6}));
    const std::vector<Vec3f> pair = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(ControlPointLabels(pair, nullptr), (std::vector<std::string>{"0", "1", "2", "3.4"}));
}

TEST_F(WireframeTest, SurfacesDrawTheirGridInMeshAndTheirControlPointsInNormal) {
    auto surface = std::make_unique<CSurface>();
    std::vector<Vec3f> net;
    for (int u = 0; u < 4; ++u) {
        for (int v = 0; v < 4; ++v)
            net.push_back({-15.0f + 10.0f * v, 0, -15.0f + 10.0f * u});
    }
    surface->m_uCount = 4;
    surface->m_vCount = 4;
    surface->SetPoints(net);
    AppendShown(std::move(surface));
    RedrawAll();
    // Pinned ends: the iso-curve through the first row runs along z = -15.
    EXPECT_EQ(m_buffer.ColourAt(160, 240), kVisibleColour);
    EXPECT_EQ(m_buffer.ColourAt(111, 238), kVisibleColour);  // marker of (-15, -15)
    DispatchCommand(kCmdViewMeshWire);
    EXPECT_EQ(m_buffer.ColourAt(160, 240), kVisibleColour);
    EXPECT_EQ(m_buffer.ColourAt(111, 238), kBackgroundColour);
}

// A mesh from a damaged file is kept whole; drawing leaves out the faces that name a missing
// point or a point that is not a number.
TEST_F(WireframeTest, DamagedMeshesDrawTheirSoundFaces) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vec3f> points = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    auto sound = std::make_unique<CPolyMesh>();
    sound->SetPoints(points);
    sound->m_faceSizes = {3, 2, 3};
    sound->m_faceIndices = {0, 1, 2, 2, 3, 0, 2, 3};
    auto damaged = std::make_unique<CPolyMesh>();
    std::vector<Vec3f> withNan = points;
    withNan.push_back({nan, 0, 0});
    damaged->SetPoints(withNan);
    damaged->m_faceSizes = {3, 3, 2, 3, 3, 5};  // the last runs past the index list
    damaged->m_faceIndices = {0, 1, 2, 0, 1, 9, 2, 3, 0, 2, 3, 1, 4, 2};
    // The same with the faces that cannot be drawn taken out.
    CModelObject* shown = AppendShown(std::move(sound));
    for (const int mode : {kCmdViewNormalWire, kCmdViewMeshWire}) {
        DispatchCommand(mode);
        RedrawAll();
        const std::vector<std::uint32_t> expected = Pixels();
        shown->m_state = kStateHidden;
        CModelObject* other = AppendShown(damaged->Clone());
        RedrawAll();
        EXPECT_EQ(Pixels(), expected) << mode;
        other->m_state = -1;
        shown->m_state = kStateShown;
        RedrawAll();
    }
}

// Steps read from a file can ask for any number of lines: the surface and its curves are
// drawn at the largest steps that fit, and the stored steps stay.
TEST_F(WireframeTest, HugeStepsDrawAtTheLargestThatFit) {
    auto surface = std::make_unique<CSurface>();
    std::vector<Vec3f> net;
    for (int u = 0; u < 4; ++u) {
        for (int v = 0; v < 4; ++v)
            net.push_back({-15.0f + 10.0f * v, 3.0f * u * v, -15.0f + 10.0f * u});
    }
    surface->m_uCount = surface->m_vCount = 4;
    surface->SetPoints(net);
    const GridSteps fit = FitGridSteps(6, 6, 100000, 100000);
    surface->m_uSteps = fit.u;
    surface->m_vSteps = fit.v;
    CSurface* shown = static_cast<CSurface*>(AppendShown(std::move(surface)));
    DispatchCommand(kCmdViewMeshWire);
    const std::vector<std::uint32_t> expected = Pixels();
    shown->m_uSteps = shown->m_vSteps = 100000;
    RedrawAll();
    EXPECT_EQ(Pixels(), expected);
    EXPECT_EQ(shown->m_uSteps, 100000);
    DispatchCommand(kCmdViewNormalWire);  // iso-curves of 100000 steps a span
    EXPECT_EQ(shown->m_vSteps, 100000);
}

// The object pass skips what a view cannot show and keeps each surface's iso-curves between
// frames; neither may change a pixel, also after edits that write the points directly.
TEST_F(WireframeTest, CulledAndCachedRedrawsDrawTheSamePixels) {
    const auto surfaceAt = [&](float x, float z, int steps) {
        auto surface = std::make_unique<CSurface>();
        std::vector<Vec3f> net;
        for (int u = 0; u < 5; ++u)
            for (int v = 0; v < 4; ++v)
                net.push_back({x + 3.0f * v, 1.5f * std::sin(float(u + v)), z + 3.0f * u});
        surface->m_uCount = 5;
        surface->m_vCount = 4;
        surface->m_uSteps = surface->m_vSteps = steps;
        surface->SetPoints(net);
        return static_cast<CSurface*>(AppendShown(std::move(surface)));
    };
    CSurface* inside = surfaceAt(-10, -10, 8);
    CSurface* acrossTheEdge = surfaceAt(28, 0, 5);  // the front view ends at x = 33.4
    surfaceAt(500, 500, 8);                         // beyond every view
    inside->m_knotNormals = 1;
    // A curve left of the front view whose label "0..2" reaches into it, and one wholly beyond.
    AppendShown(testing::MakeCurve({{-37, 0, 5}, {-37, 0, 5}, {-37, 0, 5}, {-37.01f, 0, 9}}));
    AppendShown(testing::MakeCurve({{-200, 0, 5}, {-190, 0, 8}}));
    // The cache is warm from the frames before; turning it off draws everything afresh.
    const auto compare = [&](const char* what) {
        RedrawAll();
        const std::vector<std::uint32_t> cached = Pixels();
        SetWireframeCaching(false);
        RedrawAll();
        EXPECT_EQ(cached, Pixels()) << what;
        SetWireframeCaching(true);
        RedrawAll();
    };
    RedrawAll();
    for (const int layout : {kCmdViewFront, kCmdViewFour}) {
        DispatchCommand(layout);
        for (const int mode : {kCmdViewNormalWire, kCmdViewQuickWire, kCmdViewMeshWire}) {
            DispatchCommand(mode);
            compare("mode");
        }
        DispatchCommand(kCmdViewNormalWire);
        inside->m_points[3].y += 2.0f;  // an edit that tells nobody
        compare("moved point");
        acrossTheEdge->m_vSteps = 2;
        compare("steps");
        inside->m_orientation = -1;
        inside->m_uClosed = 1;
        compare("orientation and ends");
    }
}

TEST_F(WireframeTest, KnotNormalsStandOnTheSurfaceTowardsItsOrientation) {
    auto surface = std::make_unique<CSurface>();
    std::vector<Vec3f> net;
    for (int u = 0; u < 4; ++u) {
        for (int v = 0; v < 4; ++v)
            net.push_back({-15.0f + 10.0f * v, 0, -15.0f + 10.0f * u});
    }
    surface->m_uCount = 4;
    surface->m_vCount = 4;
    surface->m_knotNormals = 1;
    surface->SetPoints(net);
    CSurface* shown = static_cast<CSurface*>(AppendShown(std::move(surface)));
    DispatchCommand(kCmdViewTop);  // top view: the surface is the line y = 0, its normals +Y
    EXPECT_EQ(m_buffer.ColourAt(171, 147), kVisibleColour);
    EXPECT_EQ(m_buffer.ColourAt(171, 155), kBackgroundColour);
    shown->m_orientation = -1;
    RedrawAll();
    EXPECT_EQ(m_buffer.ColourAt(171, 147), kBackgroundColour);
    EXPECT_EQ(m_buffer.ColourAt(171, 155), kVisibleColour);
}

TEST_F(WireframeTest, BlocksShowTheirGeneratedListsAsQuickWireframesUnderTheirPlacement) {
    auto block = std::make_unique<CBlock>();
    auto outline = testing::MakeCurve({{-10, 0, 0}, {10, 0, 0}});
    outline->m_steps = 1;
    block->m_generatedCurves.push_back(std::move(outline));
    Matrix4f up;
    up(3, 2) = 5.0f;
    Set(block->m_placement, up);
    AppendShown(std::move(block));
    RedrawAll();
    EXPECT_EQ(m_buffer.ColourAt(201, 121), kVisibleColour);  // z = 5
    // No control-point markers in Normal: the corner of the marker at (-10, 5) stays empty.
    EXPECT_EQ(m_buffer.ColourAt(141 - 2, 121 - 2), kBackgroundColour);
}

TEST_F(WireframeTest, JewelsWithoutTheirGemDrawNothing) {
    auto jewel = std::make_unique<CJewel>();
    jewel->m_gemIndex = 1;
    CModelObject* placed = AppendShown(std::move(jewel));
    m_program.m_gems.Add(testing::MakeCurve({{-10, 0, 0}, {10, 0, 0}}));
    RedrawAll();
    EXPECT_EQ(CountColour(kVisibleColour), 0);
    static_cast<CJewel*>(placed)->m_gemIndex = 0;
    Set(static_cast<CJewel*>(placed)->m_placement, [] {
        Matrix4f up;
        up(3, 2) = 5.0f;
        return up;
    }());
    RedrawAll();
    EXPECT_EQ(m_buffer.ColourAt(201, 121), kVisibleColour);  // the gem placed at z = 5
}

TEST_F(WireframeTest, TLinesCrossTheOrthographicViewsThatSeeTheirPlaneEdgeOn) {
    auto tline = std::make_unique<CTLine>();
    tline->m_axis = 0;
    tline->m_objectFrame.current(3, 0) = 10.0f;
    AppendShown(std::move(tline));
    RedrawAll();
    EXPECT_EQ(m_buffer.ColourAt(261, 10), kVisibleColour);
    EXPECT_EQ(m_buffer.ColourAt(261, 290), kVisibleColour);
    DispatchCommand(kCmdViewRight);  // right view: the X plane faces it
    EXPECT_EQ(CountColour(kVisibleColour), 0);
    DispatchCommand(kCmdView3D);
    EXPECT_EQ(CountColour(kVisibleColour), 0);
}

TEST_F(WireframeTest, AnInterruptedRedrawKeepsTheOldPictureUntilTheNextPass) {
    AppendShown(testing::MakeCurve({{-20, 0, -5}, {20, 0, -5}}));
    CViewportSet& views = m_window.Views();
    views.Device().SetColor(kActiveFrameColour);
    views.Device().SetPixel(100, 100, kActiveFrameColour);
    m_toolkit.interruptAfter = 0;  // Escape is waiting
    RedrawAll();
    EXPECT_EQ(m_buffer.ColourAt(100, 100), kActiveFrameColour);
    RedrawAll();
    EXPECT_EQ(m_buffer.ColourAt(100, 100), kBackgroundColour);
}

TEST_F(WireframeTest, TheProgressBoxSitsInTheMiddleOfTheActiveViewport) {
    m_window.Views().DrawProgressBox("Slicing 5% done!");
    // 398 x 298 at (2, 2): the box's top left is (21, 111), its outline one pixel outside.
    EXPECT_EQ(m_buffer.ColourAt(20, 110), kInactiveFrameColour);
    EXPECT_EQ(m_buffer.ColourAt(382, 192), kInactiveFrameColour);
    EXPECT_EQ(m_buffer.ColourAt(21, 111), kBackgroundColour);
    EXPECT_EQ(m_buffer.ColourAt(201, 151), kBackgroundColour);  // the axes are covered
}

}  // namespace
}  // namespace orvane
