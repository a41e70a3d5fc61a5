// SolidExtents: the box of the model's solids, shared by the outputs that sample them on a
// grid (volume and mass, slicing).
#pragma once

#include "geometry/vec3f.h"

namespace orvane {

class CModelObject;

struct SolidBox {
    Vec3f min{1e10f, 1e10f, 1e10f};
    Vec3f max{-1e10f, -1e10f, -1e10f};
    // False when no object added anything (min stays above max).
    bool Valid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
};

// Whether object takes part in the solid outputs: shown or picked, and not a curve, a T-line
// or a light (those bound nothing).
bool IsSolidCandidate(const CModelObject& object);

// The extents (those of Zoom All) of every candidate from first on, following m_next.
SolidBox SolidExtents(const CModelObject* first);
// The extents of one object, whatever its state.
SolidBox ObjectBox(const CModelObject& object);

}  // namespace orvane
