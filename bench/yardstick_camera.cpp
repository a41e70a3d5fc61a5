// Matching the yardstick's pinhole camera with the 3D view.
//
// How the camera is matched. The scene camera looks from L to T with the full horizontal
// angle a over a W x H picture, so a point at distance c along the viewing direction and a
// sideways (b up) from it lands f a / c (f b / c) pixels from the picture's centre, with the
// focal length f = (W / 2) / tan(a / 2) pixels (square pixels: the scene's right vector is
// W / H long and its up vector 1).
//
// The view matrix turns the model so that its columns are the camera's right, up and back
// (towards the viewer) directions, and moves T to the view origin: view coordinates are then
// the camera's own, in model units, with the camera at depth D = |L - T|. Its perspective
// term k divides a view point by k (k - z) + 1 = k (k + 1 / k - z); with k + 1 / k = D
// (the smaller root of k^2 - D k + 1 = 0) that is k times the distance D - z in front of the
// camera, so the pixel offset is s x / (k (D - z)), where s is the viewport's scale
// (height / 2) zoom / view size. The zoom is chosen so that s / k = f; then every point lands
// where the camera puts it.
//
// The scene language's axes are left-handed: its pictures show model +X on the left, the
// mirror image of a right-handed view. The 3D view is always a rotation (right-handed), so
// it shows +X on the right; the benchmark ring is symmetric about the plane X = 0, so both
// pictures have the same outline and the same stones in the same places.
//
// Placed objects (the stones) are drawn through their placement times the view matrix, whose
// perspective term is then the view's times the placement's Z scale (1.5 for these stones), so
// they land off by up to tens of pixels until that product keeps the view's term; the counter
// stone_error_px measures it.
//
// The yardstick samples each pixel at its centre and the scan converter at its left edge
// (a pixel is covered from X + 0.9999 truncated): half a pixel, left as it is.
#include "yardstick_camera.h"

#include <cmath>

namespace orvane {
namespace {

constexpr double kPi = 3.141592653589793;

struct Dvec {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

Dvec Minus(Vec3f a, Vec3f b) {
    return {static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y,
            static_cast<double>(a.z) - b.z};
}
double DotOf(Dvec a, Dvec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Dvec CrossOf(Dvec a, Dvec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Dvec Unit(Dvec v) {
    const double length = std::sqrt(DotOf(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// The camera's viewing direction, up and right directions in model space. Right is the scene
// language's own (sky x direction), so it points to model -X for this camera.
struct CameraFrame {
    Dvec forward;
    Dvec up;
    Dvec right;
};

CameraFrame FrameOf(const PinholeCamera& camera) {
    CameraFrame frame;
    frame.forward = Unit(Minus(camera.lookAt, camera.location));
    frame.right = Unit(CrossOf({0.0, 1.0, 0.0}, frame.forward));
    frame.up = Unit(CrossOf(frame.forward, frame.right));
    return frame;
}

double FocalPixels(const PinholeCamera& camera) {
    return camera.width / 2.0 / std::tan(camera.angleDegrees * kPi / 360.0);
}

}  // namespace

PinholeCamera RingYardstickCamera() {
    PinholeCamera camera;
    camera.location = {0.0f, -27.0f, 21.0f};
    camera.lookAt = {0.0f, 0.5f, 0.0f};
    camera.angleDegrees = 50.0;
    camera.width = 1920;
    camera.height = 1080;
    return camera;
}

MatchedView MatchCamera(const PinholeCamera& camera, float viewSize) {
    const CameraFrame frame = FrameOf(camera);
    // Right-handed screen axes: x = up x back (model +X here), y = up, depth = back.
    const Dvec back{-frame.forward.x, -frame.forward.y, -frame.forward.z};
    const Dvec screenX = CrossOf(frame.up, back);
    const Dvec columns[3] = {screenX, frame.up, back};
    MatchedView view;
    for (int c = 0; c < 3; ++c) {
        const double axis[3] = {columns[c].x, columns[c].y, columns[c].z};
        for (int r = 0; r < 3; ++r) {
            view.viewMatrix(r, c) = static_cast<float>(axis[r]);
            view.inverseRotation(c, r) = static_cast<float>(axis[r]);
        }
        const Dvec target{camera.lookAt.x, camera.lookAt.y, camera.lookAt.z};
        view.viewMatrix(3, c) = static_cast<float>(-DotOf(target, columns[c]));
    }
    const Dvec toCamera = Minus(camera.location, camera.lookAt);
    const double distance = std::sqrt(DotOf(toCamera, toCamera));
    const double k = (distance - std::sqrt(distance * distance - 4.0)) / 2.0;
    view.viewMatrix(2, 3) = static_cast<float>(k);
    // s / k = f with s = (height / 2) zoom / view size.
    view.zoom = static_cast<float>(FocalPixels(camera) * k * viewSize / (camera.height / 2.0));
    return view;
}

void ApplyMatchedView(const MatchedView& view, CViewport& viewport) {
    viewport.m_viewMatrix = view.viewMatrix;
    viewport.m_inverseRotation = view.inverseRotation;
    viewport.SetZoom(view.zoom);
}

PicturePoint CameraPicturePoint(const PinholeCamera& camera, Vec3f p) {
    const CameraFrame frame = FrameOf(camera);
    const Dvec d = Minus(p, camera.location);
    const double ahead = DotOf(d, frame.forward);
    const double f = FocalPixels(camera);
    return {camera.width / 2.0 + f * DotOf(d, frame.right) / ahead,
            camera.height / 2.0 - f * DotOf(d, frame.up) / ahead};
}

PicturePoint ViewportPicturePoint(const CViewport& viewport, Vec3f p, const Matrix4f& placement) {
    const Matrix4f toView = PlacedView(placement, viewport.m_viewMatrix);
    const Vec3f pixel = TransformPoint(viewport.ProjectionMatrix(), TransformPoint(toView, p));
    return {static_cast<double>(pixel.x) - viewport.m_left,
            static_cast<double>(pixel.y) - viewport.m_top};
}

}  // namespace orvane
