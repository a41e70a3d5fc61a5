// UV-mapping onto surfaces and curves through the power-basis patches of an extended net.
#include "modelling/uv_mapping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"
#include "model/curve.h"
#include "model/surface.h"
#include "modelling/curve_shapes.h"
#include "modelling/surface_construction.h"

namespace orvane {
namespace {

// A coordinate range thinner than this maps to a single parameter.
constexpr double kThinRange = 0.0001;

// The limits start inverted, so the first Add sets both. Without one, Length is negative, which is
// why the mapping functions turn away an empty point list first.
struct Range {
    double min = 1e30;
    double max = -1e30;
    void Add(double value) {
        min = std::min(min, value);
        max = std::max(max, value);
    }
    double Length() const { return max - min; }
};

Range RangeOf(std::span<Vec3f* const> points, int axis) {
    Range range;
    for (const Vec3f* p : points)
        range.Add((*p)[axis]);
    return range;
}

double Distance(Vec3f a, Vec3f b) {
    // Widening to double before subtracting keeps the small differences between large float
    // coordinates from being rounded again.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The length of column col of the extended net from row 1 to row rows - 2.
double ColumnLength(const PointGrid& net, int col) {
    double length = 0.0;
    for (int i = 1; i + 1 <= net.rows - 2; ++i)
        length += Distance(net.at(i, col), net.at(i + 1, col));
    return length;
}

// The net's patches ready for OffsetSurfacePoint.
struct Patches {
    // A cubic patch takes four neighbouring rows and columns, so a net of 7 rows gives 4 strips.
    // The counts are positive only from 4 x 4 up, which callers check before building this.
    std::vector<Vec3f> coefficients;
    int strips = 0;
    int perStrip = 0;
    explicit Patches(const PointGrid& net)
        : coefficients(PatchCoefficients(BsplineBasis, net.points.data(), net.rows, net.cols)),
          strips(net.rows - 3),
          perStrip(net.cols - 3) {}
    Vec3f At(double u, double v, double distance) const {
        return OffsetSurfacePoint(coefficients.data(), strips, perStrip, u, v, distance);
    }
};

// Every point's new place computed first, so a failure part-way changes nothing.
template <typename Map>
void MapAll(std::span<Vec3f* const> points, const Map& map) {
    // A point listed twice is still mapped once, because both results come from its old position.
    std::vector<Vec3f> mapped;
    mapped.reserve(points.size());
    for (const Vec3f* p : points)
        mapped.push_back(map(*p));
    for (std::size_t i = 0; i < points.size(); ++i)
        *points[i] = mapped[i];
}

}  // namespace

ViewAxes ViewAxesOf(const Matrix4f& view) {
    return {WorldAxisOfScreen(view, 0), WorldAxisOfScreen(view, 1), WorldAxisOfScreen(view, 2)};
}

bool UvMapOntoSurface(std::span<Vec3f* const> points, const CSurface& target,
                      const Matrix4f& view) {
    if (points.empty())
        return false;
    const PointGrid net = target.EvalNet();
    if (net.rows < 4 || net.cols < 4)
        return false;
    const ViewAxes axes = ViewAxesOf(view);
    const Range u = RangeOf(points, axes.h);
    const Range v = RangeOf(points, axes.v);
    // The middle column stands for the whole surface; where other columns are longer or shorter,
    // the depth scale stays that of this one.
    const double length = ColumnLength(net, net.cols / 2);
    // When the points have hardly any H extent, both su and k become 0: all land at the start of U
    // and their depth is flattened too, instead of being divided by almost nothing.
    const bool wide = u.Length() > kThinRange;
    // With 7 rows and H running from 10 to 18, su is 4 / 8 = 0.5, so a point at H = 14 gets u = 2,
    // the middle of the 4 strips.
    const double su = wide ? (net.rows - 3) / u.Length() : 0.0;
    const double k = wide ? length / u.Length() : 0.0;
    // A thin V range uses its own length as the factor, so v stays at or below 0.0001 * 0.0001,
    // practically the start of V.
    const double sv = v.Length() > kThinRange ? (net.cols - 3) / v.Length() : v.Length();
    const Patches patches(net);
    MapAll(points, [&](Vec3f p) {
        return patches.At((p[axes.h] - u.min) * su, (p[axes.v] - v.min) * sv, p[axes.d] * k);
    });
    return true;
}

bool UvMapOntoCurve(std::span<Vec3f* const> points, const CCurve& target, const Matrix4f& view) {
    if (points.empty())
        return false;
    const ViewAxes axes = ViewAxesOf(view);
    const std::vector<Vec3f> section{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    std::vector<Vec3f> ribbon = SweepSection(target.m_points, target.m_closed != 0, section, view);
    // The section has two points, so the ribbon holds pairs: 2i on the first side and 2i + 1 on
    // the second.
    const int rows = static_cast<int>(ribbon.size() / 2);
    if (rows < 2)
        return false;
    // The ribbon's second side lies away from the viewer along D.
    if (ribbon[1][axes.d] < ribbon[0][axes.d]) {
        // The first pair decides for all rows, so the ribbon does not twist. Each second point is
        // mirrored through its partner: a first side at 3 and a second at 2 give 3 * 2 - 2 = 4.
        for (int i = 0; i < rows; ++i) {
            Vec3f& second = ribbon[static_cast<std::size_t>(2 * i + 1)];
            second = ribbon[static_cast<std::size_t>(2 * i)] * 2.0f - second;
        }
    }
    const PointGrid net = BuildSurfaceEvalNet(
        ribbon.data(), rows, 2, {target.m_startFree, target.m_endFree, target.m_closed}, {});
    if (net.rows < 4 || net.cols < 4)
        return false;
    // The offset along the normal changes sign with the direction in which D runs in the view.
    const double sign = view(axes.d, 2) > 0.0f ? 1.0 : -1.0;
    const Range u = RangeOf(points, axes.h);
    const double length = ColumnLength(net, 1);
    const bool wide = u.Length() > kThinRange;
    const double su = wide ? (net.rows - 3) / u.Length() : 0.0;
    const double k = wide ? length / u.Length() : 0.0;
    const Patches patches(net);
    // Only H is shifted to start at 0. D and V keep their own origin, so a point with D = 0 and V
    // = 0 lies on the ribbon's starting side without offset; with k = 2, D = 0.25 goes 0.5 across.
    MapAll(points, [&](Vec3f p) {
        return patches.At((p[axes.h] - u.min) * su, p[axes.d] * k, -sign * k * p[axes.v]);
    });
    return true;
}

}  // namespace orvane
