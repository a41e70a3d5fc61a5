// The Mesh wireframe of a trimmed surface: kept cells drawn as outlines, nothing drawn over the
// parts its trim loops cut away, and the cut edges along the loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "model/surface.h"

namespace orvane {
namespace {

constexpr float kScale = 800;  // pixels per model unit

// Records every line drawn, back in model units.
class CLineRecorder : public CDrawDevice {
public:
    struct Segment {
        float x0, y0, x1, y1;
    };
    std::vector<Segment> segments;

    void MoveTo(float x, float y) override { m_at = {x / kScale, y / kScale}; }
    void LineTo(float x, float y) override {
        segments.push_back({m_at[0], m_at[1], x / kScale, y / kScale});
        m_at = {x / kScale, y / kScale};
    }

private:
    std::array<float, 2> m_at{};
};

// One patch over the unit square of the X/Y plane: 8 x 8 grid cells of 1/8.
std::unique_ptr<CSurface> UnitSheet() {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = s->m_vCount = 2;
    s->m_points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    s->m_basePoints = s->m_points;
    return s;
}

// The Mesh wireframe of surface, drawn at kScale and recorded back in model units.
std::vector<CLineRecorder::Segment> MeshSegments(CSurface& surface) {
    CLineRecorder device;
    Matrix4f scale;
    scale.m[0] = scale.m[5] = scale.m[10] = kScale;
    device.SetProjection(scale);
    surface.DrawWireframe(device, kMeshMode);
    return device.segments;
}

// The highest y the segments reach, and 0 when none reach above it.
float TopOf(const std::vector<CLineRecorder::Segment>& segments) {
    float top = 0;
    for (const auto& s : segments)
        top = std::max({top, s.y0, s.y1});
    return top;
}

TEST(TrimmedMesh, DrawsOnlyTheKeptCellsAndTheCutEdges) {
    auto sheet = UnitSheet();
    TrimLoop half;  // keeps v from 0 to 4 (y up to 0.5), running along the cell line v = 4
    half.uv = {9, 4, -1, 4};
    TrimLoop hole;  // a clockwise circle of radius 1.5 cells round (4, 2)
    hole.closed = 1;
    for (int k = 0; k < 24; ++k) {
        const double a = -2 * M_PI * k / 24;
        hole.uv.push_back(static_cast<float>(4 + 1.5 * std::cos(a)));
        hole.uv.push_back(static_cast<float>(2 + 1.5 * std::sin(a)));
    }
    sheet->m_trimLoops = {half, hole};
    const std::vector<CLineRecorder::Segment> segments = MeshSegments(*sheet);
    ASSERT_FALSE(segments.empty());
    const double inradius = 1.5 * std::cos(M_PI / 24) / 8;
    int alongHole = 0;
    for (const auto& s : segments) {
        const double x = (s.x0 + s.x1) / 2, y = (s.y0 + s.y1) / 2;
        EXPECT_LE(y, 0.5 + 1e-4) << x << " " << y;
        const double fromCentre = std::hypot(x - 0.5, y - 0.25);
        EXPECT_GE(fromCentre, inradius - 2e-3) << x << " " << y;
        alongHole += fromCentre < 1.5 / 8 + 2e-3;
    }
    EXPECT_GE(alongHole, 24);

    // Without trims the Mesh draws the grid lines of the patch over the whole square.
    sheet->m_trimLoops.clear();
    EXPECT_NEAR(TopOf(MeshSegments(*sheet)), 1, 1e-4);
}

TEST(TrimmedMesh, LoopsKeepTheirPlaceWhenTheGridIsDrawnAtFewerSteps) {
    auto sheet = UnitSheet();
    sheet->m_uSteps = sheet->m_vSteps = 100000;  // more than one grid may hold
    TrimLoop half;                               // keeps v below half the patch
    half.uv = {100001, 50000, -1, 50000};
    sheet->m_trimLoops = {half};
    const std::vector<CLineRecorder::Segment> segments = MeshSegments(*sheet);
    ASSERT_FALSE(segments.empty());
    EXPECT_NEAR(TopOf(segments), 0.5, 1e-3);
}

}  // namespace
}  // namespace orvane
