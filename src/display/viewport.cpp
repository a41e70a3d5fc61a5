// CViewport: reset matrices of the four view kinds, the projection and the grid step.
#include "display/viewport.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

Matrix4f Transpose3(const Matrix4f& m) {
    Matrix4f t;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            t(r, c) = m(c, r);
    }
    return t;
}

}  // namespace

Matrix4f ResetViewMatrix(int kind) {
    // Row r says where world axis r goes on the screen (x right, y up, depth to the viewer).
    Matrix4f m;
    switch (kind) {
        case kRightView:  // screen x = Y, y = Z, depth = X
            m = Matrix4f{{0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}};
            break;
        case kTopView:
            break;  // screen x = X, y = Y, depth = Z
        default:    // front and 3D: screen x = X, y = Z, depth = -Y
            m = Matrix4f{{1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}};
            break;
    }
    return m;
}

int HorizontalAxis(int kind) {
    return kind == kRightView ? 1 : 0;
}
int VerticalAxis(int kind) {
    return kind == kTopView ? 1 : 2;
}

float GridStepFromZoom(float zoom) {
    if (zoom == 0.0f)
        return 0.0f;
    const double q = 0.4 / zoom;
    double e = std::floor(std::log10(q));
    double c = q / std::pow(10.0, e);
    // log10 can land one decade off at exact powers of ten.
    if (c >= 10.0) {
        c /= 10.0;
        e += 1.0;
    } else if (c < 1.0) {
        c *= 10.0;
        e -= 1.0;
    }
    const double rounded = std::floor(100.0 * c + 0.5) / 100.0;
    const double f = rounded <= 1.0 ? 1.0 : rounded <= 5.0 ? 5.0 : 10.0;
    const double step = f * std::pow(10.0, e);
    return static_cast<float>(std::clamp(step, 0.001, 10.0));
}

void CViewport::Reset() {
    m_viewMatrix = ResetViewMatrix(m_kind);
    m_inverseRotation = Transpose3(m_viewMatrix);
    m_depthAxis = m_kind == kFrontView || m_kind == k3DView ? 1 : m_kind == kRightView ? 0 : 2;
    SetZoom(1.0f);
}

void CViewport::SetZoom(float zoom) {
    m_zoom = zoom;
    m_gridStep = GridStepFromZoom(zoom);
}

float CViewport::Scale() const {
    return static_cast<float>(m_height) / 2.0f * m_zoom / m_viewSize;
}

Matrix4f CViewport::ProjectionMatrix() const {
    const float s = Scale();
    Matrix4f p;
    p(0, 0) = s;
    p(1, 1) = -s;
    p(3, 0) = static_cast<float>(m_left) + static_cast<float>(m_width) / 2.0f;
    p(3, 1) = static_cast<float>(m_top) + static_cast<float>(m_height) / 2.0f;
    return p;
}

float ZoomToShow(Vec3f min, Vec3f max, float viewSize) {
    const Vec3f c = (min + max) * 0.5f;
    float e = std::max({max.x - c.x, max.y - c.y, max.z - c.z});
    // An empty model, or coordinates so large that the extent overflows, fall back to the view
    // size rather than a zoom of 0.
    if (!(e >= 0.001f) || !std::isfinite(e))
        e = viewSize;
    return viewSize / e;
}

void CentreViewportOn(CViewport& viewport, Vec3f centre) {
    for (int a = 0; a < 3; ++a)
        viewport.m_viewMatrix(3, a) = 0.0f;
    const Vec3f t = TransformDirection(viewport.m_viewMatrix, centre);
    for (int a = 0; a < 3; ++a)
        viewport.m_viewMatrix(3, a) = -t[a];
}

VisibleArea VisibleAreaOf(const CViewport& viewport) {
    // The model point at the view centre: view (0, 0, 0) back through the inverse rotation.
    const Vec3f pan{viewport.m_viewMatrix(3, 0), viewport.m_viewMatrix(3, 1),
                    viewport.m_viewMatrix(3, 2)};
    const Vec3f centre = TransformDirection(viewport.m_inverseRotation, -pan);
    VisibleArea area;
    area.ch = centre[HorizontalAxis(viewport.m_kind)];
    area.cv = centre[VerticalAxis(viewport.m_kind)];
    area.hh = viewport.m_zoom != 0.0f ? viewport.m_viewSize / viewport.m_zoom : 0.0f;
    area.hw = viewport.m_height > 0 ? area.hh * static_cast<float>(viewport.m_width) /
                                          static_cast<float>(viewport.m_height)
                                    : area.hh;
    return area;
}

}  // namespace orvane
