// Measuring with the mouse: the end point from the depth buffer or the working plane, the
// rubber line from the reference point and the distance in the prompt line.
#include "interaction/measure/distance_tool.h"

#include <cmath>
#include <cstdio>

#include "display/depth_buffer.h"
#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/feedback.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// What the depth buffer holds where nothing was drawn.
constexpr float kNothingDrawn = -1.0f;

// Returns the kept value itself, not a copy, so the assignment in OnLeftUp outlives the tool and
// the next one installed starts from it.
Vec3f& Reference() {
    return Program().KeptDialogSettings<DistanceReference>().point;
}

// Both ends are inclusive: with x0 0 and x1 99, pixel 99 is inside and 100 is not.
bool InsideClip(const ClipRect& clip, int x, int y) {
    return x >= clip.x0 && x <= clip.x1 && y >= clip.y0 && y <= clip.y1;
}

}  // namespace

// Widens to double before subtracting, so the differences are not rounded to float first. From the
// origin to (3, 4, 0) the distance shown is 5.
std::string DistanceText(Vec3f from, Vec3f end) {
    const double dx = static_cast<double>(end.x) - from.x;
    const double dy = static_cast<double>(end.y) - from.y;
    const double dz = static_cast<double>(end.z) - from.z;
    char text[256];
    std::snprintf(text, sizeof text, "    DX %8.7g    DY %8.7g    DZ %8.7g     %s = %8.7g", dx, dy,
                  dz, LoadResourceString(kStrDistance), std::sqrt(dx * dx + dy * dy + dz * dz));
    return text;
}

// Multiplies the row vector (x, y, depth, 1) by the inverse and divides by the fourth component:
// (4, 2, 6, 2) becomes (2, 1, 3). A fourth component of 0 is replaced by 1 to avoid dividing by
// zero.
Vec3f PixelToWorld(CDrawDevice& device, float x, float y, float depth) {
    const Matrix4f inv = Inverse(device.CombinedMatrix(), 4);
    double p[4];
    for (int k = 0; k < 4; ++k)
        p[k] = x * static_cast<double>(inv(0, k)) + y * static_cast<double>(inv(1, k)) +
               depth * static_cast<double>(inv(2, k)) + inv(3, k);
    const double w = p[3] != 0.0 && p[3] != 1.0 ? p[3] : 1.0;
    return {static_cast<float>(p[0] / w), static_cast<float>(p[1] / w),
            static_cast<float>(p[2] / w)};
}

void CDistanceTool::OnInstall() {
    m_end = Reference();
}

void CDistanceTool::OnRemove() {
    DrawLine(true);
}

int CDistanceTool::OnLeftDown(int /*flags*/, int x, int y) {
    if (!m_viewport || !HasViews())
        return 0;
    // Erasing must repeat the line exactly as drawn, so it comes before FindEndPoint changes
    // m_end.
    DrawLine(true);
    m_pressed = true;
    FindEndPoint(x, y);
    DrawLine(false);
    ShowDistance();
    return 0;
}

int CDistanceTool::OnDrag(int /*flags*/, int x, int y) {
    if (!m_pressed)
        return 0;
    DrawLine(true);
    FindEndPoint(x, y);
    DrawLine(false);
    ShowDistance();
    return 0;
}

int CDistanceTool::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    if (!m_pressed)
        return 0;
    // The line starts at Reference(), so it has to be erased before the reference moves to m_end.
    DrawLine(true);
    m_pressed = false;
    Reference() = m_end;
    return 0;
}

void CDistanceTool::Undo() {
    if (!m_pressed)
        StepUndoRing(false);
}

void CDistanceTool::Redo() {
    if (!m_pressed)
        StepUndoRing(true);
}

void CDistanceTool::FindEndPoint(int x, int y) {
    CViewportSet& views = Views();
    views.PrepareViewport(*m_viewport);
    CDrawDevice& device = views.Device();
    // A drag can leave the viewport, so the depth is read only for pixels inside the clip
    // rectangle; others use the working plane.
    if (views.m_displayMode >= 100 && InsideClip(device.Clip(), x, y)) {
        const float depth = device.DepthBuffer().At(x, y, device.Clip());
        // A pixel where nothing was drawn has no surface: the plane below gives the point.
        if (depth != kNothingDrawn && std::isfinite(depth)) {
            m_end = PixelToWorld(device, static_cast<float>(x), static_cast<float>(y), depth);
            views.PrepareViewport();
            return;
        }
    }
    BeginPointInput(*m_viewport, m_end);
    PointFromPixel(device, x, y, m_end);
    views.PrepareViewport();
}

// m_lineShown lets each draw be followed by just one erase. In the inverting raster mode a second
// draw would remove the line and a second erase would bring it back, so repeated calls return at
// once.
void CDistanceTool::DrawLine(bool erase) {
    if (erase ? !m_lineShown : m_lineShown)
        return;
    m_lineShown = !erase;
    if (!HasViews())
        return;
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    const Vec3f from = Reference();
    views.ForEachShown([&](CViewport& viewport) {
        views.PrepareViewport(viewport);
        device.SetRasterMode(FeedbackRasterMode(erase));
        device.BeginPrimitive(kPolyline);
        device.Vertex(from);
        device.Vertex(m_end);
        device.EndPrimitive();
    });
    // Puts the copy mode back so that later drawing is not combined with the picture in the
    // feedback mode.
    device.SetRasterMode(kRasterCopy);
    views.PrepareViewport();
    views.Present();
}

void CDistanceTool::ShowDistance() const {
    ShowPrompt(DistanceText(Reference(), m_end));
}

}  // namespace orvane
