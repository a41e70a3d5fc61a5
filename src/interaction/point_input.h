// Point input shared by the modes that place points: the plane a pixel is read on, the pixel
// turned into a model point, snapping and the coordinates in the prompt line.
#pragma once

#include <string>

#include "geometry/vec3f.h"

namespace orvane {

class CDrawDevice;
class CViewport;

// The plane and snapping step chosen by the last BeginPointInput.
struct PointInputState {
    int planeAxis = 2;  // the world axis held fixed
    int inPlaneAxes[2] = {0, 1};
    double step = 0.0;  // 0: no snapping
};

// The world axis a pixel is read along: the viewport's depth axis, unless it lies in the
// screen plane (|view matrix (c, 2)| < 0.001, a turned 3D view); then the one of the two other
// axes with the larger |element| in column 2, (c + 2) mod 3 on a tie.
int PlaneAxis(const CViewport& viewport);

// Replaces the two coordinates of point other than axis by those of the model point on the
// plane {coordinate axis = point[axis]} that the device's combined matrix projects to pixel
// (x, y). When that plane is seen edge-on the point is left as it is.
void ViewportToWorld(CDrawDevice& device, int axis, int x, int y, Vec3f& point);

// Chooses the plane axis of viewport, sets the snapping step to its grid step x the snap
// factor and shows the coordinates of point.
void BeginPointInput(const CViewport& viewport, double snapFactor, Vec3f point);
// BeginPointInput for a viewport of the program's views, with their snap factor.
void BeginPointInput(const CViewport& viewport, Vec3f point);
// The pixel on the chosen plane through point (device prepared for the viewport), both
// in-plane coordinates snapped, then shown.
void PointFromPixel(CDrawDevice& device, int x, int y, Vec3f& point);
// PointFromPixel on the program's views' device.
void PointFromPixel(int x, int y, Vec3f& point);

// floor(v / step + 0.5) x step; v itself when the step is 0.
float SnapValue(float v);
Vec3f SnapPoint(Vec3f p);

// "    X %8.7g    Y %8.7g    Z %8.7g"
std::string CoordinatesText(Vec3f p);
// Shows CoordinatesText in the prompt line.
void ShowCoordinates(Vec3f p);

// The program's point input state.
PointInputState& PointInput();

}  // namespace orvane
