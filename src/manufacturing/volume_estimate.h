// EstimateVolume: the volume the model's solids enclose, sampled on a cubic grid by the
// crossings of the geometry-only scan, and the checks on the grid it needs.
#pragma once

#include "geometry/matrix4f.h"
#include "manufacturing/solid_extents.h"

namespace orvane {

class CGemLibrary;
class CModelObject;
class CProgress;

// The values Volume / Mass keeps for the run of the program (dialog 175).
struct VolumeSettings {
    float resolution = 0.05f;  // grid step in model units
    float density = 1.0f;      // mass per cubed model unit
};

// The grid is refused beyond this many columns, lines or depth steps: the engine marks a line
// without spans with column 9999, so columns must stay below it. At that size an estimate
// scans 81 million samples, a few seconds for a ring, and holds one line at a time.
inline constexpr int kMaxVolumeGridSide = 9000;
// Fewer samples than this across the smallest extent make the estimate rough.
inline constexpr double kRoughVolumeSamples = 20.0;

enum class VolumeStatus {
    Done,
    Cancelled,      // the progress token asked to stop; no volume
    NoSolid,        // nothing encloses a volume
    BadResolution,  // the resolution is not a number above 0
    TooFine,        // the grid would exceed kMaxVolumeGridSide
};

// The grid of one estimate over box at resolution r.
struct VolumeGrid {
    VolumeStatus status = VolumeStatus::Done;
    int columns = 0;  // ceil(|maxX - minX| / r): samples along X
    int lines = 0;    // ceil(|maxY - minY| / r): scan lines along Y
    int layers = 0;   // ceil(|maxZ - minZ| / r): depth steps along Z
    // Samples across the box's smallest extent, and the coarsest resolution that gives it
    // kRoughVolumeSamples of them.
    double samplesAcrossSmallest = 0.0;
    double roughLimit = 0.0;
    // With TooFine: the finest resolution the limit allows for this box.
    double finestAllowed = 0.0;
};

struct VolumeEstimate {
    VolumeStatus status = VolumeStatus::Done;
    double volume = 0.0;  // cubed model units; 0 unless Done
    VolumeGrid grid;
    // The allowance keeps a float resolution such as 0.05 on an extent of 1 from counting as
    // fewer than 20 samples.
    bool Rough() const { return grid.samplesAcrossSmallest < kRoughVolumeSamples - 0.001; }
};

// Rows (1/r, 0, 0, 0), (0, 1/r, 0, 0), (0, 0, 1/r, 0), (-minX/r, -minY/r, -minZ/r, 1): screen
// x, screen y and depth become the grid coordinates along X, Y and Z.
Matrix4f VolumeGridView(Vec3f min, float r);

// The grid over box at r, or why there is none (BadResolution, NoSolid for an empty box,
// TooFine).
VolumeGrid PlanVolumeGrid(const SolidBox& box, float r);

// Sums, line by line, entry depth minus exit depth over every pixel of the scene of the solids
// from first on, reporting (j + 1) / lines to progress after each line j; volume = sum x r^3.
// Done needs a volume above 0 (NoSolid otherwise).
VolumeEstimate EstimateVolume(const CModelObject* first, const CGemLibrary& gems, float r,
                              CProgress& progress);

}  // namespace orvane
