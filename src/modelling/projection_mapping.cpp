// Projection mapping in the frame whose third axis is the direction: the target becomes
// triangles (a surface's display grid) or segments (a curve's polyline, a profile extruded
// across), and each point takes the highest or lowest height found under it.
#include "modelling/projection_mapping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"
#include "model/curve.h"
#include "model/surface.h"
#include "modelling/plane_point_tree.h"
#include "modelling/uv_mapping.h"

namespace orvane {
namespace {

// Barycentric slack at triangle edges, so points on a shared edge meet one of the two.
constexpr double kEdgeSlack = 0.0001;

struct DVec {
    double x = 0.0, y = 0.0, z = 0.0;
};
DVec ToD(Vec3f v) {
    return {v.x, v.y, v.z};
}
double Dot(DVec a, DVec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
DVec CrossD(DVec a, DVec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector comes back unchanged instead of being divided by zero.
DVec Unit(DVec a) {
    const double l = std::sqrt(Dot(a, a));
    return l > 0.0 ? DVec{a.x / l, a.y / l, a.z / l} : a;
}

// The projection frame: A and B span the plane across the direction P.
struct Frame {
    // The three axes are unit length and at right angles, so Out undoes Into with the same axes
    // and no matrix inverse, apart from rounding.
    DVec a, b, p;
    DVec Into(Vec3f v) const {
        const DVec d = ToD(v);
        return {Dot(d, a), Dot(d, b), Dot(d, p)};
    }
    Vec3f Out(DVec f) const {
        return {static_cast<float>(f.x * a.x + f.y * b.x + f.z * p.x),
                static_cast<float>(f.x * a.y + f.y * b.y + f.z * p.y),
                static_cast<float>(f.x * a.z + f.y * b.z + f.z * p.z)};
    }
};

// Taking b across both the direction and screen horizontal leaves a as the part of screen
// horizontal that lies across the direction. With p = (0, 1, 0) and h along x, b is (0, 0, -1) and
// a is (1, 0, 0). MeetCurve relies on this, since it compares points with the curve along a alone.
Frame MakeFrame(Vec3f direction, const ViewAxes& axes) {
    Frame frame;
    frame.p = Unit(ToD(direction));
    DVec h;
    (axes.h == 0 ? h.x : axes.h == 1 ? h.y : h.z) = 1.0;
    DVec b = CrossD(frame.p, h);
    // The squared length is the squared sine of the angle between direction and h; below 0.001,
    // under about 1.8 degrees, b would be poorly defined, so the vertical axis stands in.
    if (Dot(b, b) < 0.001) {
        DVec v;
        (axes.v == 0 ? v.x : axes.v == 1 ? v.y : v.z) = 1.0;
        b = CrossD(frame.p, v);
    }
    frame.b = Unit(b);
    frame.a = CrossD(frame.b, frame.p);
    return frame;
}

// The points in the frame with their starting heights and the best meeting height so far.
class CMeetings {
public:
    CMeetings(std::span<Vec3f* const> points, const Frame& frame, const ProjMapSettings& s)
        : m_settings(s), m_tree(PlaneOf(points, frame, m_framed)) {
        // The starting value loses to any height within 1e10 of zero, so the first such meeting is
        // taken whichever end is sought.
        m_best.assign(m_framed.size(), s.meeting == ProjMeeting::Maximum ? -1e10 : 1e10);
        m_start.reserve(m_framed.size());
        for (const DVec& f : m_framed)
            m_start.push_back(f.z);
    }

    // The tree holds only the x and y of the framed points. Meet changes nothing but z, so the
    // tree stays valid throughout the mapping.
    const CPlanePointTree& Tree() const { return m_tree; }
    const DVec& At(int k) const { return m_framed[static_cast<std::size_t>(k)]; }

    // Point k meets the target at height h.
    void Meet(int k, double h) {
        const std::size_t i = static_cast<std::size_t>(k);
        // A height that is not a number fails either comparison and is ignored.
        const bool better =
            m_settings.meeting == ProjMeeting::Maximum ? h > m_best[i] : h < m_best[i];
        if (!better)
            return;
        m_best[i] = h;
        // The height is added to the starting one, not to the current z, so repeated meetings do
        // not pile up: a point starting at 2 that meets 5 and then 7 under Maximum goes to 7 and
        // then 9.
        m_framed[i].z = m_settings.placing == ProjPlacing::Superimpose ? h + m_start[i] : h;
    }

    const std::vector<DVec>& Framed() const { return m_framed; }

private:
    // Fills framed as a side effect, one entry per point in the order given, so an index k from
    // the tree fits the framed points, the starts and the best heights alike.
    static std::vector<CPlanePointTree::Point> PlaneOf(std::span<Vec3f* const> points,
                                                       const Frame& frame,
                                                       std::vector<DVec>& framed) {
        std::vector<CPlanePointTree::Point> plane;
        plane.reserve(points.size());
        for (const Vec3f* p : points) {
            framed.push_back(frame.Into(*p));
            plane.push_back({framed.back().x, framed.back().y});
        }
        return plane;
    }

    const ProjMapSettings& m_settings;
    // Must stay declared before m_tree: members are built in declaration order, and the
    // initialiser of m_tree fills this vector.
    std::vector<DVec> m_framed;
    CPlanePointTree m_tree;
    std::vector<double> m_start;
    std::vector<double> m_best;
};

// Finds the points under the triangle as seen along the direction and interpolates its height
// there. The weights s and t belong to p1 and p2; dividing by the signed det makes the winding
// irrelevant. For corners (0, 0, 1), (2, 0, 3), (0, 2, 5) and a point at (0.5, 0.5), det is 4, s
// and t are 0.25, and the height is 1 + 0.5 + 1 = 2.5.
void MeetTriangle(CMeetings& meetings, DVec p0, DVec p1, DVec p2) {
    const double det = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::fabs(det) > 1e-30))
        return;  // seen edge-on along the direction (or not a number)
    const double a0 = std::min({p0.x, p1.x, p2.x});
    const double a1 = std::max({p0.x, p1.x, p2.x});
    const double b0 = std::min({p0.y, p1.y, p2.y});
    const double b1 = std::max({p0.y, p1.y, p2.y});
    // Two weights may each be as low as -kEdgeSlack, which lets an accepted point lie up to twice
    // that share of the extent outside the box. Without the widening the tree would drop such
    // points before the exact test.
    const double slackA = (a1 - a0) * kEdgeSlack * 2.0;
    const double slackB = (b1 - b0) * kEdgeSlack * 2.0;
    meetings.Tree().Visit(a0 - slackA, a1 + slackA, b0 - slackB, b1 + slackB, [&](int k) {
        const DVec& q = meetings.At(k);
        const double s = ((q.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (q.y - p0.y)) / det;
        const double t = ((p1.x - p0.x) * (q.y - p0.y) - (q.x - p0.x) * (p1.y - p0.y)) / det;
        if (s > -kEdgeSlack && t > -kEdgeSlack && s + t < 1.0 + kEdgeSlack)
            meetings.Meet(k, p0.z + s * (p1.z - p0.z) + t * (p2.z - p0.z));
    });
}

// Heights come from the flat triangles of the grid, not from the exact spline. True means the
// surface could be evaluated, even if no point lay under it.
bool MeetSurface(CMeetings& meetings, const CSurface& surface, const Frame& frame) {
    const PointGrid net = surface.EvalNet();
    if (net.rows < 4 || net.cols < 4)
        return false;
    const GridSteps steps = FitGridSteps(net.rows, net.cols, std::max(1, surface.m_uSteps),
                                         std::max(1, surface.m_vSteps));
    const PointGrid grid =
        EvaluateSurfaceGrid(BsplineBasis, net.points.data(), net.rows, net.cols, steps.u, steps.v);
    if (grid.rows < 2 || grid.cols < 2)
        return false;
    std::vector<DVec> framed;
    framed.reserve(grid.points.size());
    for (const Vec3f& p : grid.points)
        framed.push_back(frame.Into(p));
    const auto at = [&](int i, int j) {
        return framed[static_cast<std::size_t>(i) * grid.cols + j];
    };
    for (int i = 0; i + 1 < grid.rows; ++i) {
        for (int j = 0; j + 1 < grid.cols; ++j) {
            // Both triangles share the diagonal from (i, j) to (i + 1, j + 1), so they cover the
            // cell between them.
            MeetTriangle(meetings, at(i, j), at(i + 1, j), at(i + 1, j + 1));
            MeetTriangle(meetings, at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    return true;
}

bool MeetCurve(CMeetings& meetings, const CCurve& curve, const Frame& frame) {
    const std::vector<Vec3f> eval =
        BuildCurveEvalPoints(curve.m_points.data(), curve.PointCount(), 1,
                             {curve.m_startFree, curve.m_endFree, curve.m_closed});
    const int m = static_cast<int>(eval.size());
    if (m < 4)
        return false;
    const std::vector<Vec3f> line = EvaluateCurve(eval.data(), m, FitCurveSteps(m, curve.m_steps));
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const DVec q0 = frame.Into(line[i]);
        const DVec q1 = frame.Into(line[i + 1]);
        const double a0 = std::min(q0.x, q1.x);
        const double a1 = std::max(q0.x, q1.x);
        const double span = q1.x - q0.x;
        // The curve acts as a sheet extruded along b, so b is left unbounded and only the position
        // along a decides which points meet the segment.
        meetings.Tree().Visit(a0, a1, -1e300, 1e300, [&](int k) {
            // A segment with no extent along a has no slope to follow; its first end gives the
            // height and the division by zero is avoided.
            const double t = span != 0.0 ? (meetings.At(k).x - q0.x) / span : 0.0;
            meetings.Meet(k, q0.z + t * (q1.z - q0.z));
        });
    }
    return true;
}

}  // namespace

// The three fixed choices give a positive world axis, not the exact screen direction, so a tilted
// view still projects along an axis. The result is not normalised; MakeFrame does that.
Vec3f ProjectionDirection(const ProjMapSettings& settings, const Matrix4f& view) {
    Vec3f components;
    switch (settings.direction) {
        case ProjDirection::Vertical:
            components = {0.0f, 1.0f, 0.0f};
            break;
        case ProjDirection::Horizontal:
            components = {1.0f, 0.0f, 0.0f};
            break;
        case ProjDirection::InOut:
            components = {0.0f, 0.0f, 1.0f};
            break;
        case ProjDirection::Arbitrary:
            components = settings.arbitrary;
            break;
    }
    const ViewAxes axes = ViewAxesOf(view);
    Vec3f world;
    world[axes.h] += components.x;
    world[axes.v] += components.y;
    world[axes.d] += components.z;
    // Written as a negation so that a direction that is not a number takes the fallback too. The
    // limit is on the squared length, about 0.03 in length.
    if (!(Dot(world, world) >= 0.001f))
        return {0.0f, 1.0f, 0.0f};
    return world;
}

bool ProjectionMap(std::span<Vec3f* const> points, const CModelObject& target,
                   const ProjMapSettings& settings, const Matrix4f& view) {
    if (points.empty())
        return false;
    const Frame frame = MakeFrame(ProjectionDirection(settings, view), ViewAxesOf(view));
    CMeetings meetings(points, frame, settings);
    bool met = false;
    if (const auto* surface = dynamic_cast<const CSurface*>(&target))
        met = MeetSurface(meetings, *surface, frame);
    else if (const auto* curve = dynamic_cast<const CCurve*>(&target))
        met = MeetCurve(meetings, *curve, frame);
    // Nothing has been written to the caller's points yet, so a false result leaves them
    // untouched.
    if (!met)
        return false;
    // Points that met nothing go back to where they were, to the last bit.
    std::vector<Vec3f> moved;
    moved.reserve(points.size());
    // The test for an unmoved point repeats the calculation that gave its starting height, so the
    // two match exactly. It reads the original points, so all results are gathered before any is
    // written; a pointer listed twice would otherwise be compared after its move.
    for (std::size_t i = 0; i < points.size(); ++i)
        moved.push_back(meetings.Framed()[i].z == frame.Into(*points[i]).z
                            ? *points[i]
                            : frame.Out(meetings.Framed()[i]));
    for (std::size_t i = 0; i < points.size(); ++i)
        *points[i] = moved[i];
    return true;
}

}  // namespace orvane
