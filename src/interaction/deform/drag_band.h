// The rubber band of the transform tools: a marker at the press point and a line along the drag.
#pragma once

#include "geometry/vec3f.h"

namespace orvane {

class CDrawDevice;

// Draws in the device's current viewport, in the feedback raster mode, a cross of the grid
// step's size at origin in the plane perpendicular to planeAxis and the line to origin + drag.
void DrawDragBand(CDrawDevice& device, Vec3f origin, Vec3f drag, float gridStep, int planeAxis,
                  bool erase = false);

}  // namespace orvane
