// Line hits and nearest points on B-spline surfaces, refined by Newton steps on the patches.
#include "modelling/surface_probe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"
#include "model/boolean_body.h"
#include "model/object_list.h"
#include "model/surface.h"

namespace orvane {
namespace {

// Answers two questions about a B-spline surface: where a line meets it, and which of its points
// lies nearest a given point. The net is turned once into power-form patches, which give position
// and derivatives in double at a parameter pair. A coarse grid of samples supplies starting
// parameters, unless the caller passes a start for the nearest point, and Newton steps then refine
// them. The model search asks the line question of each surface under the shown or picked objects
// and keeps the smallest line parameter. Patches must be checked as usable before they are
// evaluated.
struct D3 {
    double x = 0, y = 0, z = 0;
};
D3 operator+(D3 a, D3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
D3 operator-(D3 a, D3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
D3 operator*(D3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double Dot(D3 a, D3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
D3 Cross(D3 a, D3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
D3 ToD3(Vec3f v) {
    return {v.x, v.y, v.z};
}
Vec3f ToVec(D3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
// The triple product of three columns. Their order sets the sign, so Cramer's rule below puts the
// right-hand side exactly where the replaced column stood.
double Det(D3 a, D3 b, D3 c) {
    return Dot(a, Cross(b, c));
}

// Samples per patch side of the search grid: fine enough that a Newton start lies in the basin
// of the true point on the curvatures a jewellery piece has.
constexpr int kSamples = 8;
// Caps both refinements. A line hit that runs out of steps is still judged by its remaining
// distance, while the nearest-point search returns the point it has reached.
constexpr int kNewtonSteps = 30;

// The patches of one surface in power form, with its parameter domain.
class PatchSet {
public:
    explicit PatchSet(const CSurface& surface) : m_orientation(surface.m_orientation) {
        const PointGrid net = surface.EvalNet();
        // Four points each way make one patch, so a smaller net leaves the coefficients empty and
        // the set unusable. A net of 7 rows gives 4 strips.
        if (net.rows < 4 || net.cols < 4)
            return;
        m_coefficients = PatchCoefficients(BsplineBasis, net.points.data(), net.rows, net.cols);
        m_strips = net.rows - 3;
        m_patches = net.cols - 3;
        m_uClosed = surface.m_uClosed != 0;
        m_vClosed = surface.m_vClosed != 0;
        for (const Vec3f& c : m_coefficients)
            if (!IsFinite(c))
                m_coefficients.clear();
    }
    // Evaluate indexes the coefficients without a check, so ask this first.
    bool Usable() const { return !m_coefficients.empty(); }
    int Strips() const { return m_strips; }
    int Patches() const { return m_patches; }

    // The point and both parameter derivatives at (u, v), (u, v) first brought into the domain.
    void Evaluate(double& u, double& v, D3& s, D3& su, D3& sv) const {
        // u and v are references, so the caller's parameters are folded too and stay in the domain
        // from one Newton step to the next.
        u = Fold(u, m_strips, m_uClosed);
        v = Fold(v, m_patches, m_vClosed);
        // The upper end of the domain belongs to the last patch: with 4 strips, u = 4 gives p = 3
        // and a = 1, where plain truncation would read past the coefficients.
        const int p = std::min(static_cast<int>(u), m_strips - 1);
        const int q = std::min(static_cast<int>(v), m_patches - 1);
        const double a = u - p, b = v - q;
        // Patches lie strip by strip, 16 coefficients each, with the power of a as the outer
        // index.
        const Vec3f* c = m_coefficients.data() + (static_cast<std::size_t>(p) * m_patches + q) * 16;
        const double pa[4] = {1, a, a * a, a * a * a}, pb[4] = {1, b, b * b, b * b * b};
        // Parameters count whole patches, so the derivatives by a and b are already those by u and
        // v and need no scaling.
        const double da[4] = {0, 1, 2 * a, 3 * a * a}, db[4] = {0, 1, 2 * b, 3 * b * b};
        s = su = sv = {};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                const D3 k = ToD3(c[i * 4 + j]);
                s = s + k * (pa[i] * pb[j]);
                su = su + k * (da[i] * pb[j]);
                sv = sv + k * (pa[i] * db[j]);
            }
        }
    }
    // u and v are copies here; the returned point carries their folded values.
    SurfacePoint At(double u, double v) const {
        D3 s, su, sv;
        Evaluate(u, v, s, su, sv);
        D3 n = m_orientation > 0 ? Cross(su, sv) : Cross(sv, su);
        const double length = std::sqrt(Dot(n, n));
        // Where the two tangents are parallel or vanish the cross product has no usable length,
        // and it is left unscaled rather than divided by almost nothing.
        if (length > 1e-12)
            n = n * (1.0 / length);
        return {ToVec(s), ToVec(n), u, v};
    }

private:
    static double Fold(double t, int count, bool closed) {
        // A Newton step from far away or from a damaged net can give any value: a parameter
        // that is no number must still name a patch.
        if (!std::isfinite(t))
            return 0.0;
        if (closed) {
            // fmod keeps the sign of t, so with 4 patches -0.5 stays -0.5 and the next line lifts
            // it to 3.5.
            t = std::fmod(t, static_cast<double>(count));
            return t < 0 ? t + count : t;
        }
        return std::clamp(t, 0.0, static_cast<double>(count));
    }
    std::vector<Vec3f> m_coefficients;
    int m_strips = 0;
    int m_patches = 0;
    int m_orientation = 1;
    bool m_uClosed = false;
    bool m_vClosed = false;
};

// Calls fn(u, v, point) on the sample grid of the whole surface.
template <typename Fn>
void ForEachSample(const PatchSet& patches, Fn&& fn) {
    const int rows = patches.Strips() * kSamples, cols = patches.Patches() * kSamples;
    // Both limits are included, so neighbouring patches share their border samples. In a closed
    // direction the last line folds back to parameter 0 and repeats the first, which leaves no gap
    // at the seam. Samples come with j running fastest, the order in which LineHit indexes them.
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= cols; ++j) {
            double u = static_cast<double>(i) / kSamples, v = static_cast<double>(j) / kSamples;
            D3 s, su, sv;
            patches.Evaluate(u, v, s, su, sv);
            fn(i, j, u, v, s);
        }
    }
}

// Newton steps on S(u, v) = o + t d from a start near the crossing; false when they do not
// settle on the line.
bool RefineLineHit(const PatchSet& patches, D3 o, D3 d, double& u, double& v, double& t) {
    for (int step = 0; step < kNewtonSteps; ++step) {
        D3 s, su, sv;
        patches.Evaluate(u, v, s, su, sv);
        const D3 f = s - (o + d * t);
        const D3 minusD = d * -1.0;
        const double det = Det(su, sv, minusD);
        // The line runs along the tangent plane here, or the tangents are dependent, and the
        // system has no single solution.
        if (std::fabs(det) < 1e-14)
            return false;
        // Cramer's rule on [su sv -d] (du dv dt) = -f.
        const D3 r = f * -1.0;
        u += Det(r, sv, minusD) / det;
        v += Det(su, r, minusD) / det;
        t += Det(su, sv, r) / det;
        // The residual belongs to the point before this step, so the loop ends with one more step
        // already applied. The limits are squared distances: 1e-16 here means 1e-8, and 1e-10
        // below means 1e-5.
        if (Dot(f, f) < 1e-16)
            break;
    }
    // The parameters moved after the last evaluation, so the distance is measured afresh. On
    // false, u, v and t hold wherever the steps ended and must be dropped.
    D3 s, su, sv;
    patches.Evaluate(u, v, s, su, sv);
    const D3 f = s - (o + d * t);
    return Dot(f, f) < 1e-10;
}

}  // namespace

// Being a nested class defined here, it keeps the patch type out of the header.
class CSurfaceProbe::Patches : public PatchSet {
public:
    using PatchSet::PatchSet;
};

CSurfaceProbe::CSurfaceProbe(const CSurface& surface)
    : m_patches(std::make_unique<Patches>(surface)) {}

// Defined here because unique_ptr needs the complete Patches type to destroy it.
CSurfaceProbe::~CSurfaceProbe() = default;

std::optional<SurfacePoint> SurfaceLineHit(const CSurface& surface, Vec3f origin, Vec3f direction) {
    // Converts the whole net for one answer; for repeated questions on one surface, keep a probe
    // instead.
    return CSurfaceProbe(surface).LineHit(origin, direction);
}

std::optional<SurfacePoint> NearestSurfacePoint(const CSurface& surface, Vec3f p,
                                                const SurfacePoint* start) {
    return CSurfaceProbe(surface).Nearest(p, start);
}

std::optional<SurfacePoint> CSurfaceProbe::LineHit(Vec3f origin, Vec3f direction) const {
    const PatchSet& patches = *m_patches;
    const D3 o = ToD3(origin);
    D3 d = ToD3(direction);
    const double length = std::sqrt(Dot(d, d));
    // Written as a negated comparison so that a length that is not a number is refused as well.
    if (!patches.Usable() || !(length > 1e-12))
        return std::nullopt;
    // With a unit direction t is a distance, and the limits below do not depend on how long the
    // caller's vector was.
    d = d * (1.0 / length);
    const int cols = patches.Patches() * kSamples + 1;
    std::vector<D3> grid;
    ForEachSample(patches, [&](int, int, double, double, D3 s) { grid.push_back(s); });
    // ForEachSample delivers complete rows, so the division is exact: 4 strips by 2 patches give
    // 33 x 17 = 561 samples.
    const int rows = static_cast<int>(grid.size()) / cols;
    std::optional<SurfacePoint> best;
    double bestT = std::numeric_limits<double>::infinity();
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j + 1 < cols; ++j) {
            const D3 corner[4] = {grid[i * cols + j], grid[(i + 1) * cols + j],
                                  grid[(i + 1) * cols + j + 1], grid[i * cols + j + 1]};
            const double cu[4] = {0, 1, 1, 0}, cv[4] = {0, 0, 1, 1};
            for (int half : {0, 1}) {
                // The cell as the triangles (0, 1, 2) and (0, 2, 3).
                const int a = 0, b = 1 + half, c = 2 + half;
                const D3 e1 = corner[b] - corner[a], e2 = corner[c] - corner[a];
                // Barycentric line and triangle test. The sign of det is not used to reject, so
                // triangles facing either way count; a value near zero means a line parallel to
                // the triangle or a triangle without area.
                const D3 pv = Cross(d, e2);
                const double det = Dot(e1, pv);
                if (std::fabs(det) < 1e-18)
                    continue;
                const D3 tv = o - corner[a];
                const double bu = Dot(tv, pv) / det;
                const D3 qv = Cross(tv, e1);
                const double bv = Dot(d, qv) / det;
                // A little slack so a line through a shared edge is not lost between cells.
                if (bu < -1e-6 || bv < -1e-6 || bu + bv > 1 + 1e-6)
                    continue;
                double t = Dot(e2, qv) / det;
                // Turns the place in the flat triangle into parameters to start from. For i = 10,
                // j = 3, the first half, bu = 0.5 and bv = 0.25, u is 10.75 / 8 = 1.34375 and v is
                // 3.25 / 8 = 0.40625.
                double u = (i + cu[a] + bu * (cu[b] - cu[a]) + bv * (cu[c] - cu[a])) / kSamples;
                double v = (j + cv[a] + bu * (cv[b] - cv[a]) + bv * (cv[c] - cv[a])) / kSamples;
                // Refinement must come first because it replaces the triangle's t with the
                // surface's own. The comparison also drops a crossing found again from a
                // neighbouring triangle. Negative t is accepted: this is a line, not a ray.
                if (!RefineLineHit(patches, o, d, u, v, t) || t >= bestT)
                    continue;
                bestT = t;
                best = patches.At(u, v);
            }
        }
    }
    return best;
}

std::optional<SurfacePoint> CSurfaceProbe::Nearest(Vec3f p, const SurfacePoint* start) const {
    const PatchSet& patches = *m_patches;
    if (!patches.Usable())
        return std::nullopt;
    const D3 target = ToD3(p);
    double u = start ? start->u : 0, v = start ? start->v : 0;
    double nearest = std::numeric_limits<double>::infinity();
    // In this callback su and sv are the sample's parameters, not derivatives. The strict
    // comparison keeps the first of equally near samples.
    if (!start)
        ForEachSample(patches, [&](int, int, double su, double sv, D3 s) {
            const double d2 = Dot(s - target, s - target);
            if (d2 < nearest) {
                nearest = d2;
                u = su;
                v = sv;
            }
        });
    // Gauss-Newton on |S - p|^2: the step solves the normal equations of [su sv] (du dv) = p - S.
    // Far from a tight curve the full step overshoots, so it is halved until it comes closer.
    for (int step = 0; step < kNewtonSteps; ++step) {
        D3 s, su, sv;
        patches.Evaluate(u, v, s, su, sv);
        const D3 r = target - s;
        const double a = Dot(su, su), b = Dot(su, sv), c = Dot(sv, sv);
        const double det = a * c - b * b;
        // Dependent tangents give no step; the search stops and the current point is returned.
        if (std::fabs(det) < 1e-18)
            break;
        const double ru = Dot(su, r), rv = Dot(sv, r);
        double du = (c * ru - b * rv) / det, dv = (a * rv - b * ru) / det;
        bool closer = false;
        // The halving in the loop header also runs after a step is accepted, so du and dv leave
        // the loop at half the accepted step, and the size test below measures that half.
        for (int halving = 0; halving < 30 && !closer; ++halving, du *= 0.5, dv *= 0.5) {
            double nu = u + du, nv = v + dv;
            D3 ns, nsu, nsv;
            patches.Evaluate(nu, nv, ns, nsu, nsv);
            // Equal distance counts as closer, so a step at the minimum is accepted and the search
            // ends through its small size.
            if (Dot(target - ns, target - ns) <= Dot(r, r)) {
                u = nu;
                v = nv;
                closer = true;
            }
        }
        if (!closer || du * du + dv * dv < 1e-20)
            break;
    }
    return patches.At(u, v);
}

void ForEachSurfaceIn(const CModelObject& object, const std::function<void(const CSurface&)>& fn) {
    std::vector<const CModelObject*> pending{&object};
    while (!pending.empty()) {
        const CModelObject* next = pending.back();
        pending.pop_back();
        // A null operand may be on the stack: dynamic_cast turns a null pointer into null, so both
        // tests fail and it is skipped.
        if (const auto* surface = dynamic_cast<const CSurface*>(next))
            fn(*surface);
        else if (const auto* body = dynamic_cast<const CBoolean*>(next))
            for (const auto& operand : body->m_operands)
                pending.push_back(operand.get());
    }
}

std::optional<ModelHit> NearestModelHit(CObjectList& list, Vec3f origin, Vec3f direction) {
    std::optional<ModelHit> best;
    double bestT = std::numeric_limits<double>::infinity();
    const D3 d = ToD3(direction);
    const double length2 = Dot(d, d);
    for (CModelObject* object = list.First(); object; object = object->m_next) {
        if (object->m_state != kStateShown && object->m_state != kStatePicked)
            continue;
        ForEachSurfaceIn(*object, [&](const CSurface& surface) {
            const std::optional<SurfacePoint> hit = SurfaceLineHit(surface, origin, direction);
            if (!hit)
                return;
            // Measures t in lengths of direction, the same unit for each surface, so hits can be
            // compared. A direction of no length yields no hit and does not reach this division.
            const double t = Dot(ToD3(hit->point) - ToD3(origin), d) / length2;
            if (t < bestT) {
                bestT = t;
                // Records the list's own object, even when the surface sits deep inside a body.
                // Both are plain pointers into the model and hold only as long as those objects
                // exist.
                best = ModelHit{object, &surface, *hit};
            }
        });
    }
    return best;
}

}  // namespace orvane
