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

// In double: a damaged file's points may be finite floats whose products are not.
struct Ring {
    double centre[3];
    double normal[3];  // Newell normal, its length twice the enclosed area
    double NormalSquared() const {
        return normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2];
    }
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
    return {{sum[0] / rows, sum[1] / rows, sum[2] / rows}, {n[0], n[1], n[2]}};
}

double DistanceFromAxis(const double (&p)[3], const double (&centre)[3], const double (&axis)[3]) {
    double d2 = 0, along = 0;
    for (int k = 0; k < 3; ++k) {
        const double d = p[k] - centre[k];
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
        if (rings[j].NormalSquared() > rings[widest].NormalSquared())
            widest = static_cast<size_t>(j);
    }
    const double length = std::sqrt(rings[widest].NormalSquared());
    if (!(length > 1e-5) || !std::isfinite(length))
        return std::nullopt;
    double axis[3];
    for (int k = 0; k < 3; ++k)
        axis[k] = rings[widest].normal[k] / length;
    const double(&centre)[3] = rings[widest].centre;
    double smallest = HUGE_VAL, largest = 0;
    for (int j = 0; j < grid.cols; ++j) {
        double low = HUGE_VAL, high = 0, mean = 0;
        for (int i = 0; i < rows; ++i) {
            const Vec3f p = grid.at(i, j);
            const double r = DistanceFromAxis({p.x, p.y, p.z}, centre, axis);
            if (!std::isfinite(r))
                return std::nullopt;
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
    const auto asVec = [](const double(&v)[3]) {
        return Vec3f{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
    };
    return RingBandMeasure{2 * smallest, asVec(axis), asVec(centre)};
}

}  // namespace orvane
