// POLYLINE and LWPOLYLINE entities into curves and polygon meshes.
#include "exchange/dxf_polyline.h"

#include <cmath>
#include <cstdlib>

#include "exchange/dxf_collector.h"
#include "exchange/dxf_entities.h"
#include "exchange/dxf_ocs.h"

namespace orvane {
namespace {

constexpr double kSamePoint = 0.00001;
constexpr long kClosed = 1;
constexpr long kMeshClosedN = 32;
constexpr long k3dPolyline = 8;
constexpr long kPolygonMesh = 16;
constexpr long kPolyface = 64;
constexpr long kVertexSplineFrame = 16;
constexpr long kVertexPolyface = 128;
constexpr long kVertexMesh = 64;
// Bulges below this are straight: the arc would be flatter than float precision.
constexpr double kStraightBulge = 1e-9;

struct PlaneVertex {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double bulge = 0.0;
};

bool SameVertex(const PlaneVertex& a, const PlaneVertex& b) {
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint &&
           std::fabs(a.z - b.z) < kSamePoint;
}

// The arc from a to b of bulge b.bulge (the tangent of a quarter of its angle, positive
// counterclockwise): its interior points in the plane.
void AppendBulge(const PlaneVertex& a, const PlaneVertex& b, double bulge,
                 std::vector<DxfPlanePoint>& points) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double chord = std::sqrt(dx * dx + dy * dy);
    if (std::fabs(bulge) < kStraightBulge || !(chord > 0.0))
        return;
    const double sweep = 4.0 * std::atan(bulge);
    // The centre lies on the chord's perpendicular, left of it for counterclockwise arcs.
    const double offset = (1.0 - bulge * bulge) / (4.0 * bulge);
    const DxfPlanePoint centre{(a.x + b.x) / 2 - dy * offset, (a.y + b.y) / 2 + dx * offset};
    const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
    const double start = std::atan2(a.y - centre.y, a.x - centre.x);
    AppendDxfArcInterior(centre, radius, start, sweep, DxfArcSpans(sweep * kRadiansToDegrees),
                         points);
}

// The outline of vertices in their OCS plane: repeated points dropped, closed by the flag or
// by a last vertex that repeats the first, bulges turned into arcs.
void AddPlaneOutline(std::vector<PlaneVertex> vertices, bool closed, const CDxfOcs& ocs,
                     std::string_view type, CDxfCollector& out) {
    std::vector<PlaneVertex> kept;
    for (const PlaneVertex& v : vertices) {
        if (kept.empty() || !SameVertex(v, kept.back()))
            kept.push_back(v);
        else
            kept.back().bulge = v.bulge;
    }
    if (kept.empty())
        return out.Damaged(type);
    if (kept.size() > 2 && SameVertex(kept.back(), kept.front())) {
        kept.pop_back();
        closed = true;
    }
    const std::size_t n = kept.size();
    std::vector<Vec3f> points;
    bool damaged = false;
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<DxfPlanePoint> plane{{kept[i].x, kept[i].y}};
        if (n > 1 && (i + 1 < n || closed))
            AppendBulge(kept[i], kept[(i + 1) % n], kept[i].bulge, plane);
        if (!out.Room(points.size() + plane.size()))
            return;  // the import is refused as too large
        for (const DxfPlanePoint p : plane) {
            double w[3];
            ocs.ToWorld(p.x, p.y, kept[i].z, w);
            points.push_back(ToFloatPoint(w[0], w[1], w[2], damaged));
        }
    }
    if (damaged)
        return out.Damaged(type);
    out.AddCurve(std::move(points), closed && n > 1, 0);
}

// Polyface: vertex records (flags 128 + 64) hold the points, face records (flag 128 alone)
// hold up to four 1-based vertex numbers in 71 to 74, negative for a hidden edge and 0 for an
// unused corner. Faces naming a missing vertex, or fewer than three distinct ones, are bad.
void AddPolyface(const std::vector<DxfEntity>& records, std::string_view type, CDxfCollector& out) {
    std::vector<Vec3f> points;
    std::vector<std::vector<long>> numbered;
    for (const DxfEntity& record : records) {
        CDxfValues values(record);
        const long flags = values.Integer(70);
        const Vec3f p = values.Point(0);
        std::vector<long> corners;
        for (int code = 71; code <= 74; ++code)
            corners.push_back(values.Integer(code));
        if (values.Damaged())
            return out.Damaged(type);
        if ((flags & kVertexPolyface) != 0 && (flags & kVertexMesh) == 0)
            numbered.push_back(std::move(corners));
        else
            points.push_back(p);
    }
    std::vector<std::vector<int>> faces;
    int bad = 0;
    for (const std::vector<long>& corners : numbered) {
        std::vector<int> face;
        bool valid = true;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const long number = std::labs(corners[k]);
            if (number == 0 && k >= 3)
                continue;
            if (number == 0 || number > static_cast<long>(points.size())) {
                valid = false;
                break;
            }
            const int index = static_cast<int>(number - 1);
            if (face.empty() || (index != face.back() && index != face.front()))
                face.push_back(index);
        }
        if (valid && face.size() >= 3)
            faces.push_back(std::move(face));
        else
            ++bad;
    }
    out.BadFaces(bad);
    if (faces.empty())
        return out.Damaged(type);
    out.AddMesh(std::move(points), std::move(faces));
}

