// Projecting a curve onto a surface's grid: each polyline point found in a cell triangle of the
// grid seen through the view, and its place in that cell's unit square.
#include "modelling/curve_trim.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"
#include "geometry/trim_cells.h"
#include "modelling/cell_buckets.h"

namespace orvane {
namespace {

// Barycentric slack, so a point on a shared edge is found in one of its triangles.
constexpr double kEdgeSlack = 1e-9;
// Consecutive loop points closer than this (in cells) are one point.
constexpr double kSamePoint = 1e-6;

struct GridHit {
    double u = 0;
    double v = 0;
    double depth = 0;
};

// The closed polyline of the curve, its repeated closing point left out.
std::vector<Vec3f> CurvePolyline(const CCurve& curve) {
    const std::vector<Vec3f> eval =
        BuildCurveEvalPoints(curve.m_points.data(), curve.PointCount(), 1,
                             {curve.m_startFree, curve.m_endFree, curve.m_closed});
    // At the steps the curve is drawn with, held to the largest polyline a grid may hold.
    const int m = static_cast<int>(eval.size());
    std::vector<Vec3f> line =
        EvaluateCurve(eval.data(), m, FitCurveSteps(m, std::max(curve.m_steps, 1)));
    if (line.size() > 1 && LengthSquared(line.front() - line.back()) <= 1e-10f)
        line.pop_back();
    return line;
}

// The cell coordinates (x, y) with q - a = x e + y f, in view x and y; nothing when e and f are
// parallel there (the cell is seen edge-on).
std::optional<TrimPoint> Solve(Vec3f q, Vec3f a, Vec3f e, Vec3f f) {
    const double det = static_cast<double>(e.x) * f.y - static_cast<double>(e.y) * f.x;
    if (std::fabs(det) <= 1e-20)
        return std::nullopt;
    const double dx = static_cast<double>(q.x) - a.x, dy = static_cast<double>(q.y) - a.y;
    return TrimPoint{(dx * f.y - dy * f.x) / det, (e.x * dy - e.y * dx) / det};
}

// The hit of view point q in cell (i, j) of the grid seen through the view, on the corner
// triangle (0,0) (1,0) (1,1) when x >= y, else (0,0) (1,1) (0,1).
std::optional<GridHit> HitInCell(const PointGrid& seen, int i, int j, Vec3f q) {
    const Vec3f c0 = seen.at(i, j), c1 = seen.at(i + 1, j), c2 = seen.at(i + 1, j + 1),
                c3 = seen.at(i, j + 1);
    // (x, y) on the first triangle: c0 + x (c1 - c0) + y (c2 - c1).
    if (const auto p = Solve(q, c0, c1 - c0, c2 - c1);
        p && p->y >= -kEdgeSlack && p->x >= p->y - kEdgeSlack && p->x <= 1 + kEdgeSlack) {
        const double depth = c0.z + p->x * (c1.z - c0.z) + p->y * (c2.z - c1.z);
        return GridHit{i + p->x, j + p->y, depth};
    }
    // On the second: c0 + x (c2 - c3) + y (c3 - c0).
    if (const auto p = Solve(q, c0, c2 - c3, c3 - c0);
        p && p->x >= -kEdgeSlack && p->y >= p->x - kEdgeSlack && p->y <= 1 + kEdgeSlack) {
        const double depth = c0.z + p->x * (c2.z - c3.z) + p->y * (c3.z - c0.z);
        return GridHit{i + p->x, j + p->y, depth};
    }
    return std::nullopt;
}

// The nearest hit of view point q among the cells near it.
std::optional<GridHit> NearestHit(const PointGrid& seen, const CCellBuckets& buckets, Vec3f q) {
    std::optional<GridHit> best;
    const int cols = seen.cols - 1;
    for (const int cell : buckets.CellsNear(q.x, q.y)) {
        const std::optional<GridHit> hit = HitInCell(seen, cell / cols, cell % cols, q);
        if (hit && (!best || hit->depth > best->depth))
            best = hit;
    }
    return best;
}

// Whether consecutive points of the loop jump more than half way round a closed direction.
bool CrossesSeam(const std::vector<TrimPoint>& loop, const CSurface& s, const PointGrid& grid) {
    const double uHalf = (grid.rows - 1) / 2.0, vHalf = (grid.cols - 1) / 2.0;
    for (size_t k = 0; k < loop.size(); ++k) {
        const TrimPoint a = loop[k], b = loop[(k + 1) % loop.size()];
        if ((s.m_uClosed != 0 && std::fabs(a.x - b.x) > uHalf) ||
            (s.m_vClosed != 0 && std::fabs(a.y - b.y) > vHalf))
            return true;
    }
    return false;
}

// The loop's points without repeats of their predecessor (or of the first, at the end).
std::vector<TrimPoint> WithoutRepeats(const std::vector<TrimPoint>& points) {
    std::vector<TrimPoint> out;
    for (const TrimPoint p : points) {
        if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > kSamePoint)
            out.push_back(p);
    }
    while (out.size() > 1 &&
           std::hypot(out.back().x - out.front().x, out.back().y - out.front().y) <= kSamePoint)
        out.pop_back();
    return out;
}

bool BoundsNothing(const std::vector<TrimPoint>& loop, const PointGrid& grid) {
    if (loop.size() < 3 || std::fabs(SignedArea(loop)) <= kSamePoint)
        return true;
    const TrimPath path{true, loop};
    return !TrimCells(std::span(&path, 1), grid.rows, grid.cols).leftOutLoops.empty();
}

}  // namespace

