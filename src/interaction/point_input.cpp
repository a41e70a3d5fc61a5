// Reading a model point from a pixel on a plane of the model, snapping it and showing it.
#include "interaction/point_input.h"

#include <cmath>
#include <cstdio>

#include "display/draw_device.h"
#include "display/viewport.h"
#include "display/viewport_set.h"
#include "geometry/matrix4f.h"
#include "interaction/program.h"
#include "shell/prompt.h"

namespace orvane {

// Turns a pixel into a snapped model point by holding one world coordinate fixed and solving for
// the other two. BeginPointInput has to run first: it stores the plane axis, the in-plane axes and
// the step in the program-wide state that PointFromPixel and SnapValue read. A later
// BeginPointInput for another viewport replaces these values for every user of the state.
PointInputState& PointInput() {
    return Program().m_pointInput;
}

int PlaneAxis(const CViewport& viewport) {
    const int c = viewport.m_depthAxis;
    const Matrix4f& view = viewport.m_viewMatrix;
    if (std::fabs(view(c, 2)) >= 0.001f)
        return c;
    const int next = (c + 1) % 3;
    const int after = (c + 2) % 3;
    return std::fabs(view(next, 2)) > std::fabs(view(after, 2)) ? next : after;
}

void ViewportToWorld(CDrawDevice& device, int axis, int x, int y, Vec3f& point) {
    const Matrix4f inv = Inverse(device.CombinedMatrix(), 4);
    const double px = x;
    const double py = y;
    const double divisor = inv(2, axis);
    if (std::fabs(divisor) < 1e-12)
        return;
    // The inverse matrix gives each coordinate as a sum over x, y, z and a constant, so the fixed
    // coordinate yields the unknown z. If it is 5, x and y contribute 0, the constant is 1 and the
    // divisor 2, then z = 2; the loop uses that z for the other two coordinates.
    const double z = (point[axis] - px * inv(0, axis) - py * inv(1, axis) - inv(3, axis)) / divisor;
    for (int k = 0; k < 3; ++k) {
        if (k == axis)
            continue;
        point[k] = static_cast<float>(px * inv(0, k) + py * inv(1, k) + z * inv(2, k) + inv(3, k));
    }
}

void BeginPointInput(const CViewport& viewport, double snapFactor, Vec3f point) {
    PointInputState& state = PointInput();
    state.planeAxis = PlaneAxis(viewport);
    state.inPlaneAxes[0] = (state.planeAxis + 1) % 3;
    state.inPlaneAxes[1] = (state.planeAxis + 2) % 3;
    // A grid step of 1 with factor 0.5 snaps to halves; a zero in either turns snapping off.
    state.step = static_cast<double>(viewport.m_gridStep) * snapFactor;
    ShowCoordinates(point);
}

void BeginPointInput(const CViewport& viewport, Vec3f point) {
    BeginPointInput(viewport, Views().m_snapFactor, point);
}

void PointFromPixel(CDrawDevice& device, int x, int y, Vec3f& point) {
    const PointInputState& state = PointInput();
    ViewportToWorld(device, state.planeAxis, x, y, point);
    // The plane coordinate is left unsnapped, so the point stays on its plane. When the plane is
    // edge-on, the old in-plane coordinates are still snapped.
    for (int axis : state.inPlaneAxes)
        point[axis] = SnapValue(point[axis]);
    ShowCoordinates(point);
}

void PointFromPixel(int x, int y, Vec3f& point) {
    PointFromPixel(Views().Device(), x, y, point);
}

float SnapValue(float v) {
    const double step = PointInput().step;
    if (step == 0.0)
        return v;
    // With step 0.5, 1.3 gives floor(3.1) = 3 and so 1.5. Halfway values go up: 0.25 becomes 0.5,
    // and -0.25 becomes 0.
    return static_cast<float>(std::floor(v / step + 0.5) * step);
}

Vec3f SnapPoint(Vec3f p) {
    return {SnapValue(p.x), SnapValue(p.y), SnapValue(p.z)};
}

std::string CoordinatesText(Vec3f p) {
    char text[128];
    std::snprintf(text, sizeof text, "    X %8.7g    Y %8.7g    Z %8.7g", p.x, p.y, p.z);
    return text;
}

void ShowCoordinates(Vec3f p) {
    ShowPrompt(CoordinatesText(p));
}

}  // namespace orvane
