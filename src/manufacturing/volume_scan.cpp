// Crossing sums of a band of grid lines through the scan scene.
#include "manufacturing/volume_scan.h"

#include <algorithm>

#include "solids/scan_scene.h"

namespace orvane {

// Sums interval thickness over a rectangle of pixels by building a scan scene for just that
// rectangle and stepping through it line by line. The scene narrows each line to the columns worth
// visiting. Control passes to afterLine after each line, blank ones included, and its answer can
// end the loop.
CrossingBand SumCrossingBand(const CModelObject* first, const CGemLibrary& gems,
                             const Matrix4f& view, int columns, int y0, int y1,
                             const std::function<bool(int)>& afterLine) {
    CrossingBand band;
    if (columns <= 0 || y1 <= y0)
        return band;
    ScanContext context;
    context.objects = first;
    context.gems = &gems;
    context.view = view;
    context.projection = Identity();
    // The bounds are inclusive: 100 columns and lines [0, 10) give {0, 99, 0, 9}.
    context.rect = ClipRect{0, columns - 1, y0, y1 - 1};
    context.pass = PassKind::Geometry;
    CScanScene scene(context);
    for (int y = y0; y < y1; ++y) {
        if (!scene.Empty() && scene.BeginLine(y)) {
            const int last = std::min(scene.LastColumn(), columns - 1);
            for (int x = std::max(scene.FirstColumn(), 0); x <= last; ++x) {
                for (const ScanInterval& interval : scene.IntervalsAt(x))
                    band.sum += static_cast<double>(interval.entry.depth) - interval.exit.depth;
            }
        }
        // Line y is already in the sum when the band stops.
        if (afterLine && !afterLine(y)) {
            band.stopped = true;
            break;
        }
    }
    return band;
}

}  // namespace orvane