CurveTrim ProjectCurveTrim(const CCurve& curve, const CSurface& surface, const Matrix4f& view,
                           TrimKeep keep) {
    if (curve.m_closed == 0)
        return {CurveTrimProblem::kCurveNotClosed, {}};
    const PointGrid net = surface.EvalNet();
    const int uSteps = std::max(surface.m_uSteps, 1), vSteps = std::max(surface.m_vSteps, 1);
    if (!net.empty() && SurfaceGridPoints(net.rows, net.cols, uSteps, vSteps) > kMaxGridPoints)
        return {CurveTrimProblem::kGridTooLarge, {}};
    PointGrid seen = net.empty() ? PointGrid{}
                                 : EvaluateSurfaceGrid(BsplineBasis, net.points.data(), net.rows,
                                                       net.cols, uSteps, vSteps);
    for (Vec3f& p : seen.points)
        p = TransformPoint(view, p);
    const CCellBuckets buckets(seen);
    const std::vector<Vec3f> line = CurvePolyline(curve);
    if (line.size() < 3)
        return {CurveTrimProblem::kBoundsNothing, {}};
    std::vector<TrimPoint> loop;
    size_t missed = 0;
    for (const Vec3f p : line) {
        if (const std::optional<GridHit> hit = NearestHit(seen, buckets, TransformPoint(view, p)))
            loop.push_back({hit->u, hit->v});
        else
            ++missed;
    }
    if (loop.empty())
        return {CurveTrimProblem::kMissesSurface, {}};
    if (missed > 0)
        return {CurveTrimProblem::kLeavesSurface, {}};
    loop = WithoutRepeats(loop);
    if (CrossesSeam(loop, surface, seen))
        return {CurveTrimProblem::kCrossesSeam, {}};
    if (BoundsNothing(loop, seen))
        return {CurveTrimProblem::kBoundsNothing, {}};
    if ((SignedArea(loop) > 0) != (keep == TrimKeep::kInside))
        std::reverse(loop.begin(), loop.end());
    CurveTrim trim;
    trim.loop.closed = 1;
    for (const TrimPoint p : loop) {
        trim.loop.uv.push_back(static_cast<float>(p.x));
        trim.loop.uv.push_back(static_cast<float>(p.y));
    }
    return trim;
}

}  // namespace orvane
