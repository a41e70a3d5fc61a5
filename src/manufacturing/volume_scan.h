// The one place the volume estimate meets the scan-line engine: the crossing sums of a band of
// grid lines.
#pragma once

#include <functional>

#include "geometry/matrix4f.h"

namespace orvane {

class CGemLibrary;
class CModelObject;

struct CrossingBand {
    double sum = 0.0;      // entry depth minus exit depth over every interval of every pixel
    bool stopped = false;  // afterLine asked to stop
};

// Scans, in the geometry-only pass, the scene of the objects from first on (following m_next;
// those shown or picked; jewels from gems) seen through view with no further projection, over the
// pixels [0, columns) of the lines [y0, y1), and sums the thickness of every interval of every
// pixel. afterLine(y) runs after each line y; returning false stops the band there. A band is built
// over its own rectangle, so bands can be summed one after another in any split of the lines.
CrossingBand SumCrossingBand(const CModelObject* first, const CGemLibrary& gems,
                             const Matrix4f& view, int columns, int y0, int y1,
                             const std::function<bool(int)>& afterLine);

}  // namespace orvane
