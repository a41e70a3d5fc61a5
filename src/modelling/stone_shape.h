// The measures of a gem of the library that placing and seating a stone need: its girdle
// outline, how wide it is across, and how far its crown and pavilion reach from the girdle.
#pragma once

#include <optional>
#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

class CModelObject;

// In the gem's own units, table towards +Z. The outline is the convex hull of the gem seen
// from above, counter-clockwise round the girdle centre, relative to it and with z 0.
struct GemShape {
    Vec3f girdleCentre;
    float across = 0.0f;         // the larger girdle extent (X or Y)
    float crownHeight = 0.0f;    // table above the girdle centre
    float pavilionDepth = 0.0f;  // culet below the girdle centre
    float girdleHalf = 0.0f;     // half the girdle band's height
    std::vector<Vec3f> outline;
};

// The measures of a gem that is a polygon mesh with points of some width; nothing for any
// other object (or none).
std::optional<GemShape> MeasureGem(const CModelObject* gem);

// How far the outline reaches from the girdle centre in the direction (cos a, sin a).
float OutlineReach(const GemShape& shape, double angle);

}  // namespace orvane
