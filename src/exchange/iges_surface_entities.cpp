// The entities of one surface for the IGES file, trimmed by the regions of its whole square.
#include "exchange/iges_surface_entities.h"

#include <algorithm>
#include <cmath>

#include "exchange/trim_polygons.h"
#include "geometry/bspline_surface.h"
#include "geometry/cell_index.h"
#include "model/surface.h"
#include "shell/file_sink.h"

namespace orvane {
namespace {

// Boundary edges are followed in model space at least once per grid cell, so that the space
// curve lies on the surface and does not shrink to a point on a surface closed both ways; the
// cap bounds a damaged surface's steps.
constexpr int kMaxSamplesPerEdge = 4096;

std::string Integers(std::initializer_list<int> values, char end) {
    std::string text;
    for (const int v : values) {
        text += std::to_string(v);
        text += ',';
    }
    text.back() = end;
    return text;
}

std::string Fixed(double v, int decimals, int width, char end) {
    return FixedText(v, decimals, width) + end;
}

std::string Point(Vec3f p, char end) {
    return Fixed(p.x, 5, 10, ',') + Fixed(p.y, 5, 10, ',') + Fixed(p.z, 5, 10, end);
}

// The point of the extended net at parameters (u, v), u over rows, one unit per patch.
Vec3f NetPoint(const PointGrid& net, double u, double v) {
    auto basis = [](double a, double w[4]) {
        const double b = 1 - a;
        w[0] = b * b * b / 6;
        w[1] = (3 * a * a * a - 6 * a * a + 4) / 6;
        w[2] = (-3 * a * a * a + 3 * a * a + 3 * a + 1) / 6;
        w[3] = a * a * a / 6;
    };
    const int p = NearestCellIndex(u, net.rows - 3);
    const int q = NearestCellIndex(v, net.cols - 3);
    double wu[4], wv[4];
    basis(u - p, wu);
    basis(v - q, wv);
    double x = 0, y = 0, z = 0;
    for (int k = 0; k < 4; ++k) {
        for (int l = 0; l < 4; ++l) {
            const Vec3f e = net.at(p + k, q + l);
            const double w = wu[k] * wv[l];
            x += w * e.x;
            y += w * e.y;
            z += w * e.z;
        }
    }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

IgesEntity BsplineSurface(const PointGrid& net) {
    IgesEntity e{128, 0, {}, {}};
    e.lines.push_back(Integers({128, net.rows - 1, net.cols - 1, 3, 3, 0, 0, 0, 0, 0}, ','));
    for (const int count : {net.rows, net.cols}) {
        for (int k = -3; k <= count; ++k)
            e.lines.push_back(Fixed(k, 1, 6, ','));
    }
    for (int k = 0; k < net.rows * net.cols; ++k)
        e.lines.push_back(Fixed(1.0, 5, 10, ','));
    for (int j = 0; j < net.cols; ++j) {
        for (int i = 0; i < net.rows; ++i)
            e.lines.push_back(Point(net.at(i, j), ','));
    }
    e.lines.push_back(Fixed(0, 1, 6, ',') + Fixed(net.rows - 3, 1, 6, ',') + Fixed(0, 1, 6, ',') +
                      Fixed(net.cols - 3, 1, 6, ';'));
    return e;
}

struct ParameterScale {
    double u = 1, v = 1;         // the unit square to the net's parameters
    int uSteps = 1, vSteps = 1;  // grid cells per patch
};

// One boundary as its 2D path (106 form 11), its model-space path (106 form 12) and the curve
// on the surface (142) naming both, after the entities so far.
void AddBoundary(const TrimPolygon& polygon, const PointGrid& net, const ParameterScale& scale,
                 std::vector<IgesEntity>& out) {
    std::vector<TrimPoint> closed;
    for (const TrimPoint p : polygon)
        closed.push_back({p.x * scale.u, p.y * scale.v});
    closed.push_back(closed.front());
    const int n = static_cast<int>(closed.size());
    IgesEntity flat{106, 11, {Integers({106, 1, n}, ',') + Fixed(0, 5, 10, ',')}, {}};
    for (int k = 0; k < n; ++k) {
        const char end = k == n - 1 ? ';' : ',';
        flat.lines.push_back(Fixed(closed[k].x, 5, 10, ',') + Fixed(closed[k].y, 5, 10, end));
    }
    std::vector<Vec3f> space;
    for (int k = 0; k + 1 < n; ++k) {
        const TrimPoint a = closed[k], b = closed[k + 1];
        const double cells =
            std::max(std::fabs(b.x - a.x) * scale.uSteps, std::fabs(b.y - a.y) * scale.vSteps);
        // Capped before it becomes an int: a damaged surface's steps make cells any size.
        const int samples =
            static_cast<int>(std::clamp(std::ceil(cells), 1.0, double{kMaxSamplesPerEdge}));
        for (int s = 0; s < samples; ++s) {
            const double f = static_cast<double>(s) / samples;
            space.push_back(NetPoint(net, a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)));
        }
    }
    space.push_back(space.front());
    const int m = static_cast<int>(space.size());
    IgesEntity curve{106, 12, {Integers({106, 2, m}, ',')}, {}};
    for (int k = 0; k < m; ++k)
        curve.lines.push_back(Point(space[static_cast<size_t>(k)], k == m - 1 ? ';' : ','));
    const size_t at = out.size();
    out.push_back(std::move(flat));
    out.push_back(std::move(curve));
    out.push_back(IgesEntity{142, 0, {}, {0, at, at + 1}});
}

// Three coordinates of a point share the 64 columns of a parameter line; beyond this one would
// overflow them ("%10.5f" of 1e13 already takes 20 characters).
constexpr double kLargestCoordinate = 1e12;

bool Writable(float c) {
    return std::isfinite(c) && std::fabs(c) < kLargestCoordinate;
}

bool AllWritable(const PointGrid& net) {
    return std::all_of(net.points.begin(), net.points.end(),
                       [](Vec3f p) { return Writable(p.x) && Writable(p.y) && Writable(p.z); });
}

}  // namespace

IgesSurfaceEntities SurfaceEntities(const CSurface& s) {
    IgesSurfaceEntities result;
    const PointGrid net = s.EvalNet();
    if (net.rows <= 3 || net.cols <= 3) {
        result.noPatch = true;
        return result;
    }
    if (!AllWritable(net)) {
        result.nonFinite = true;
        return result;
    }
    const WholeSurfaceTrim trim = WholeSurfaceTrimRegions(s, net.rows, net.cols);
    result.leftOutLoops = trim.leftOutLoops;
    result.nonFiniteLoops = trim.nonFiniteLoops;
    if (trim.nothingKept)
        return result;
    result.entities.push_back(BsplineSurface(net));
    const ParameterScale scale{static_cast<double>(net.rows - 3), static_cast<double>(net.cols - 3),
                               std::max(s.m_uSteps, 1), std::max(s.m_vSteps, 1)};
    for (const TrimRegion& region : trim.regions) {
        // The outer boundary first, then the holes.
        std::vector<const TrimPolygon*> boundaries{&region.outer};
        for (const TrimPolygon& hole : region.holes)
            boundaries.push_back(&hole);
        IgesEntity trimmed{144, 0, {}, {0}};
        for (const TrimPolygon* boundary : boundaries) {
            AddBoundary(*boundary, net, scale, result.entities);
            trimmed.references.push_back(result.entities.size() - 1);
        }
        result.entities.push_back(std::move(trimmed));
    }
    return result;
}

size_t ParameterLineCount(const IgesEntity& e) {
    if (e.type == 142)
        return 1;
    if (e.type == 144)
        return e.references.size();  // the surface and k boundaries: k + 1 lines
    return e.lines.size();
}

void WriteReferences(std::vector<IgesEntity>& entities, const std::vector<int>& directory) {
    for (IgesEntity& e : entities) {
        auto number = [&](size_t k) { return directory[e.references[k]]; };
        if (e.type == 142) {
            e.lines = {Integers({142, 0, number(0), number(1), number(2), 1}, ';')};
        } else if (e.type == 144) {
            const int boundaries = static_cast<int>(e.references.size()) - 1;
            e.lines = {Integers({144, number(0), 1, boundaries - 1}, ',')};
            for (int k = 1; k <= boundaries; ++k)
                e.lines.push_back(std::to_string(number(static_cast<size_t>(k))) +
                                  (k == boundaries ? ";" : ","));
        }
    }
}

}  // namespace orvane
