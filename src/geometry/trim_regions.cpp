// Nesting of trimmed-cell polygons into regions, and ear cutting of each region after bridging
// its holes into the outer boundary.
#include "geometry/trim_regions.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// Areas and turns below this are taken as none; cell coordinates run from 0 to 1.
constexpr double kFlat = 1e-14;

// Gives twice the signed area of triangle abc, positive when c lies left of the direction a to b:
// (0, 0), (1, 0), (0, 1) gives 1. It is not divided by any length, so kFlat bounds an area here,
// not a distance or an angle.
double Turn(TrimPoint a, TrimPoint b, TrimPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool OnSegment(TrimPoint p, TrimPoint a, TrimPoint b) {
    if (std::fabs(Turn(a, b, p)) > kFlat)
        return false;
    // A zero turn only puts p on the endless line through a and b; the box limits it to the
    // segment. When a equals b the turn is zero for every p, and the box alone decides.
    return p.x >= std::min(a.x, b.x) - kFlat && p.x <= std::max(a.x, b.x) + kFlat &&
           p.y >= std::min(a.y, b.y) - kFlat && p.y <= std::max(a.y, b.y) + kFlat;
}

// +1 strictly inside, -1 strictly outside, 0 on the boundary.
int Side(TrimPoint p, const TrimPolygon& polygon) {
    bool inside = false;
    // The edge runs from last to k, starting with the closing edge. An empty polygon runs no pass
    // and comes out as outside.
    for (size_t k = 0, last = polygon.size() - 1; k < polygon.size(); last = k++) {
        const TrimPoint a = polygon[k], b = polygon[last];
        if (OnSegment(p, a, b))
            return 0;
        // Counts edges crossed by a ray from p towards larger x. The uneven comparison (> on both
        // ends) counts a vertex shared by two edges consistently and skips level edges, so b.y -
        // a.y is never zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? 1 : -1;
}

// Polygons share border stretches and corners, so most of the vertices decide.
bool Contains(const TrimPolygon& outer, const TrimPolygon& inner) {
    int in = 0, out = 0;
    for (const TrimPoint p : inner) {
        const int side = Side(p, outer);
        in += side > 0;
        out += side < 0;
    }
    // Vertices on outer's boundary vote for neither side, and a tie means not contained. Two
    // identical polygons therefore never contain each other.
    return in > out;
}

TrimPolygon Oriented(TrimPolygon polygon, bool counterClockwise) {
    if ((SignedArea(polygon) > 0) != counterClockwise)
        std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

// Both segments must have the other's ends strictly on opposite sides, so touching at an end or
// overlapping along a line is no crossing. BridgeHoles relies on this: a bridge shares its ends
// with the edges that meet there.
bool ProperlyCross(TrimPoint a, TrimPoint b, TrimPoint c, TrimPoint d) {
    const double t1 = Turn(a, b, c), t2 = Turn(a, b, d), t3 = Turn(c, d, a), t4 = Turn(c, d, b);
    return ((t1 > kFlat && t2 < -kFlat) || (t1 < -kFlat && t2 > kFlat)) &&
           ((t3 > kFlat && t4 < -kFlat) || (t3 < -kFlat && t4 > kFlat));
}

bool CrossesAnyEdge(TrimPoint a, TrimPoint b, const TrimPolygon& polygon) {
    for (size_t k = 0, last = polygon.size() - 1; k < polygon.size(); last = k++) {
        if (ProperlyCross(a, b, polygon[last], polygon[k]))
            return true;
    }
    return false;
}

// The outer boundary with every hole spliced in along a bridge from the hole's rightmost point
// to the nearest boundary point it can see.
TrimPolygon BridgeHoles(TrimPolygon boundary, std::vector<TrimPolygon> holes) {
    auto rightmost = [](const TrimPolygon& h) {
        return static_cast<size_t>(
            std::max_element(h.begin(), h.end(),
                             [](TrimPoint a, TrimPoint b) { return a.x < b.x; }) -
            h.begin());
    };
    // The hole reaching furthest right goes first, so by the time a hole is bridged those to its
    // right are already part of boundary and offer their points as bridge ends.
    std::sort(holes.begin(), holes.end(), [&](const TrimPolygon& a, const TrimPolygon& b) {
        return a[rightmost(a)].x > b[rightmost(b)].x;
    });
    for (size_t h = 0; h < holes.size(); ++h) {
        const TrimPolygon& hole = holes[h];
        const size_t m = rightmost(hole);
        const TrimPoint from = hole[m];
        size_t best = 0;
        double bestDistance = -1;
        bool bestVisible = false;
        for (size_t v = 0; v < boundary.size(); ++v) {
            const TrimPoint to = boundary[v];
            bool visible = !CrossesAnyEdge(from, to, boundary);
            // Starts at h, since the bridge must not cut through its own hole either; earlier
            // holes were already tested as part of boundary.
            for (size_t other = h; visible && other < holes.size(); ++other)
                visible = !CrossesAnyEdge(from, to, holes[other]);
            const double distance = std::hypot(to.x - from.x, to.y - from.y);
            // A visible point beats any hidden one whatever the distance; between equals the
            // nearer wins. If no point is visible, the nearest hidden one is still used, so every
            // hole gets spliced in.
            if ((visible && !bestVisible) ||
                (visible == bestVisible && (bestDistance < 0 || distance < bestDistance))) {
                best = v;
                bestDistance = distance;
                bestVisible = visible;
            }
        }
        TrimPolygon spliced(boundary.begin(), boundary.begin() + static_cast<long>(best) + 1);
        // Runs one step past the hole's size to come back to its point m, and the next insert
        // repeats boundary[best]. The bridge is thus walked both ways: a boundary of 4 points and
        // a hole of 4 give a ring of 10.
        for (size_t k = 0; k <= hole.size(); ++k)
            spliced.push_back(hole[(m + k) % hole.size()]);
        spliced.insert(spliced.end(), boundary.begin() + static_cast<long>(best), boundary.end());
        boundary = std::move(spliced);
    }
    return boundary;
}

// Needs a, b, c counter-clockwise, which IsEar has checked before it calls. Points on the
// triangle's border count as inside.
bool InsideOrOnTriangle(TrimPoint p, TrimPoint a, TrimPoint b, TrimPoint c) {
    return Turn(a, b, p) >= -kFlat && Turn(b, c, p) >= -kFlat && Turn(c, a, p) >= -kFlat;
}

// The numbers at and k are positions in left, which holds the ring indices not yet cut off;
// neighbours are taken there, not in ring.
bool IsEar(const TrimPolygon& ring, const std::vector<size_t>& left, size_t at) {
    const size_t n = left.size();
    const TrimPoint a = ring[left[(at + n - 1) % n]], b = ring[left[at]],
                    c = ring[left[(at + 1) % n]];
    if (Turn(a, b, c) <= kFlat)
        return false;
    for (size_t k = 0; k < n; ++k) {
        const TrimPoint p = ring[left[k]];
        // Compares by value, not by index, because bridging puts some points in the ring twice. A
        // copy of a corner would otherwise lie on the triangle and block the ear.
        if (p == a || p == b || p == c)
            continue;
        if (InsideOrOnTriangle(p, a, b, c))
            return false;
    }
    return true;
}

bool SamePoint(TrimPoint a, TrimPoint b) {
    return std::fabs(a.x - b.x) <= kFlat && std::fabs(a.y - b.y) <= kFlat;
}

// A boundary that touches itself (two lobes meeting at a corner, a loop touching the border
// from inside) split at every repeated point into loops that do not, so each can be nested
// and cut into ears on its own.
std::vector<TrimPolygon> SplitAtPinches(const TrimPolygon& polygon) {
    // Works through a list of pending loops until none repeats a point. A B C A D E becomes A B C
    // and A D E. Both parts are shorter than the loop they came from, so the splitting ends.
    std::vector<TrimPolygon> pending{polygon}, loops;
    while (!pending.empty()) {
        TrimPolygon p = std::move(pending.back());
        pending.pop_back();
        size_t first = p.size(), second = p.size();
        for (size_t i = 0; i < p.size() && first == p.size(); ++i) {
            for (size_t j = i + 1; j < p.size(); ++j) {
                if (SamePoint(p[i], p[j])) {
                    first = i;
                    second = j;
                    break;
                }
            }
        }
        if (first == p.size()) {
            loops.push_back(std::move(p));
            continue;
        }
        TrimPolygon inner(p.begin() + static_cast<long>(first),
                          p.begin() + static_cast<long>(second));
        TrimPolygon outer(p.begin() + static_cast<long>(second), p.end());
        // The outer part wraps round through the start of p, which keeps its points in their order
        // of travel.
        outer.insert(outer.end(), p.begin(), p.begin() + static_cast<long>(first));
        pending.push_back(std::move(inner));
        pending.push_back(std::move(outer));
    }
    return loops;
}

}  // namespace

bool IsWholeSquare(const std::vector<TrimPolygon>& polygons) {
    // The area is signed, so a clockwise square, with area -1, does not pass. Additional points
    // along the border change nothing.
    return polygons.size() == 1 && std::fabs(SignedArea(polygons[0]) - 1) < 1e-12;
}

bool CoversPoint(const std::vector<TrimPolygon>& polygons, TrimPoint p) {
    bool covered = false;
    for (const TrimPolygon& polygon : polygons) {
        // Each polygon strictly around p flips the answer: inside a kept polygon and also inside
        // its hole gives two flips, so not covered.
        if (!polygon.empty() && Side(p, polygon) > 0)
            covered = !covered;
    }
    return covered;
}

std::vector<TrimRegion> TrimRegions(const std::vector<TrimPolygon>& polygons) {
    std::vector<TrimPolygon> loops;
    for (const TrimPolygon& p : polygons) {
        for (TrimPolygon& loop : SplitAtPinches(p))
            loops.push_back(std::move(loop));
    }
    // Holds pointers into loops, so loops must not grow or change from here on.
    std::vector<const TrimPolygon*> kept;
    for (const TrimPolygon& p : loops) {
        if (p.size() >= 3 && std::fabs(SignedArea(p)) > kFlat)
            kept.push_back(&p);
    }
    // Depth is the number of other polygons around one. For a square A with B inside it and C
    // inside B the depths are 0, 1 and 2: A and C become outer boundaries, and B a hole of A.
    std::vector<int> depth(kept.size(), 0), parent(kept.size(), -1);
    for (size_t k = 0; k < kept.size(); ++k) {
        for (size_t m = 0; m < kept.size(); ++m) {
            if (m != k && Contains(*kept[m], *kept[k]))
                ++depth[k];
        }
    }
    // The parent is the containing polygon one level up.
    for (size_t k = 0; k < kept.size(); ++k) {
        for (size_t m = 0; m < kept.size() && depth[k] > 0; ++m) {
            if (m != k && depth[m] == depth[k] - 1 && Contains(*kept[m], *kept[k]))
                parent[k] = static_cast<int>(m);
        }
    }
    std::vector<TrimRegion> regions;
    std::vector<int> regionOf(kept.size(), -1);
    for (size_t k = 0; k < kept.size(); ++k) {
        if (depth[k] % 2 == 0) {
            regionOf[k] = static_cast<int>(regions.size());
            regions.push_back({Oriented(*kept[k], true), {}});
        }
    }
    // A second pass, because a hole may come before its parent in kept, and regionOf is complete
    // only once every outer boundary has its region.
    for (size_t k = 0; k < kept.size(); ++k) {
        if (depth[k] % 2 == 1 && parent[k] >= 0 && regionOf[static_cast<size_t>(parent[k])] >= 0)
            regions[static_cast<size_t>(regionOf[static_cast<size_t>(parent[k])])].holes.push_back(
                Oriented(*kept[k], false));
    }
    return regions;
}

std::vector<TrimTriangle> RegionTriangles(const TrimRegion& region) {
    const TrimPolygon ring = BridgeHoles(region.outer, region.holes);
    std::vector<size_t> left(ring.size());
    for (size_t k = 0; k < left.size(); ++k)
        left[k] = k;
    std::vector<TrimTriangle> triangles;
    size_t at = 0;
    while (left.size() > 3) {
        const size_t n = left.size();
        // The value n stands for no ear found, as valid positions end at n - 1.
        size_t ear = n;
        for (size_t tried = 0; tried < n && ear == n; ++tried) {
            if (IsEar(ring, left, (at + tried) % n))
                ear = (at + tried) % n;
        }
        if (ear == n) {
            // No ear: drop a vertex that turns by nothing, else a damaged boundary is fanned.
            for (size_t k = 0; k < n && ear == n; ++k) {
                const TrimPoint a = ring[left[(k + n - 1) % n]], b = ring[left[k]],
                                c = ring[left[(k + 1) % n]];
                // Such a vertex spans no area, so it goes without a triangle. Its removal gives
                // its neighbours new corners, and the search for an ear starts again.
                if (std::fabs(Turn(a, b, c)) <= kFlat)
                    ear = k;
            }
            if (ear == n) {
                for (size_t k = 1; k + 1 < n; ++k)
                    triangles.push_back({ring[left[0]], ring[left[k]], ring[left[k + 1]]});
                return triangles;
            }
            left.erase(left.begin() + static_cast<long>(ear));
            at = ear % left.size();
            continue;
        }
        // Must come before the erase, which shifts the positions of the ear's neighbours.
        triangles.push_back(
            {ring[left[(ear + n - 1) % n]], ring[left[ear]], ring[left[(ear + 1) % n]]});
        left.erase(left.begin() + static_cast<long>(ear));
        // This position now holds the vertex after the ear; the remainder wraps to 0 when the ear
        // was the last one.
        at = ear % left.size();
    }
    if (left.size() == 3 && Turn(ring[left[0]], ring[left[1]], ring[left[2]]) > kFlat)
        triangles.push_back({ring[left[0]], ring[left[1]], ring[left[2]]});
    return triangles;
}

Vec3f PlaceOnCell(const CellCorners& corners, TrimPoint p) {
    const auto& [a, b, d, e] = corners;
    const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
    // Weights the edges from a: (0.75, 0.25) gives a + 0.5 (b - a) + 0.25 (d - a). For x equal to
    // y both formulas reduce to a + (d - a) * x, so the two triangles meet without a gap.
    if (x >= y)
        return a + (b - a) * (x - y) + (d - a) * y;
    return a + (d - a) * x + (e - a) * (y - x);
}

std::vector<Vec3f> PlaceOutlineOnCell(const CellCorners& corners, const TrimPolygon& polygon) {
    std::vector<Vec3f> outline;
    for (size_t k = 0; k < polygon.size(); ++k) {
        const TrimPoint p = polygon[k], q = polygon[(k + 1) % polygon.size()];
        outline.push_back(PlaceOnCell(corners, p));
        const double sp = p.x - p.y, sq = q.x - q.y;
        // The sign of x - y tells the side of the diagonal. An end exactly on it gives zero and
        // adds no point, as that end is already in the outline.
        if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
            // Opposite signs keep the divisor from being zero. From (0.8, 0.2) to (0.2, 0.6), sp
            // is 0.6 and sq is -0.4, so f is 0.6 and the added point is (0.44, 0.44).
            const double f = sp / (sp - sq);
            outline.push_back(PlaceOnCell(corners, {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)}));
        }
    }
    return outline;
}

}  // namespace orvane
