// Pavé along a curve on a surface: where each stone of a row goes so that neighbours keep the
// typed gap between their girdles and no two stones overlap.
#pragma once

#include <span>
#include <vector>

#include "geometry/vec3f.h"
#include "modelling/stone_placing.h"

namespace orvane {

class CCurve;
class CSurface;

// The most stones one pavé may make; a request for more is refused before anything is made.
inline constexpr int kMaxPaveStones = 1000;
inline constexpr double kDefaultPaveGap = 0.2;
inline constexpr double kMaxPaveGap = 5.0;

struct PaveRequest {
    int count = 0;  // 0: as many as fit
    double minSize = 1.5;
    double maxSize = 1.5;
    double gap = kDefaultPaveGap;
    double depth = 0.0;
    // The side the tables face: the surface normal is turned, for the whole row, to the side of
    // this direction at the first stone (zero: the surface's own orientation).
    Vec3f facing;
};

struct PaveLayout {
    int message = 0;  // 0, or the id of the message that says why nothing can be made
    std::vector<StoneFrame> stones;
    int leftOut = 0;  // stones not placed because they would overlap one already placed
    double size = 0.0;
};

// Lays out the row along curve projected onto surface. Stones are spaced by the distance of
// their girdle centres (sum of the radii plus the gap, to within 1e-4); a stone closer than that
// to a stone of the row or to one of `already` (the design's stones) is left out. Refused
// (message set, no stones) for typed values out of range, a curve that does not lie on the
// surface, or a row of more than kMaxPaveStones.
PaveLayout LayOutPave(const CCurve& curve, const CSurface& surface, const PaveRequest& request,
                      std::span<const StoneFrame> already = {});

// 0 when the typed values of a pavé are fit, otherwise the id of the message.
int CheckPaveValues(const PaveRequest& request);

}  // namespace orvane