// Polygon mesh: M x N vertices row after row (M in 71, N in 72), quadrilateral faces, closed
// in M by flag 1 and in N by flag 32.
void AddPolygonMesh(CDxfValues& header, const std::vector<DxfEntity>& records,
                    std::string_view type, CDxfCollector& out) {
    const long flags = header.Integer(70);
    const long m = header.Integer(71), n = header.Integer(72);
    if (header.Damaged() || m < 2 || n < 2 || m * n != static_cast<long>(records.size()))
        return out.Damaged(type);
    std::vector<Vec3f> points;
    for (const DxfEntity& record : records) {
        CDxfValues values(record);
        points.push_back(values.Point(0));
        if (values.Damaged())
            return out.Damaged(type);
    }
    const long rows = (flags & kClosed) != 0 ? m : m - 1;
    const long columns = (flags & kMeshClosedN) != 0 ? n : n - 1;
    std::vector<std::vector<int>> faces;
    for (long i = 0; i < rows; ++i) {
        for (long j = 0; j < columns; ++j) {
            const auto at = [&](long r, long c) { return static_cast<int>((r % m) * n + c % n); };
            faces.push_back({at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)});
        }
    }
    out.AddMesh(std::move(points), std::move(faces));
}

}  // namespace

void ReadDxfPolyline(const DxfEntity& header, const std::vector<DxfEntity>& vertices,
                     CDxfCollector& out) {
    CDxfValues values(header);
    const long flags = values.Integer(70);
    if (values.Damaged())
        return out.Damaged(header.type);
    if ((flags & kPolyface) != 0)
        return AddPolyface(vertices, header.type, out);
    if ((flags & kPolygonMesh) != 0)
        return AddPolygonMesh(values, vertices, header.type, out);
    const bool planar = (flags & k3dPolyline) == 0;
    // A 2D polyline lies in its OCS plane at the header's elevation (30, or 38 of old
    // writers); without one, each vertex keeps its own z.
    const bool hasElevation = values.Has(30) || values.Has(38);
    const double elevation = values.Has(30) ? values.Number(30) : values.Number(38);
    const CDxfOcs ocs(planar ? values.Extrusion() : Vec3f{0, 0, 1});
    if (values.Damaged())
        return out.Damaged(header.type);
    std::vector<PlaneVertex> points;
    PlaneVertex last;  // a coordinate a vertex does not give keeps the previous one's
    for (const DxfEntity& record : vertices) {
        CDxfValues v(record);
        if ((v.Integer(70) & kVertexSplineFrame) != 0)
            continue;  // the frame of a spline-fit polyline, not a point on it
        last = {v.Number(10, last.x), v.Number(20, last.y), v.Number(30, last.z),
                planar ? v.Number(42) : 0.0};
        if (v.Damaged())
            return out.Damaged(header.type);
        points.push_back(last);
        if (planar && hasElevation)
            points.back().z = elevation;
    }
    AddPlaneOutline(std::move(points), (flags & kClosed) != 0, ocs, header.type, out);
}

void ReadDxfLwPolyline(const DxfEntity& entity, CDxfCollector& out) {
    CDxfValues values(entity);
    const long flags = values.Integer(70);
    const long declared = values.Integer(90, -1);
    const double elevation = values.Number(38);
    const CDxfOcs ocs(values.Extrusion());
    std::vector<PlaneVertex> points;
    for (const DxfGroup& g : entity.groups) {
        if (g.code != 10 && g.code != 20 && g.code != 42)
            continue;
        const std::optional<double> number = ParseDxfNumber(g.value);
        if (!number || (g.code != 10 && points.empty())) {
            values.MarkDamaged();
            break;
        }
        if (g.code == 10)
            points.push_back({*number, 0.0, elevation, 0.0});
        else if (g.code == 20)
            points.back().y = *number;
        else
            points.back().bulge = *number;
    }
    // A vertex count that disagrees with the vertices is a broken record.
    if (values.Damaged() || (declared >= 0 && declared != static_cast<long>(points.size())))
        return out.Damaged(entity.type);
    AddPlaneOutline(std::move(points), (flags & kClosed) != 0, ocs, entity.type, out);
}

}  // namespace orvane
