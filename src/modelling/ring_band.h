// Recognising a ring band in a design and measuring its inner diameter, for the size a report
// gives it.
#pragma once

#include <optional>

#include "model/surface.h"

namespace orvane {

struct RingBandMeasure {
    double innerDiameter = 0;  // twice the smallest distance of the band from its axis
    Vec3f axis;                // unit direction of the axis
    Vec3f centre;              // a point of the axis
};

// The band's measure when surface is a band: U closed, and every column of its display grid
// (the points one V parameter gives all round) a ring about one common axis, each point within
// 1% of its ring's mean radius of it, and the hole at least 0.3 of the outer radius. Nothing for
// any other surface, a damaged net or one without a grid.
std::optional<RingBandMeasure> MeasureRingBand(const CSurface& surface);

}  // namespace orvane
