// The six free-form deformations: the amount a drag gives, the map of a point and the map of a
// frame. All are centred on the world origin and the world axes.
#pragma once

#include <string>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

enum class DeformKind { Bend, Taper, Skew, Twist, SkTwist, Whirl };

// axisA is displaced, axisB's coordinate drives the displacement, axisN is the third axis;
// sense is +1 or -1, the handedness of (axisA, axisB) about axisN.
struct DeformAxes {
    int axisA = 1;
    int axisB = 0;
    int axisN = 2;
    int sense = 1;
};

// The amount of a drag of d world units along axisA in a view of the given zoom, pressed at
// originA, originB; viewDepthN is the view matrix element (axisN, 2) (Twist reads its sign).
double AmountFromDrag(DeformKind kind, const DeformAxes& axes, double d, double zoom,
                      double originA, double originB, double viewDepthN);

// The image of p under the deformation of amount k (k != 0).
Vec3f DeformPoint(DeformKind kind, const DeformAxes& axes, double k, Vec3f p);

// The image of a frame src under the deformation of amount k (k != 0): Bend, Twist and Whirl
// turn it with the material around its origin, the others only move its origin.
Matrix4f DeformFrame(DeformKind kind, const DeformAxes& axes, double k, const Matrix4f& src);

// The string id of the deformation's name in the status line ("Bending" ...).
int DeformNameId(DeformKind kind);

// "%s...   %8.7g" with the name and the amount.
std::string DeformStatusText(DeformKind kind, double amount);

}  // namespace orvane
