// BuildDesignReport: what a jeweller prices a design by: the metal's volume, the volume of each
// solid object, and each jewel's size and volume.
#pragma once

#include <string>
#include <vector>

#include "geometry/vec3f.h"
#include "manufacturing/volume_estimate.h"

namespace orvane {

class CGemLibrary;
class CModelObject;
class CProgress;

struct SolidReport {
    int index = 0;  // 1-based place in the object list
    int type = 0;   // the object's type tag
    std::string material;
    VolumeEstimate estimate;  // of this object alone
};

struct JewelReport {
    int index = 0;
    int gemIndex = 0;
    std::string material;
    Vec3f size;           // extents along X, Y and Z in model units
    double volume = 0.0;  // of its gem under its placement; 0 when the gem is missing
    bool gemFound = false;
};

struct DesignReport {
    // Every solid but the jewels, counted once where they touch or overlap: the metal.
    VolumeEstimate metal;
    std::vector<SolidReport> solids;
    std::vector<JewelReport> jewels;
    bool cancelled = false;
};

// Walks the objects from first on that take part in the solid outputs (shown or picked, not a
// curve, a T-line or a light): solids are estimated at resolution r, jewels measured exactly on
// their gem from gems. A cancel through progress stops it (cancelled).
DesignReport BuildDesignReport(const CModelObject* first, const CGemLibrary& gems, float r,
                               CProgress& progress);

}  // namespace orvane
