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

// The quarter turn of Flip 90 in a view: column 1 (Up, Down) or 0 (Left, Right) picks the
// screen axis turned about; sign is the command's (Up -1, Down +1, Left +1, Right -1).
Matrix4f Flip90Matrix(const Matrix4f& view, int column, int sign);

}  // namespace orvane
