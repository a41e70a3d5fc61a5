// Laying out a pavé row: the curve projected onto the surface, then stone after stone at the
// spacing of their girdles.
#include "modelling/pave_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/bspline_curve.h"
#include "model/curve.h"
#include "model/surface.h"
#include "modelling/surface_probe.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

constexpr int kPathSteps = 32;  // samples per curve span
constexpr int kBisections = 60;
constexpr double kEndSlack = 1e-4;  // millimetres
// The walk along a row's path takes at most this many steps in all (its stones walk it once
// between them, each from where the last stopped): an eighth of a stone's spacing, but never
// so fine that a path thousands of stones long, or one whose frames never draw apart, takes
// more; a row holds at most kMaxPaveStones stones.
constexpr double kMaxWalkSteps = 8.0 * kMaxPaveStones;

// The curve projected onto the surface, with the arc length up to each sample.
struct SurfacePath {
    std::vector<SurfacePoint> points;
    std::vector<double> lengths;
    double Length() const { return lengths.empty() ? 0.0 : lengths.back(); }
};

// Nothing when the curve has no polyline or strays farther than reach from the surface.
std::optional<SurfacePath> ProjectCurve(const CCurve& curve, const CSurfaceProbe& surface,
                                        double reach) {
    const std::vector<Vec3f> eval =
        BuildCurveEvalPoints(curve.m_points.data(), curve.PointCount(), 1,
                             {curve.m_startFree, curve.m_endFree, curve.m_closed});
    const std::vector<Vec3f> polyline =
        EvaluateCurve(eval.data(), static_cast<int>(eval.size()), kPathSteps);
    if (polyline.size() < 2)
        return std::nullopt;
    SurfacePath path;
    const SurfacePoint* previous = nullptr;
    for (const Vec3f& q : polyline) {
        std::optional<SurfacePoint> p = surface.Nearest(q, previous);
        // A start from the last sample may settle on a far fold; the whole search decides then.
        if (p && LengthSquared(p->point - q) > reach * reach)
            p = surface.Nearest(q);
        if (!p || !IsFinite(p->point) || LengthSquared(p->point - q) > reach * reach)
            return std::nullopt;
        const double step = path.points.empty()
                                ? 0.0
                                : std::sqrt(LengthSquared(p->point - path.points.back().point));
        path.lengths.push_back(path.Length() + step);
        path.points.push_back(*p);
        previous = &path.points.back();
    }
    return path;
}

// Stones along a path at arc positions, with the normal turned to one side for the row.
class PathFrames {
public:
    PathFrames(const SurfacePath& path, const CSurfaceProbe& surface, double size, double depth,
               float side, bool closed)
        : m_path(path),
          m_surface(surface),
          m_size(size),
          m_depth(depth),
          m_side(side),
          m_closed(closed) {}

    // A closed path goes round again past its length.
    StoneFrame At(double a) const {
        if (m_closed && m_path.Length() > 0)
            a = std::fmod(a, m_path.Length());
        const std::vector<double>& s = m_path.lengths;
        const std::size_t i = static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(std::upper_bound(s.begin(), s.end(), a) - s.begin() - 1, 0,
                                       static_cast<std::ptrdiff_t>(s.size()) - 2));
        const SurfacePoint& p0 = m_path.points[i];
        const SurfacePoint& p1 = m_path.points[i + 1];
        const double span = s[i + 1] - s[i];
        const float f = span > 0 ? static_cast<float>((a - s[i]) / span) : 0.0f;
        const Vec3f q = p0.point + (p1.point - p0.point) * f;
        const SurfacePoint on = m_surface.Nearest(q, &p0).value_or(p0);
        return FrameOnSurface(on.point, on.normal * m_side, p1.point - p0.point, m_size, m_depth);
    }

private:
    const SurfacePath& m_path;
    const CSurfaceProbe& m_surface;
    double m_size;
    double m_depth;
    float m_side;
    bool m_closed;
};

