// Extend, Revolve, Loft and the primitives: nets whose rows are copies of a curve.
#include "modelling/surface_construction.h"

#include <cmath>
#include <utility>

#include "model/object_cast.h"
#include "model/object_list.h"

namespace orvane {
namespace {

// Knot circles of radius 1 need control points at 3 / (cos(60 degrees) + 2) for 6 per turn.
constexpr double kSixthTurn = 60.0 * kDegreesToRadians;
// 3 / 2.5 = 1.2. A knot point is (previous + 4 * own + next) / 6, so its radius is 1.2 * (4 + 2 *
// 0.5) / 6 = 1.
const float kCircleRadius = static_cast<float>(3.0 / (std::cos(kSixthTurn) + 2.0));

// Points are stored row after row, so row u, column v is at u * nV + v. Nothing here checks that
// nU * nV equals the number of points; the callers must see to it.
std::unique_ptr<CSurface> NewSurface(std::vector<Vec3f> points, int nU, int nV) {
    auto surface = std::make_unique<CSurface>();
    surface->SetPoints(std::move(points));
    surface->m_uCount = nU;
    surface->m_vCount = nV;
    return surface;
}

// Rows of a curve repeated under step, the first row being profile.
std::unique_ptr<CSurface> RepeatedRows(const CCurve& curve, std::vector<Vec3f> profile, int count,
                                       const Matrix4f& step) {
    const int n = static_cast<int>(profile.size());
    std::vector<Vec3f> net;
    net.reserve(static_cast<size_t>(count) * n);
    net.insert(net.end(), profile.begin(), profile.end());
    // Each row is made from the one before it, so step accumulates: row 3 is the profile moved
    // three times.
    for (int k = 1; k < count; ++k)
        for (int i = 0; i < n; ++i)
            net.push_back(TransformPoint(step, net[static_cast<size_t>(k - 1) * n + i]));
    auto surface = NewSurface(std::move(net), count, n);
    CopyVFrom(*surface, curve);
    return surface;
}

// Control points 60 degrees apart, outside the unit circle: i = 0 gives (1.2, 0, z) and i = 1
// about (0.6, 1.04, z).
Vec3f CirclePoint(int i, float z) {
    const double angle = i * kSixthTurn;
    return {kCircleRadius * static_cast<float>(std::cos(angle)),
            kCircleRadius * static_cast<float>(std::sin(angle)), z};
}

// Six rows of two points round the z axis: the circle at z = -1 and top(i).
template <typename Top>
std::unique_ptr<CSurface> SixRowsOfTwo(Top top) {
    std::vector<Vec3f> net;
    for (int i = 0; i < 6; ++i) {
        net.push_back(CirclePoint(i, -1.0f));
        net.push_back(top(i));
    }
    // The rows go round the axis, so U is closed. A row of two points is a straight line, for
    // which one V step is enough.
    auto surface = NewSurface(std::move(net), 6, 2);
    surface->m_uClosed = 1;
    surface->m_vSteps = 1;
    return surface;
}

}  // namespace

// Fits surfaces whose rows run like the curve; U is left as it was, for the caller to set.
void CopyVFrom(CSurface& surface, const CCurve& curve) {
    surface.m_vClosed = curve.m_closed;
    surface.m_vStartFree = curve.m_startFree;
    surface.m_vEndFree = curve.m_endFree;
    surface.m_vSteps = curve.m_steps;
}

void CopyUFrom(CSurface& surface, const CCurve& rail) {
    surface.m_uClosed = rail.m_closed;
    surface.m_uStartFree = rail.m_startFree;
    surface.m_uEndFree = rail.m_endFree;
    surface.m_uSteps = rail.m_steps;
}

std::unique_ptr<CSurface> ExtendCurve(const CCurve& curve, int count, const Matrix4f& step) {
    if (count < 2 || curve.m_points.empty())
        return nullptr;
    return RepeatedRows(curve, curve.m_points, count, step);
}

// The profile is widened first and then repeated by RepeatedRows, so all rows share the same
// correction. f is checked because it selects matrix columns and coordinates below.
std::unique_ptr<CSurface> RevolveCurve(const CCurve& curve, int number, const Matrix4f& step, int f,
                                       bool fullRevolution) {
    if (number < 2 || curve.m_points.empty() || f < 0 || f > 2)
        return nullptr;
    // The two axes across f in cyclic order: f = 2 gives c = 0 and d = 1, f = 1 gives c = 2 and d
    // = 0.
    const int c = (f + 1) % 3;
    const int d = (f + 2) % 3;
    // step(c, c) is the cosine of the step angle, so 60 degrees gives 1.2 and 90 degrees 1.5. A
    // cosine is at least -1, so for a rotation the divisor stays at 1 or more.
    const float scale = 3.0f / (step(c, c) + 2.0f);
    std::vector<Vec3f> profile = curve.m_points;
    // The coordinate along the axis is left alone, so heights on the profile don't change.
    for (Vec3f& p : profile) {
        p[c] *= scale;
        p[d] *= scale;
    }
    auto surface = RepeatedRows(curve, std::move(profile), number, step);
    surface->m_uClosed = fullRevolution ? 1 : 0;
    // step(c, d) carries the sine, whose sign tells the sense of turning; a sine of 0 counts as
    // positive.
    surface->m_orientation = step(c, d) >= 0.0f ? 1 : -1;
    return surface;
}

// Both kinds are reduced to one signature, so a curve can match a surface whose rows have its
// length and flags. Step counts are not compared; LoftSurface takes them from the first item.
bool LoftItemsMatch(const CModelObject& first, const CModelObject& item) {
    struct Signature {
        int count, closed, startFree, endFree;
        bool operator==(const Signature&) const = default;
    };
    const auto signatureOf = [](const CModelObject& object, Signature& s) {
        if (const auto* curve = dynamic_cast<const CCurve*>(&object)) {
            s = {curve->PointCount(), curve->m_closed, curve->m_startFree, curve->m_endFree};
            return true;
        }
        if (const auto* surface = dynamic_cast<const CSurface*>(&object)) {
            s = {surface->m_vCount, surface->m_vClosed, surface->m_vStartFree, surface->m_vEndFree};
            return true;
        }
        return false;
    };
    Signature a{};
    Signature b{};
    return signatureOf(first, a) && signatureOf(item, b) && a == b;
}

std::unique_ptr<CSurface> LoftSurface(const std::vector<const CModelObject*>& items) {
    if (items.size() < 2)
        return nullptr;
    // The first item is also compared with itself, which refuses it when it is neither a curve nor
    // a surface.
    for (const CModelObject* item : items)
        if (!item || !LoftItemsMatch(*items.front(), *item))
            return nullptr;
    std::vector<Vec3f> net;
    int rows = 0;
    for (const CModelObject* item : items) {
        const auto& points = ObjectAs<CPointSetObject>(*item).m_points;
        net.insert(net.end(), points.begin(), points.end());
        if (const auto* surface = dynamic_cast<const CSurface*>(item))
            rows += surface->m_uCount;
        else
            ++rows;
    }
    // The row length comes from the totals: a curve of 5 points and a surface of 3 rows of 5 make
    // 20 points in 4 rows, so nV is 5.
    const int nV = static_cast<int>(net.size()) / rows;
    if (nV <= 0 || static_cast<size_t>(rows) * nV != net.size())
        return nullptr;  // a damaged surface whose counts disagree with its points
    auto surface = NewSurface(std::move(net), rows, nV);
    if (const auto* curve = dynamic_cast<const CCurve*>(items.front())) {
        CopyVFrom(*surface, *curve);
    } else {
        // The surface's rows run along V, so its V settings carry over; its U settings are not
        // taken, since the loft's rows come from several items.
        const auto& first = ObjectAs<CSurface>(*items.front());
        surface->m_vClosed = first.m_vClosed;
        surface->m_vStartFree = first.m_vStartFree;
        surface->m_vEndFree = first.m_vEndFree;
        surface->m_vSteps = first.m_vSteps;
    }
    return surface;
}

// Both circles use the same angle for row i, so the sides run parallel to the axis.
std::unique_ptr<CSurface> MakeCylinder() {
    return SixRowsOfTwo([](int i) { return CirclePoint(i, 1.0f); });
}

// The upper points of all six rows coincide at the apex.
std::unique_ptr<CSurface> MakeCone() {
    return SixRowsOfTwo([](int) { return Vec3f{0.0f, 0.0f, 1.0f}; });
}

// A half circle from pole to pole, turned in six rows round z. One factor a puts the profile's
// knot points on the unit circle; the second in x does the same for the circles of revolution.
std::unique_ptr<CSurface> MakeSphere() {
    const double a = kCircleRadius;
    std::vector<Vec3f> net;
    for (int j = 0; j < 6; ++j) {
        const double longitude = j * kSixthTurn;
        for (int i = 0; i < 6; ++i) {
            // Latitude is counted from the lower pole: i = 1 is 0 degrees and i = 4 is 180, whose
            // knot points are (0, 0, -1) and (0, 0, 1). The points at -60 and 240 degrees lie one
            // step past the poles, and the free V ends go with them.
            const double latitude = (i - 1) * kSixthTurn;
            const double x = a * a * std::sin(latitude);
            net.push_back({static_cast<float>(x * std::cos(longitude)),
                           static_cast<float>(x * std::sin(longitude)),
                           static_cast<float>(-a * std::cos(latitude))});
        }
    }
    auto surface = NewSurface(std::move(net), 6, 6);
    surface->m_uClosed = 1;
    surface->m_vStartFree = 1;
    surface->m_vEndFree = 1;
    return surface;
}

std::unique_ptr<CCurve> CircularPipeSection() {
    auto section = std::make_unique<CCurve>();
    std::vector<Vec3f> points;
    for (int i = 0; i < 6; ++i)
        points.push_back(CirclePoint(i, 0.0f));
    section->SetPoints(std::move(points));
    section->m_closed = 1;
    return section;
}

std::vector<CSurface*> ConstructFromPickedCurves(
    CObjectList& list, const std::function<std::unique_ptr<CSurface>(const CCurve&)>& make,
    const CModelObject* except) {
    // The new level is opened before the first curve is marked deleted, so the curves replaced
    // here are kept together on it.
    list.PushDeleteLevels();
    std::vector<CSurface*> built;
    list.ForEachObject(
        [&](CModelObject& object) {
            if (&object == except)
                return;
            // When make refuses, the curve is passed over before its state changes and stays
            // picked.
            std::unique_ptr<CSurface> surface = make(ObjectAs<CCurve>(object));
            if (!surface)
                return;
            // The list takes ownership; built holds plain pointers to the surfaces in it.
            built.push_back(static_cast<CSurface*>(list.AppendObject(std::move(surface))));
            object.m_state = kStateDeleted;
        },
        kStatePicked, kTypeCurve);
    if (built.empty())
        list.PopDeleteLevels();
    return built;
}

}  // namespace orvane
