// The drawing device at pixel level: the line rasterizer and raster modes, floating-point
// clipping, markers, the vertex transform's W rule, stroke labels and the pick records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/depth_buffer.h"
#include "display/draw_colours.h"
#include "display/pixel_buffer.h"
#include "display/screen_device.h"

namespace orvane {
namespace {

constexpr Rgb kInk{10, 20, 30};

class DrawDeviceTest : public ::testing::Test {
protected:
    CPixelBuffer m_buffer;
    CScreenDevice m_device{m_buffer};

    void SetUp() override {
        m_buffer.Resize(40, 30);
        m_device.SetClipRect({5, 34, 5, 24});
        m_device.SetColor(kInk);
    }
    // The pixels in ink, as (x, y) pairs in row order.
    std::vector<std::pair<int, int>> InkPixels() const {
        std::vector<std::pair<int, int>> pixels;
        for (int y = 0; y < m_buffer.Height(); ++y) {
            for (int x = 0; x < m_buffer.Width(); ++x) {
                if (m_buffer.ColourAt(x, y) == kInk)
                    pixels.emplace_back(x, y);
            }
        }
        return pixels;
    }
    void Segment(Vec3f a, Vec3f b) {
        m_device.BeginPrimitive(kPolyline);
        m_device.Vertex(a);
        m_device.Vertex(b);
        m_device.EndPrimitive();
    }
};

TEST_F(DrawDeviceTest, LineLeavesOutItsEndPixelAndClosedLoopsTouchEveryPixelOnce) {
    m_device.MoveTo(10, 10);
    m_device.LineTo(14.4f, 10);  // rounds to 14
    EXPECT_EQ(InkPixels(),
              (std::vector<std::pair<int, int>>{{10, 10}, {11, 10}, {12, 10}, {13, 10}}));
    // An inverted rectangle drawn twice leaves the picture as it was.
    m_buffer.Resize(40, 30);
    m_device.SetRasterMode(kRasterInvert);
    m_device.DeviceRectangle(8, 8, 20, 15);
    EXPECT_EQ(m_buffer.ColourAt(8, 8), (Rgb{32, 32, 32}));
    EXPECT_EQ(m_buffer.ColourAt(20, 15), (Rgb{32, 32, 32}));
    m_device.DeviceRectangle(8, 8, 20, 15);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(m_buffer.ColourAt(x, y), kBackgroundColour);
    }
}

TEST_F(DrawDeviceTest, RasterModesCombineThePenWithThePicture) {
    struct Case {
        int mode;
        Rgb expected;  // on the background 223 = 0xDF with the grey pen 136 = 0x88
    };
    for (const Case& c :
         {Case{kRasterCopy, {136, 136, 136}}, Case{kRasterAndNot, {0x57, 0x57, 0x57}},
          Case{kRasterOr, {0xDF, 0xDF, 0xDF}}, Case{kRasterInvert, {32, 32, 32}}}) {
        m_buffer.Resize(40, 30);
        m_device.SetRasterMode(c.mode);
        m_device.MoveTo(10, 10);
        m_device.LineTo(12, 10);
        EXPECT_EQ(m_buffer.ColourAt(10, 10), c.expected) << "mode " << c.mode;
        EXPECT_EQ(m_buffer.ColourAt(12, 10), kBackgroundColour);
    }
}

TEST_F(DrawDeviceTest, ClearFillsTheClipRectangleInclusive) {
    m_device.Clear();
    EXPECT_EQ(m_buffer.ColourAt(5, 5), kInk);
    EXPECT_EQ(m_buffer.ColourAt(34, 24), kInk);
    EXPECT_EQ(m_buffer.ColourAt(4, 5), kBackgroundColour);
    EXPECT_EQ(m_buffer.ColourAt(35, 24), kBackgroundColour);
    EXPECT_EQ(m_buffer.ColourAt(34, 25), kBackgroundColour);
}

TEST_F(DrawDeviceTest, PolylineFromOutsideStartsAtItsEntryPoint) {
    Segment({0, 10, 0}, {20, 10, 0});  // enters at x = 5
    const auto pixels = InkPixels();
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(pixels.front(), (std::pair<int, int>{5, 10}));
    EXPECT_EQ(pixels.back(), (std::pair<int, int>{19, 10}));
    // A diagonal entering through a corner region and leaving through the bottom edge.
    m_buffer.Resize(40, 30);
    Segment({0, 0, 0}, {30, 30, 0});
    const auto diagonal = InkPixels();
    ASSERT_FALSE(diagonal.empty());
    EXPECT_EQ(diagonal.front(), (std::pair<int, int>{5, 5}));
    EXPECT_EQ(diagonal.back(), (std::pair<int, int>{23, 23}));  // the exit (24, 24) is left out
}

TEST_F(DrawDeviceTest, SegmentsBeyondOneEdgeOrMissingTheRectangleDrawNothing) {
    Segment({0, 2, 0}, {39, 3, 0});       // wholly above
    Segment({36, 0, 0}, {39, 29, 0});     // wholly right
    Segment({0, 20, 0}, {10, 29.9f, 0});  // crosses the left and bottom lines outside the corner
    Segment({-1e9f, 1e9f, 0}, {1e9f, 1e9f, 0});
    EXPECT_TRUE(InkPixels().empty());
}

TEST_F(DrawDeviceTest, PointsThatAreNotNumbersBreakThePolylineWithoutJoiningItsEnds) {
    const float nan = std::nanf("");
    m_device.BeginPrimitive(kClosedPolyline);
    m_device.Vertex({nan, 10, 0});
    m_device.Vertex({10, 10, 0});
    m_device.Vertex({14, 10, 0});
    m_device.Vertex({20, nan, 0});
    m_device.Vertex({1e30f, -1e30f, 0});
    m_device.Vertex({20, 20, 0});
    m_device.Vertex({24, 20, 0});
    m_device.EndPrimitive();
    const auto pixels = InkPixels();
    const auto drawn = [&pixels](int x, int y) {
        return std::find(pixels.begin(), pixels.end(), std::pair<int, int>{x, y}) != pixels.end();
    };
    for (int x = 10; x < 14; ++x)
        EXPECT_TRUE(drawn(x, 10)) << x;
    EXPECT_FALSE(drawn(14, 10));
    EXPECT_FALSE(drawn(15, 11));  // nothing joins the points around the gaps
    // The far point's segment enters at (34, 6) on its way to (20, 20).
    EXPECT_TRUE(drawn(34, 6));
    EXPECT_TRUE(drawn(21, 19));
    for (int x = 20; x < 24; ++x)
        EXPECT_TRUE(drawn(x, 20)) << x;
    EXPECT_EQ(pixels.size(), 4u + 14u + 4u);
}

TEST_F(DrawDeviceTest, ClosedPolylineReturnsToItsFirstVertex) {
    m_device.BeginPrimitive(kClosedPolyline);
    m_device.Vertex({10, 10, 0});
    m_device.Vertex({20, 10, 0});
    m_device.Vertex({20, 20, 0});
    m_device.EndPrimitive();
    EXPECT_EQ(m_buffer.ColourAt(15, 15), kInk);  // on the closing diagonal
    EXPECT_EQ(m_buffer.ColourAt(20, 15), kInk);
}

TEST_F(DrawDeviceTest, MarkersAreFiveByFiveOutlinesClampedToTheClipRectangle) {
    m_device.BeginPrimitive(kPoints);
    m_device.Vertex({15.4f, 15.6f, 0});  // rounds to (15, 16)
    m_device.Vertex({4.0f, 10.0f, 0});   // outside: skipped
    m_device.EndPrimitive();
    EXPECT_EQ(InkPixels().size(), 16u);
    EXPECT_EQ(m_buffer.ColourAt(13, 14), kInk);
    EXPECT_EQ(m_buffer.ColourAt(17, 18), kInk);
    EXPECT_EQ(m_buffer.ColourAt(15, 16), kBackgroundColour);
    // At the corner of the clip rectangle only the part inside is drawn.
    m_buffer.Resize(40, 30);
    m_device.DrawMarker(5, 5);
    for (const auto& [x, y] : InkPixels()) {
        EXPECT_GE(x, 5);
        EXPECT_GE(y, 5);
        EXPECT_LE(x, 7);
        EXPECT_LE(y, 7);
    }
    EXPECT_EQ(m_buffer.ColourAt(7, 7), kInk);
    EXPECT_EQ(m_buffer.ColourAt(5, 7), kInk);
}

TEST_F(DrawDeviceTest, VertexTransformDividesByWOnlyWhenItIsNeitherZeroNorOne) {
    Matrix4f m;
    m(0, 3) = 1.0f;  // W = 1 + x
    m.m[15] = 1.0f;
    m_device.LoadMatrix(m);
    EXPECT_EQ(m_device.ToPixel({0, 4, 6}), (Vec3f{0, 4, 6}));     // W = 1
    EXPECT_EQ(m_device.ToPixel({-1, 4, 6}), (Vec3f{-1, 4, 6}));   // W = 0: undivided
    EXPECT_EQ(m_device.ToPixel({1, 4, 6}), (Vec3f{0.5f, 2, 3}));  // W = 2
}

// Vertices must draw exactly what Vertex does point by point: wavy runs that leave and re-enter
// the clip rectangle, points that are not numbers, markers at the edges, every raster mode,
// an affine and a perspective matrix, and a buffer smaller than the clip rectangle.
TEST(BatchedVerticesTest, DrawTheSamePixelsAsOneVertexAtATime) {
    std::vector<Vec3f> points;
    for (int i = 0; i < 400; ++i) {
        const float t = static_cast<float>(i);
        points.push_back({30.0f + 34.0f * std::sin(0.05f * t) + 0.3f * std::cos(1.7f * t),
                          22.0f + 26.0f * std::cos(0.031f * t), 0.01f * t});
    }
    points[57] = {std::nanf(""), 3.0f, 0.0f};
    points[58] = {INFINITY, 3.0f, 0.0f};
    // Points exactly on the clip rectangle's edges (inside) amid the blocks of four the
    // inside scan tests at once.
    points[121] = {4.0f, 20.0f, 0.0f};
    points[122] = {55.0f, 40.0f, 0.0f};
    points[203] = {30.0f, 3.0f, 0.0f};
    // Steps to the same pixel inside a run and at its end (the pen then stays there).
    points[301] = points[300];
    points[302] = points[300];
    for (int i = 390; i < 400; ++i)
        points[i] = {20.0f + 0.6f * static_cast<float>(std::min(i, 395) - 390), 20.3f, 0.0f};
    Matrix4f perspective;
    perspective(0, 3) = 0.002f;  // W = 1 + x / 500
    const Matrix4f matrices[] = {Identity(), perspective};
    const ClipRect clips[] = {{4, 55, 3, 40}, {}};
    const PrimitiveKind kinds[] = {kPolyline, kClosedPolyline, kPoints};
    for (const Matrix4f& matrix : matrices) {
        for (const ClipRect& clip : clips) {
            for (int mode = -1; mode <= kRasterInvert; ++mode) {
                for (PrimitiveKind kind : kinds) {
                    CPixelBuffer single;
                    CPixelBuffer batched;
                    single.Resize(60, 44);
                    batched.Resize(60, 44);
                    CScreenDevice one{single};
                    CScreenDevice many{batched};
                    for (CScreenDevice* device : {&one, &many}) {
                        device->SetClipRect(clip);
                        device->LoadMatrix(matrix);
                        device->SetColor(kInk);
                        if (mode >= 0)
                            device->SetRasterMode(mode);
                        device->BeginPrimitive(kind);
                    }
                    for (const Vec3f& p : points)
                        one.Vertex(p);
                    many.Vertices(points.data(), static_cast<int>(points.size()));
                    one.EndPrimitive();
                    many.EndPrimitive();
                    const bool same =
                        std::equal(single.Data(), single.Data() + 60 * 44, batched.Data());
                    const bool drew = std::any_of(
                        single.Data(), single.Data() + 60 * 44,
                        [](std::uint32_t pixel) { return pixel != PackPixel(kBackgroundColour); });
                    EXPECT_TRUE(drew || mode == kRasterOr) << "mode " << mode;  // grey OR grey
                    EXPECT_TRUE(same) << "mode " << mode << " kind " << kind << " clip x1 "
                                      << clip.x1 << " perspective " << (matrix(0, 3) != 0.0f);
                }
            }
        }
    }
}

TEST_F(DrawDeviceTest, MatrixStackAppliesTheNewestMatrixFirstAndKeepsItsBottom) {
    Matrix4f scale;
    scale(0, 0) = 2.0f;
    Matrix4f shift;
    shift(3, 0) = 10.0f;
    m_device.LoadMatrix(shift);
    m_device.PushMatrix();
    m_device.MultMatrix(scale);
    EXPECT_EQ(m_device.ToPixel({1, 0, 0}).x, 12.0f);  // scaled, then shifted
    m_device.PopMatrix();
    m_device.PopMatrix();
    m_device.PopMatrix();
    EXPECT_EQ(m_device.StackDepth(), 1);
    EXPECT_EQ(m_device.ToPixel({1, 0, 0}).x, 11.0f);
}

TEST_F(DrawDeviceTest, StrokeLabelsDrawDigitsAndSkipOtherCharacters) {
    m_device.DrawStrokeText(10, 20, "x1");  // 'x' is skipped and does not move the pen
    EXPECT_EQ(m_buffer.ColourAt(17, 20), kInk);
    EXPECT_EQ(m_buffer.ColourAt(17, 10), kInk);
    EXPECT_EQ(m_buffer.ColourAt(17, 9), kBackgroundColour);  // end pixel of (7, -11)
    m_buffer.Resize(40, 30);
    m_device.DrawStrokeText(10, 20, "1.1");  // advances 9 and 7
    EXPECT_EQ(m_buffer.ColourAt(33, 15), kInk);
    EXPECT_EQ(m_buffer.ColourAt(22, 20), kInk);  // the dot's square from x = 19 + 3
}

TEST_F(DrawDeviceTest, DepthBufferHasTheDeviceSizeAndClearsTheClipRectangleOrEverything) {
    CDepthBuffer& depth = m_device.DepthBuffer();
    EXPECT_EQ(depth.Width(), 40);
    EXPECT_EQ(depth.Height(), 30);
    const ClipRect clip = m_device.Clip();  // 30 x 20 at (5, 5)
    depth.At(5, 5, clip) = 3.0f;
    EXPECT_EQ(&depth.At(45, 35, clip), &depth.At(5, 5, clip));  // lookups wrap around
    EXPECT_EQ(&depth.At(-35, 5, clip), &depth.At(5, 5, clip));
    depth.At(0, 4, clip) = 2.0f;  // element (35, 29): outside the clip rectangle's block
    depth.Clear(clip);
    EXPECT_EQ(depth.At(5, 5, clip), -1.0f);
    EXPECT_EQ(depth.At(0, 4, clip), 2.0f);
    depth.Clear(ClipRect{});  // larger than the buffer
    EXPECT_EQ(depth.At(0, 4, clip), -1.0f);
}

// Picking: a square around (20, 15) in a 1:1 projection.
class PickTest : public DrawDeviceTest {
protected:
    std::vector<PickName> m_hits = std::vector<PickName>(16, -7);
};

TEST_F(PickTest, SegmentsCrossingTheSquareRecordOneHitPerName) {
    m_device.PickAroundPoint(20, 15);
    EXPECT_EQ(m_device.PickRegion(), (ClipRect{18, 22, 13, 17}));
    m_device.BeginPick(m_hits.data(), 16);
    m_device.SetName(101);
    Segment({0, 0, 0}, {39, 29, 0});  // passes through the square without a vertex in it
    Segment({20, 0, 0}, {20, 29, 0});
    m_device.SetName(102);
    Segment({0, 5, 0}, {39, 5, 0});  // misses
    m_device.SetName(103);
    m_device.PushName();
    m_device.SetName(4);
    m_device.BeginPrimitive(kPoints);
    m_device.Vertex({22.4f, 17.4f, 0});
    m_device.EndPrimitive();
    m_device.PopName();
    EXPECT_EQ(m_device.EndPick(), 2);
    EXPECT_EQ(m_buffer.ColourAt(20, 15), kBackgroundColour);  // nothing drawn
    EXPECT_EQ(std::vector<PickName>(m_hits.begin(), m_hits.begin() + 6),
              (std::vector<PickName>{1, 101, 2, 4, 103, -7}));
}

TEST_F(PickTest, RecordsThatDoNotFitAreDroppedAndNotCounted) {
    m_device.PickInRectangle(30, 20, 10, 10);  // corners in either order
    EXPECT_EQ(m_device.PickRegion(), (ClipRect{10, 30, 10, 20}));
    m_device.BeginPick(m_hits.data(), 5);
    for (PickName name : {1, 2, 3}) {
        m_device.SetName(name);
        Segment({15, 15, 0}, {16, 16, 0});
    }
    EXPECT_EQ(m_device.EndPick(), 2);
    EXPECT_EQ(m_hits[4], -7);
    // Drawing works again afterwards, with the old projection.
    Segment({10, 10, 0}, {12, 10, 0});
    EXPECT_EQ(m_buffer.ColourAt(10, 10), kInk);
}

TEST_F(PickTest, PickSquareIsClippedToTheViewport) {
    m_device.PickAroundPoint(5, 24);
    EXPECT_EQ(m_device.PickRegion(), (ClipRect{5, 7, 22, 24}));
    m_device.BeginPick(m_hits.data(), 16);
    m_device.SetName(9);
    Segment({4, 0, 0}, {4, 29, 0});  // just left of the viewport
    EXPECT_EQ(m_device.EndPick(), 0);
}

}  // namespace
}  // namespace orvane
