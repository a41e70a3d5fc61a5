// The arithmetic of the transform tools: the axis-locked drag and the Flip 90 matrix.
#pragma once

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

// A drag locked to the dominant world axis once it is longer than the threshold (the view's
// grid step when the drag began); the axis holds until the next Begin.
struct AxisLockDrag {
    int axis = -1;  // -1 while none is chosen
    float threshold = 0.0f;
    Vec3f start;

    void Begin(Vec3f startPoint, float gridStep);
    // The drag from start to point with every component but the locked (or candidate) one
    // zeroed.
    Vec3f Locked(Vec3f point);
};

// Radians per degree of the XForm Roll and Flip drags (a rounded value, not pi / 180).
inline constexpr double kXformRadiansPerDegree = 0.017451666666666667;
// Degrees turned per grid step dragged.
inline constexpr double kXformDegreesPerGridStep = 2.5;
// Size does nothing when the start lies closer than this to the origin along the locked axis.
inline constexpr float kSizeMinimumStart = 0.1f;

// The Size factor |(z + d) / z| of a drag d from start coordinate z; 1 when |z| < 0.1.
double SizeFactor(float z, float d);

// The Roll angle in degrees of a locked drag d along lockAxis started at start, turning about
// planeAxis: a grid step turns 2.5 degrees, signed so that the model follows the pointer.
double RollDegrees(int lockAxis, int planeAxis, Vec3f start, float d, float gridStep);

// The Flip angle in degrees about world axis `about` of a drag d along alongAxis, the plane
// axis planeAxis pointing to the viewer when towardsViewer > 0: the near side follows the pointer.
double FlipDegrees(int about, int alongAxis, int planeAxis, float towardsViewer, float d,
                   float gridStep);

// The quarter turn of Flip 90 in a view: column 1 (Up, Down) or 0 (Left, Right) picks the
// screen axis turned about; sign is the command's (Up -1, Down +1, Left +1, Right -1).
Matrix4f Flip90Matrix(const Matrix4f& view, int column, int sign);

}  // namespace orvane
