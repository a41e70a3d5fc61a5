// CViewport: one view of the model (front, right, top or 3D): its view matrix, rectangle,
// zoom and grid step.
#pragma once

#include <cstdint>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

enum ViewKind : int { kFrontView = 0, kRightView = 1, kTopView = 2, k3DView = 3 };

inline constexpr float kViewSize = 25.0f;
inline constexpr float kHalfViewSize = 12.5f;  // the view size in the Front-and-Top layout

class CViewport {
public:
    // Model coordinates to view coordinates; the translation row is the pan offset.
    Matrix4f m_viewMatrix;
    std::int32_t m_left = 0;
    std::int32_t m_top = 0;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    float m_viewSize = kViewSize;
    float m_zoom = 1.0f;
    float m_gridStep = 0.5f;
    std::int32_t m_depthAxis = 1;
    std::int32_t m_redraw = 1;
    // The transpose of the rotation part of the view matrix, without translation.
    Matrix4f m_inverseRotation;
    int m_kind = kFrontView;

    // Reset: the kind's view matrix and inverse rotation, depth axis, zoom 1 and its grid step.
    void Reset();
    // Changes the zoom and recomputes the grid step.
    void SetZoom(float zoom);
    // The pixel of view point (x, y): (cx + s x, cy - s y) with s = (height / 2) zoom / size.
    Matrix4f ProjectionMatrix() const;
    float Scale() const;
    // True when pixel (x, y) lies inside the rectangle.
    bool Contains(int x, int y) const {
        return x >= m_left && x < m_left + m_width && y >= m_top && y < m_top + m_height;
    }
};

// The view matrix of a kind after reset.
Matrix4f ResetViewMatrix(int kind);
// The round model distance of the grid step for zoom (0 for zoom 0; 0.001 .. 10).
float GridStepFromZoom(float zoom);
// The view's horizontal and vertical model axes: X, Z (front, 3D), Y, Z (right), X, Y (top).
int HorizontalAxis(int kind);
int VerticalAxis(int kind);

// Zoom All's zoom for a model whose extents are min .. max (the view size when they are empty
// or not finite), and its pan that puts centre in the middle of viewport.
float ZoomToShow(Vec3f min, Vec3f max, float viewSize);
void CentreViewportOn(CViewport& viewport, Vec3f centre);

// The visible area of an orthographic view in model coordinates: centre (ch, cv) on its
// horizontal and vertical axes, half extents hw and hh.
struct VisibleArea {
    float ch = 0.0f;
    float cv = 0.0f;
    float hw = 0.0f;
    float hh = 0.0f;
};
VisibleArea VisibleAreaOf(const CViewport& viewport);

}  // namespace orvane