double Distance(const StoneFrame& a, const StoneFrame& b) {
    return std::sqrt(LengthSquared(a.girdleCentre - b.girdleCentre));
}

// The arc position after `from` where the next stone's girdle centre lies `spacing` from the
// frame at `from`; nothing when that would put the stone past `end`.
std::optional<double> NextPosition(const PathFrames& frames, double from, double spacing,
                                   double step, double end) {
    const StoneFrame start = frames.At(from);
    // A row laid to fill the path exactly may end a rounding error past its end.
    const double last = end + kEndSlack;
    double low = from, high = from;
    while (Distance(start, frames.At(high)) < spacing) {
        if (high >= last)
            return std::nullopt;
        low = high;
        high = std::min(high + step, last);
    }
    for (int i = 0; i < kBisections; ++i) {
        const double middle = 0.5 * (low + high);
        (Distance(start, frames.At(middle)) < spacing ? low : high) = middle;
    }
    return high;
}

}  // namespace

int CheckPaveValues(const PaveRequest& request) {
    if (!(request.count >= 0 && request.count <= kMaxPaveStones))
        return kStrPaveTooMany;
    if (!(request.minSize >= kMinStoneSize && request.maxSize <= kMaxStoneSize &&
          request.minSize <= request.maxSize))
        return kStrPaveBadSizes;
    if (!(request.gap >= 0.0 && request.gap <= kMaxPaveGap))
        return kStrPaveBadGap;
    return CheckStoneValues(request.minSize, request.depth);
}

PaveLayout LayOutPave(const CCurve& curve, const CSurface& surface, const PaveRequest& request,
                      std::span<const StoneFrame> already) {
    PaveLayout layout;
    if ((layout.message = CheckPaveValues(request)) != 0)
        return layout;
    const CSurfaceProbe probe(surface);
    const std::optional<SurfacePath> path =
        ProjectCurve(curve, probe, std::max(request.maxSize, 1.0));
    if (!path) {
        layout.message = kStrPaveCurveMisses;
        return layout;
    }
    const double length = path->Length();
    const double fit = (length - (request.count - 1) * request.gap) / std::max(request.count, 1);
    layout.size =
        request.count > 0 ? std::clamp(fit, request.minSize, request.maxSize) : request.maxSize;
    // Round a closed curve the last stone keeps the gap to the first as well.
    const bool closed = curve.m_closed != 0;
    const double wanted = request.count > 0 ? request.count
                          : closed
                              ? std::floor(length / (layout.size + request.gap))
                              : std::floor((length + request.gap) / (layout.size + request.gap));
    if (wanted > kMaxPaveStones) {
        layout.message = kStrPaveTooMany;
        return layout;
    }
    const double radius = 0.5 * layout.size, end = closed ? length + radius : length - radius;
    if (wanted < 1 || length - radius < radius) {
        layout.message = kStrPaveNoneFits;
        return layout;
    }
    const bool turn =
        LengthSquared(request.facing) > 0 && Dot(path->points.front().normal, request.facing) < 0;
    const PathFrames frames(*path, probe, layout.size, request.depth, turn ? -1.0f : 1.0f, closed);
    const double spacing = layout.size + request.gap;
    const double step = std::max(spacing / 8.0, (end - radius) / kMaxWalkSteps);
    std::optional<double> at = radius;
    const auto placed = [&] { return static_cast<double>(layout.stones.size()) + layout.leftOut; };
    while (at && placed() < wanted) {
        const StoneFrame frame = frames.At(*at);
        const auto near = [&](const StoneFrame& other) {
            return Distance(frame, other) < 0.5 * (frame.size + other.size) + request.gap - 1e-3;
        };
        const bool overlaps = std::any_of(layout.stones.begin(), layout.stones.end(), near) ||
                              std::any_of(already.begin(), already.end(), near);
        if (overlaps)
            ++layout.leftOut;
        else
            layout.stones.push_back(frame);
        if (placed() < wanted)
            at = NextPosition(frames, *at, spacing, step, end);
    }
    return layout;
}

}  // namespace orvane
