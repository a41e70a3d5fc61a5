// The volume estimate: the grid, its limits and the line loop over the crossing sums.
#include "manufacturing/volume_estimate.h"

#include <algorithm>
#include <cmath>

#include "manufacturing/volume_scan.h"
#include "shell/progress.h"

namespace orvane {

Matrix4f VolumeGridView(Vec3f min, float r) {
    Matrix4f view;
    const float k = 1.0f / r;
    view(0, 0) = k;
    view(1, 1) = k;
    view(2, 2) = k;
    view(3, 0) = -min.x / r;
    view(3, 1) = -min.y / r;
    view(3, 2) = -min.z / r;
    return view;
}

VolumeGrid PlanVolumeGrid(const SolidBox& box, float r) {
    VolumeGrid grid;
    if (!std::isfinite(r) || r <= 0.0f) {
        grid.status = VolumeStatus::BadResolution;
        return grid;
    }
    if (!box.Valid()) {
        grid.status = VolumeStatus::NoSolid;
        return grid;
    }
    double extent[3];
    double counts[3];
    for (int a = 0; a < 3; ++a) {
        extent[a] = std::fabs(static_cast<double>(box.max[a]) - box.min[a]);
        // A thousandth of a step of rounding in the float extents must not add a line: the
        // scan covers a line that a solid's far side lands on, so an extra line would count a
        // whole row of samples twice over (a cube of side 10 off the origin gave 1005).
        counts[a] = std::max(0.0, std::ceil(extent[a] / r - 0.001));
    }
    const double smallest = std::min({extent[0], extent[1], extent[2]});
    grid.samplesAcrossSmallest = smallest / r;
    grid.roughLimit = smallest / kRoughVolumeSamples;
    const double side = std::max({counts[0], counts[1], counts[2]});
    if (!(side <= kMaxVolumeGridSide)) {
        grid.status = VolumeStatus::TooFine;
        grid.columns = static_cast<int>(std::min(counts[0], 2.0e9));
        grid.lines = static_cast<int>(std::min(counts[1], 2.0e9));
        // A little above the limit, so that the value shown with "%g" is itself allowed.
        grid.finestAllowed =
            1.0001 * std::max({extent[0], extent[1], extent[2]}) / kMaxVolumeGridSide;
        return grid;
    }
    grid.columns = static_cast<int>(counts[0]);
    grid.lines = static_cast<int>(counts[1]);
    grid.layers = static_cast<int>(counts[2]);
    return grid;
}

VolumeEstimate EstimateVolume(const CModelObject* first, const CGemLibrary& gems, float r,
                              CProgress& progress) {
    VolumeEstimate estimate;
    const SolidBox box = SolidExtents(first);
    estimate.grid = PlanVolumeGrid(box, r);
    estimate.status = estimate.grid.status;
    if (estimate.status != VolumeStatus::Done)
        return estimate;
    const int lines = estimate.grid.lines;
    // One band over every line today; the loop is already a band so the lines can be split.
    const CrossingBand band = SumCrossingBand(
        first, gems, VolumeGridView(box.min, r), estimate.grid.columns, 0, lines, [&](int y) {
            return progress.Report(static_cast<double>(y + 1) / lines) || y + 1 == lines;
        });
    if (band.stopped) {
        estimate.status = VolumeStatus::Cancelled;
        return estimate;
    }
    const double step = r;
    estimate.volume = band.sum * step * step * step;
    if (!(estimate.volume > 0.0)) {
        estimate.status = VolumeStatus::NoSolid;
        estimate.volume = 0.0;
    }
    return estimate;
}

}  // namespace orvane
