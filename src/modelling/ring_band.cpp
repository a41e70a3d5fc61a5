// A band's axis from its display grid: each column's centre and the Newell normal of the
// column with the widest ring; the inner diameter from the nearest grid point.
#include "modelling/ring_band.h"

#include <algorithm>
#include <cmath>

#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"

namespace orvane {
namespace {

constexpr double kRoundness = 0.01;
constexpr double kSmallestHole = 0.3;

struct Ring {
    Vec3f centre;
    Vec3f normal;  // Newell normal, its length twice the enclosed area
};

// The ring of column j over rows 0 .. rows - 1 (the repeated closing row left out).
Ring ColumnRing(const PointGrid& grid, int rows, int j) {
    double sum[3] = {0, 0, 0};
    double n[3] = {0, 0, 0};
    for (int i = 0; i < rows; ++i) {
        const Vec3f p = grid.at(i, j);
        const Vec3f q = grid.at((i + 1) % rows, j);
        for (int k = 0; k < 3; ++k)
            sum[k] += p[k];
        n[0] += (static_cast<double>(p.y) - q.y) * (static_cast<double>(p.z) + q.z);
        n[1] += (static_cast<double>(p.z) - q.z) * (static_cast<double>(p.x) + q.x);
        n[2] += (static_cast<double>(p.x) - q.x) * (static_cast<double>(p.y) + q.y);
    }
    return {{static_cast<float>(sum[0] / rows), static_cast<float>(sum[1] / rows),
             static_cast<float>(sum[2] / rows)},
            {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])}};
}

double DistanceFromAxis(Vec3f p, Vec3f centre, Vec3f axis) {
    double d2 = 0, along = 0;
    for (int k = 0; k < 3; ++k) {
        const double d = static_cast<double>(p[k]) - centre[k];
        d2 += d * d;
        along += d * axis[k];
    }
    return std::sqrt(std::max(0.0, d2 - along * along));
}

}  // namespace

std::optional<RingBandMeasure> MeasureRingBand(const CSurface& surface) {
    if (surface.m_uClosed == 0)
        return std::nullopt;
    const PointGrid net = surface.EvalNet();
    if (net.empty() || !BlockIsFinite(net, 0, 0, net.rows, net.cols))
        return std::nullopt;
    const GridSteps steps = FitGridSteps(net.rows, net.cols, surface.m_uSteps, surface.m_vSteps);
    const PointGrid grid =
        EvaluateSurfaceGrid(BsplineBasis, net.points.data(), net.rows, net.cols, steps.u, steps.v);
    const int rows = grid.rows - 1;  // the last row closes the ring
    if (grid.empty() || rows < 3)
        return std::nullopt;
    std::vector<Ring> rings;
    size_t widest = 0;
    for (int j = 0; j < grid.cols; ++j) {
        rings.push_back(ColumnRing(grid, rows, j));
        if (LengthSquared(rings[j].normal) > LengthSquared(rings[widest].normal))
            widest = static_cast<size_t>(j);
    }
    if (LengthSquared(rings[widest].normal) <= 1e-10f)
        return std::nullopt;
    const Vec3f axis = Normalize(rings[widest].normal);
    const Vec3f centre = rings[widest].centre;
    double smallest = HUGE_VAL, largest = 0;
    for (int j = 0; j < grid.cols; ++j) {
        double low = HUGE_VAL, high = 0, mean = 0;
        for (int i = 0; i < rows; ++i) {
            const double r = DistanceFromAxis(grid.at(i, j), centre, axis);
            low = std::min(low, r);
            high = std::max(high, r);
            mean += r / rows;
        }
        // Every ring round the same axis and round about it.
        if (DistanceFromAxis(rings[j].centre, centre, axis) > kRoundness * mean ||
            high - low > kRoundness * mean)
            return std::nullopt;
        smallest = std::min(smallest, low);
        largest = std::max(largest, high);
    }
    // A band has a hole: its inner radius is a good part of its outer one (not a sphere's pole).
    if (!(smallest > kSmallestHole * largest))
        return std::nullopt;
    return RingBandMeasure{2 * smallest, axis, centre};
}

}  // namespace orvane
