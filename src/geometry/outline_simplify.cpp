// Outline simplification by a narrowing cone of directions, and corner restoration.
#include "geometry/outline_simplify.h"

#include <cmath>
#include <cstddef>

namespace orvane {
namespace {

// Both entry points edit a ring in place and wrap indices round its size, so the joint from last
// point to first counts as an edge. Simplification first removes near-equal neighbours, since a
// zero step has no direction to build a cone on, then gathers the kept points in a new vector.
// Corner restoration erases from the ring as it walks, so later corners are judged against points
// already moved.
struct Dir {
    double x = 0.0;
    double y = 0.0;
};

Dir Between(const OutlinePoint& from, const OutlinePoint& to) {
    return {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y};
}

double Cross(Dir a, Dir b) {
    return a.x * b.y - a.y * b.x;
}

// The two bounding directions of the cone of tolerance d round direction u.
void ConeOf(Dir u, double d, Dir& left, Dir& right) {
    // For u = (10, 0) and d = 0.01, f is 0.001 and the bounds are (10, -0.01) and (10, 0.01), so
    // farther points give narrower cones.
    const double f = d / std::hypot(u.x, u.y);
    left = {u.x + f * u.y, u.y - f * u.x};
    right = {u.x - f * u.y, u.y + f * u.x};
}

void DropRepeatedPoints(SliceOutline& outline) {
    auto& p = outline.points;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const OutlinePoint& after = p[(i + 1) % p.size()];
        const bool same =
            std::fabs(p[i].x - after.x) < 0.00001f && std::fabs(p[i].y - after.y) < 0.00001f;
        // The last point of a near-equal run survives; if all points are near-equal, the final one
        // is kept so the ring does not become empty.
        if (!same || (kept == 0 && i + 1 == p.size()))
            p[kept++] = p[i];
    }
    p.resize(kept);
}

}  // namespace

void SimplifyOutline(SliceOutline& outline, float tolerance) {
    DropRepeatedPoints(outline);
    const auto& in = outline.points;
    const std::size_t n = in.size();
    if (n < 3)
        return;
    std::vector<OutlinePoint> out{in[0]};
    std::size_t anchor = 0;
    while (anchor + 1 < n) {
        Dir left;
        Dir right;
        ConeOf(Between(in[anchor], in[anchor + 1]), tolerance, left, right);
        std::size_t last = anchor + 1;  // the furthest point the run from anchor can reach
        for (std::size_t c = anchor + 2; c <= n; ++c) {
            Dir l2;
            Dir r2;
            ConeOf(Between(in[anchor], in[c % n]), tolerance, l2, r2);
            if (Cross(left, l2) > 0.0)
                left = l2;
            if (Cross(right, r2) < 0.0)
                right = r2;
            // This is Cross(left, right): once it is not positive, no direction suits every point
            // so far, and the run ends at the point before c.
            if (right.y * left.x - right.x * left.y <= 0.0)
                break;
            last = c;
        }
        if (last == n)
            break;  // the run reaches the first point again
        out.push_back(in[last]);
        anchor = last;
    }
    outline.points = std::move(out);
}

void RestoreCorners(SliceOutline& outline) {
    auto& r = outline.points;
    // Stopping below four points leaves at least three after any removal.
    for (std::size_t i = 0; i < r.size() && r.size() >= 4; ++i) {
        const std::size_t n = r.size();
        const std::size_t qi = (i + 1) % n;
        const OutlinePoint before = r[(i + n - 1) % n];
        OutlinePoint& p = r[i];
        const OutlinePoint q = r[qi];
        const Dir s = Between(p, q);
        const Dir pe = Between(before, p);
        const Dir ne = Between(q, r[(i + 2) % n]);
        const auto longEdge = [](Dir e) { return std::fabs(e.x) >= 16.0 || std::fabs(e.y) >= 2.0; };
        if (!(std::fabs(s.y) < 2.0 && std::fabs(s.x) < 16.0 && longEdge(pe) && longEdge(ne)))
            continue;
        const double e = Cross(s, pe);
        if (std::fabs(e) < 0.1) {
            p = q;  // the short edge continues the one before
        } else {
            const double g = s.y * ne.x - s.x * ne.y;
            if (!(std::fabs(g) > 0.1))
                continue;
            // b sums the cotangents of the angles at the short edge, so the long edges meet length
            // / |b| away from its line; parallel ones give 0.
            const double b = (s.x * ne.x + s.y * ne.y) / g + (s.x * pe.x + pe.y * s.y) / e;
            const double length = std::hypot(s.x, s.y);
            // Passing needs that distance under 4/3 and a meeting point ahead of p along pe.
            if (0.75 * length >= std::fabs(b) || e * b <= 0.0)
                continue;
            // With p = (0, 10), pe = (0, 10), s = (1, 1) and ne = (20, 0), e is 10, b is 2 and h
            // is 0.1, moving p to (0, 11).
            const double h = (s.x * s.x + s.y * s.y) / (e * b);
            p.x = static_cast<float>(p.x + h * pe.x);
            p.y = static_cast<float>(p.y + h * pe.y);
        }
        r.erase(r.begin() + static_cast<std::ptrdiff_t>(qi));
        if (qi == 0)
            --i;  // the ring's first point went; everything moved down by one
    }
}

}  // namespace orvane
