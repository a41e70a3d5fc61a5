// The object coordinate system of planar DXF entities (circles, arcs, 2D polylines): the
// extrusion direction and the arbitrary axis rule that fixes the plane's x and y axes.
#pragma once

#include "geometry/vec3f.h"

namespace orvane {

class CDxfOcs {
public:
    // The system whose z axis is extrusion; a zero or tiny extrusion gives the world system.
    explicit CDxfOcs(Vec3f extrusion);

    // The world point of OCS coordinates (x, y, z), in double until the caller rounds it.
    void ToWorld(double x, double y, double z, double world[3]) const;
    bool IsWorld() const { return m_world; }

private:
    double m_ax[3] = {1, 0, 0};
    double m_ay[3] = {0, 1, 0};
    double m_az[3] = {0, 0, 1};
    bool m_world = true;
};

}  // namespace orvane
