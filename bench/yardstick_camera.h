// The render yardstick's camera (ring.pov) and the Orvane 3D view that shows the same picture.
#pragma once

#include "display/viewport.h"
#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

// A pinhole camera as the scene file gives it: location, look_at, the full horizontal angle in
// degrees, sky +Y (the scene language's default) and the picture size in pixels.
struct PinholeCamera {
    Vec3f location;
    Vec3f lookAt;
    double angleDegrees = 0.0;
    int width = 0;
    int height = 0;
};

// The camera of ring.pov and ring_raytraced.pov at the benchmark's picture size.
PinholeCamera RingYardstickCamera();

// The 3D view's settings that reproduce a camera: view matrix (with its perspective term),
// inverse rotation and zoom, for a viewport of the camera's height and the given view size.
struct MatchedView {
    Matrix4f viewMatrix;
    Matrix4f inverseRotation;
    float zoom = 1.0f;
};
MatchedView MatchCamera(const PinholeCamera& camera, float viewSize);

// Puts a matched view into a viewport.
void ApplyMatchedView(const MatchedView& view, CViewport& viewport);

// Where the camera itself shows a model point, as (x, y) from the picture's top-left corner,
// y downwards, straight from the pinhole model (no Orvane code involved).
struct PicturePoint {
    double x = 0.0;
    double y = 0.0;
};
PicturePoint CameraPicturePoint(const PinholeCamera& camera, Vec3f p);

// Where a viewport shows a point of an object placed by placement (the identity for surfaces),
// relative to the viewport's top-left corner, through the transforms the scan-line renderer
// applies: TransformPoint by PlacedView(placement, view matrix), then by the projection.
PicturePoint ViewportPicturePoint(const CViewport& viewport, Vec3f p,
                                  const Matrix4f& placement = Identity());

}  // namespace orvane
