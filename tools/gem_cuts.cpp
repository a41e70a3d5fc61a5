// Building the brilliant and step cuts, in double precision until the points become float32.
#include "gem_cuts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace orvane::gems {
namespace {

// Gem solids are built here as indexed polygon meshes. A brilliant samples its girdle from an
// inside test and joins eight sectors of facets to it, while a step cut insets a given outline row
// by row. Both add their facets through AddFace, which settles winding and flatness, and both
// finish with Normalise, so stones of different size come out at a common width. ToPolyMesh is the
// separate last step, where double precision is given up.
constexpr double kDegree = std::numbers::pi / 180.0;

Point3 operator-(Point3 a, Point3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(Point3 a, Point3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Newell's normal: exact for planar polygons, a fair average for others.
Point3 FaceNormal(const GemMesh& mesh, const std::vector<int>& face) {
    // Sums one term per edge, the last edge closing back to the first point. The result is not a
    // unit vector: its length is twice the area of a planar face, so callers divide by it when
    // they need a distance.
    Point3 n;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Point3 a = mesh.points[static_cast<std::size_t>(face[i])];
        const Point3 b = mesh.points[static_cast<std::size_t>(face[(i + 1) % face.size()])];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

bool IsPlanar(const GemMesh& mesh, const std::vector<int>& face) {
    const Point3 n = FaceNormal(mesh, face);
    const double length = std::sqrt(Dot(n, n));
    const Point3 origin = mesh.points[static_cast<std::size_t>(face[0])];
    for (int index : face) {
        const Point3 d = mesh.points[static_cast<std::size_t>(index)] - origin;
        // Dividing both sides by length shows the test: a corner may lie at most 1e-9 from the
        // plane through the first corner. The multiplied form avoids a division by zero for a face
        // without area.
        if (std::abs(Dot(d, n)) > 1e-9 * length)
            return false;
    }
    return true;
}

// Adds the face turned so that its normal agrees with outward. A quadrilateral that is not
// flat becomes two triangles along the diagonal that folds outwards (a ridge, not a valley),
// so every facet stays a plane and a convex stone stays convex.
void AddFace(GemMesh& mesh, std::vector<int> face, Point3 outward) {
    // Callers may list corners in either direction. Only the sign of the dot product matters, so
    // outward can be a rough direction such as straight up for a sloping crown facet.
    if (Dot(FaceNormal(mesh, face), outward) < 0)
        std::reverse(face.begin(), face.end());
    // Runs after the turn above, since telling a ridge from a valley needs an outward normal. The
    // recursion goes one level deep, because triangles fail the size test.
    if (face.size() == 4 && !IsPlanar(mesh, face)) {
        const Point3 n = FaceNormal(mesh, {face[0], face[1], face[2]});
        const Point3 fourth = mesh.points[static_cast<std::size_t>(face[3])] -
                              mesh.points[static_cast<std::size_t>(face[0])];
        // If the fourth corner lies behind the plane of the first three, the diagonal 0-2 is the
        // ridge and gives triangles 0 1 2 and 0 2 3. Otherwise diagonal 1-3 is used, giving 1 2 3
        // and 1 3 0.
        const std::size_t a = Dot(fourth, n) < 0 ? 0 : 1;
        AddFace(mesh, {face[a], face[a + 1], face[a + 2]}, outward);
        AddFace(mesh, {face[a], face[a + 2], face[(a + 3) % 4]}, outward);
        return;
    }
    mesh.faces.push_back(std::move(face));
}

// Returns the index of the new point. Points are not merged, so facets share a corner only by
// using the same index.
int AddPoint(GemMesh& mesh, Point3 p) {
    mesh.points.push_back(p);
    return static_cast<int>(mesh.points.size()) - 1;
}

// The girdle point on the ray at angle phi, by bisection on the inside test.
Point3 GirdleAt(const BrilliantCut& cut, double phi) {
    const double cx = std::cos(phi);
    const double sy = std::sin(phi);
    double inner = 0.0;
    double outer = 1.0;
    // Doubles until the ray leaves the shape, so the shape must be bounded. A boundary at 3 takes
    // outer from 1 through 2 to 4.
    while (cut.inside(outer * cx, outer * sy))
        outer *= 2.0;
    // Sixty halvings shrink the bracket by 2^60, beyond what a double resolves at ordinary sizes.
    // The centre must be inside and each ray should cross the outline once, or the result may be
    // another crossing.
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (inner + outer);
        (cut.inside(middle * cx, middle * sy) ? inner : outer) = middle;
    }
    return {inner * cx, inner * sy, 0.0};
}

Point3 Along(Point3 girdle, double fraction, double z) {
    return {girdle.x * fraction, girdle.y * fraction, z};
}

// Half the smaller girdle extent: the radius the facet angles are measured against.
double ReferenceRadius(const std::vector<Point3>& girdle) {
    double minX = girdle[0].x, maxX = minX, minY = girdle[0].y, maxY = minY;
    for (const Point3& p : girdle) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // An outline 2 wide and 3 long gives 1, so the facet angles hold across the narrow side.
    return 0.5 * std::min(maxX - minX, maxY - minY);
}

}  // namespace

GemMesh BuildBrilliant(const BrilliantCut& cut) {
    constexpr int kMains = 8;
    // The count per sector is even, so a girdle point falls exactly midway between two mains. With
    // 4 segments per half sector there are 8 per sector and 64 around the girdle.
    const int perSector = 2 * cut.segmentsPerHalfSector;
    const int girdleCount = kMains * perSector;
    const double sector = 2.0 * std::numbers::pi / kMains;

    std::vector<Point3> girdle;
    for (int j = 0; j < girdleCount; ++j)
        girdle.push_back(GirdleAt(cut, sector * j / perSector));
    const double radius = ReferenceRadius(girdle);
    // The girdle value is a fraction of the full smaller extent: 0.03 on a stone 2 wide gives a
    // band 0.06 thick, 0.03 on each side of z = 0.
    const double halfGirdle = 0.5 * cut.girdle * 2.0 * radius;
    // Heights depend on how far along its ray a point lies, measured in the mirror plane of
    // its main facet, so every kite of the round stone is flat.
    const double halfCos = std::cos(sector / 2);
    // u is 1 at the girdle and 0 on the axis. With radius 1 and a crown angle of 45 degrees, u =
    // 0.6 lies 0.4 above the girdle's upper edge.
    auto crownZ = [&](double u) {
        return halfGirdle + (1 - u) * radius * std::tan(cut.crownAngle * kDegree);
    };
    auto pavilionZ = [&](double u) {
        return -halfGirdle - (1 - u) * radius * std::tan(cut.pavilionAngle * kDegree);
    };

    GemMesh mesh;
    const double t = cut.tableFraction;
    // On a round stone the middle of a table edge lies at t * halfCos along the ray between two
    // mains. A star fraction of 0 puts the star point there and 1 puts it on the girdle; with t =
    // 0.56 and 0.5 it lands at about 0.759.
    const double s = t * halfCos + cut.starFraction * (1 - t * halfCos);
    // Measured from the girdle inwards, so a fraction of 0.75 leaves the lower points a quarter of
    // the way out from the axis.
    const double p = 1 - cut.lowerGirdleFraction;
    std::vector<int> table, star, top, bottom, lower;
    for (int k = 0; k < kMains; ++k) {
        const Point3 main = girdle[static_cast<std::size_t>(k * perSector)];
        const Point3 between =
            girdle[static_cast<std::size_t>(k * perSector + cut.segmentsPerHalfSector)];
        table.push_back(AddPoint(mesh, Along(main, t, crownZ(t))));
        // The point sits half a sector away from the main facet's mirror plane, so its distance is
        // multiplied by halfCos before the height is taken. Using s alone would lift the kite's
        // side corners out of its plane.
        star.push_back(AddPoint(mesh, Along(between, s, crownZ(s * halfCos))));
        lower.push_back(AddPoint(mesh, Along(between, p, pavilionZ(p * halfCos))));
    }
    // The upper and lower girdle points are added in the same order as girdle, so one index names
    // a vertical pair in top and bottom.
    for (const Point3& g : girdle) {
        top.push_back(AddPoint(mesh, {g.x, g.y, halfGirdle}));
        bottom.push_back(AddPoint(mesh, {g.x, g.y, -halfGirdle}));
    }
    const int culet = AddPoint(mesh, {0, 0, pavilionZ(0)});

    const Point3 up{0, 0, 1};
    const Point3 down{0, 0, -1};
    AddFace(mesh, table, up);
    for (int k = 0; k < kMains; ++k) {
        const int next = (k + 1) % kMains;
        const int previous = (k + kMains - 1) % kMains;
        const int mainIndex = k * perSector;
        AddFace(mesh, {table[k], star[k], table[next]}, up);
        // star[k] lies after main k and star[previous] before it, so the kite spans the two half
        // sectors around its main. The pavilion kite below does the same with the lower points and
        // the culet.
        AddFace(mesh, {table[k], star[previous], top[mainIndex], star[k]}, up);
        AddFace(mesh, {bottom[mainIndex], lower[previous], culet, lower[k]}, down);
        // The star and lower points each fan out to every girdle segment of the sector, and the
        // modulo joins the last segment to point 0.
        for (int j = 0; j < perSector; ++j) {
            const int a = mainIndex + j;
            const int b = (a + 1) % girdleCount;
            AddFace(mesh, {star[k], top[a], top[b]}, up);
            AddFace(mesh, {lower[k], bottom[a], bottom[b]}, down);
        }
    }
    for (int a = 0; a < girdleCount; ++a) {
        const int b = (a + 1) % girdleCount;
        const Point3 edge =
            girdle[static_cast<std::size_t>(b)] - girdle[static_cast<std::size_t>(a)];
        // The girdle runs anticlockwise seen from above, so turning an edge a quarter clockwise
        // points outwards: on the right side, edge (0, 1) gives (1, 0).
        AddFace(mesh, {top[a], bottom[a], bottom[b], top[b]}, {edge.y, -edge.x, 0});
    }
    // Done before Normalise, so the valley tolerance applies in the units of the cut and not of
    // the scaled stone.
    if (cut.convex)
        FlipValleys(mesh);
    Normalise(mesh);
    return mesh;
}

namespace {

// The polygon with every edge moved inwards by d; the edges stay parallel to the originals.
std::vector<Point3> Offset(const std::vector<Point3>& polygon, double d, double z) {
    // The polygon must run anticlockwise, since the inward normal is the edge turned a quarter to
    // the left. Neighbouring points must differ, because each edge is divided by its length.
    const std::size_t n = polygon.size();
    std::vector<Point3> inward(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point3 edge = polygon[(i + 1) % n] - polygon[i];
        const double length = std::hypot(edge.x, edge.y);
        inward[i] = {-edge.y / length, edge.x / length, 0};
    }
    std::vector<Point3> result(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point3 a = inward[(i + n - 1) % n];
        const Point3 b = inward[i];
        // The corner moves along the sum of its two edge normals, scaled to end up d from both
        // edges. At a right angle the dot product is 0 and the shift is d along each normal; on a
        // straight run it is 1 and the two halves add up to d. An edge that doubles back on the
        // previous one would divide by zero.
        const double scale = d / (1.0 + Dot(a, b));
        result[i] = {polygon[i].x + scale * (a.x + b.x), polygon[i].y + scale * (a.y + b.y), z};
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Point3 before = polygon[(i + 1) % n] - polygon[i];
        const Point3 after = result[(i + 1) % n] - result[i];
        // An edge that shrank to nothing or turned round means the inset passed its limit. A
        // square of side 2 passes with d = 0.5, leaving edges of length 1, and throws with d = 1.
        if (Dot(before, after) <= 0)
            throw std::invalid_argument("step cut row too deep");
    }
    return result;
}

// Rows from the girdle ring inwards, each a ring of points; returns the rings' point indices.
std::vector<std::vector<int>> StepRings(GemMesh& mesh, const std::vector<Point3>& outline,
                                        const std::vector<StepRow>& rows, double z0, double sign) {
    std::vector<std::vector<int>> rings;
    double offset = 0.0;
    double z = z0;
    // Ring 0 is the outline itself at z0, so there is one ring more than there are rows, even when
    // rows is empty.
    for (std::size_t r = 0; r <= rows.size(); ++r) {
        if (r > 0) {
            // Row offsets are measured from the outline, not from the previous row, and should
            // grow. Offsets 0.1 and 0.3 at 45 degrees raise z by 0.1 and then by 0.2; sign -1
            // makes the same steps go down.
            const double step = rows[r - 1].offset - offset;
            z += sign * step * std::tan(rows[r - 1].angle * kDegree);
            offset = rows[r - 1].offset;
        }
        std::vector<int> ring;
        for (const Point3& point : Offset(outline, offset, z))
            ring.push_back(AddPoint(mesh, point));
        rings.push_back(std::move(ring));
    }
    return rings;
}

// Relies on the rings having equal length and matching order, as StepRings makes them. Inset edges
// stay parallel, so the quadrilaterals are flat apart from rounding. A single ring adds no faces.
void ConnectRings(GemMesh& mesh, const std::vector<std::vector<int>>& rings, Point3 outward) {
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const std::size_t n = rings[r].size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            AddFace(mesh, {rings[r][i], rings[r][j], rings[r + 1][j], rings[r + 1][i]}, outward);
        }
    }
}

}  // namespace

GemMesh BuildStepCut(const StepCut& cut) {
    std::vector<Point3> outline = cut.outline;
    const double halfGirdle = 0.5 * cut.girdle * 2.0 * ReferenceRadius(outline);
    GemMesh mesh;
    // Both halves start from the same outline at opposite heights, so crown[0] and pavilion[0] are
    // the two edges of the girdle band joined below.
    const auto crown = StepRings(mesh, outline, cut.crownRows, halfGirdle, 1.0);
    const auto pavilion = StepRings(mesh, outline, cut.pavilionRows, -halfGirdle, -1.0);
    const Point3 up{0, 0, 1};
    const Point3 down{0, 0, -1};
    ConnectRings(mesh, crown, up);
    ConnectRings(mesh, pavilion, down);
    // The innermost crown ring closes the stone as the table; without crown rows that is the upper
    // girdle ring itself.
    AddFace(mesh, crown.back(), up);
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Point3 edge = outline[j] - outline[i];
        AddFace(mesh, {crown[0][i], pavilion[0][i], pavilion[0][j], crown[0][j]},
                {edge.y, -edge.x, 0});
    }
    // This branch reads the angle of the last pavilion row, so at least one such row is required.
    if (cut.culetPoint) {
        // The last row runs down to the point below the centre of its ring.
        const std::vector<int>& last = pavilion.back();
        Point3 centre;
        for (int index : last) {
            centre.x += mesh.points[static_cast<std::size_t>(index)].x / static_cast<double>(n);
            centre.y += mesh.points[static_cast<std::size_t>(index)].y / static_cast<double>(n);
        }
        const Point3 corner = mesh.points[static_cast<std::size_t>(last[0])];
        const double reach = std::hypot(corner.x - centre.x, corner.y - centre.y);
        // For a regular ring, reach * cos(pi / n) is the distance from the centre to the middle of
        // an edge, where the facet angle is measured. A square of side 2 has reach 1.414 and edge
        // distance 1, so 45 degrees puts the apex 1 below the ring.
        centre.z = corner.z - reach * std::tan(cut.pavilionRows.back().angle * kDegree) *
                                  std::cos(std::numbers::pi / static_cast<double>(n));
        const int apex = AddPoint(mesh, centre);
        for (std::size_t i = 0; i < n; ++i)
            AddFace(mesh, {last[i], last[(i + 1) % n], apex}, down);
    } else {
        AddFace(mesh, pavilion.back(), down);
    }
    Normalise(mesh);
    return mesh;
}

namespace {

// How far point p lies in front of the plane of the triangle.
double InFront(const GemMesh& mesh, const std::vector<int>& triangle, int p) {
    const Point3 n = FaceNormal(mesh, triangle);
    const Point3 d = mesh.points[static_cast<std::size_t>(p)] -
                     mesh.points[static_cast<std::size_t>(triangle[0])];
    // Signed and in mesh units: positive on the side the normal points to. The triangle must have
    // area, since its normal's length is the divisor.
    return Dot(d, n) / std::sqrt(Dot(n, n));
}

// The vertex of triangle that is neither a nor b.
int Third(const std::vector<int>& triangle, int a, int b) {
    for (int v : triangle) {
        if (v != a && v != b)
            return v;
    }
    return -1;
}

}  // namespace

// Replaces the shared edge of two triangles that form a valley with the other diagonal, repeating
// until a round changes nothing or the round limit is reached. The mesh must be closed and
// consistently wound, because the lookup of each reversed edge is used without a test. Larger
// facets are left as they are.
void FlipValleys(GemMesh& mesh) {
    constexpr double kValley = 1e-9;
    for (int round = 0; round < 1000; ++round) {
        // Keyed by direction: neighbouring faces run along their common edge in opposite
        // directions, so each holds its own entry. Rebuilt each round because flips change the
        // edges.
        std::map<std::pair<int, int>, std::size_t> edgeFace;
        for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
            const std::vector<int>& face = mesh.faces[f];
            for (std::size_t i = 0; i < face.size(); ++i)
                edgeFace[{face[i], face[(i + 1) % face.size()]}] = f;
        }
        bool flipped = false;
        std::vector<bool> touched(mesh.faces.size(), false);  // edges of flipped faces are stale
        for (const auto& [edge, f1] : edgeFace) {
            const auto other = edgeFace.find({edge.second, edge.first});
            const std::size_t f2 = other->second;
            // The pair is met once from each side, and f1 > f2 skips the second meeting. A face
            // flipped in this round waits for the next one, when the map is fresh.
            if (f1 > f2 || touched[f1] || touched[f2] || mesh.faces[f1].size() != 3 ||
                mesh.faces[f2].size() != 3)
                continue;
            const int a = edge.first, b = edge.second;
            const int c = Third(mesh.faces[f1], a, b);
            const int d = Third(mesh.faces[f2], a, b);
            // The far corner of the neighbour in front of this plane means the fold goes inwards.
            // The small tolerance keeps nearly flat pairs from being flipped back and forth by
            // rounding.
            if (InFront(mesh, mesh.faces[f1], d) <= kValley)
                continue;
            // a b c and b a d share a-b; their outline a d b c is split along c-d instead.
            mesh.faces[f1] = {a, d, c};
            mesh.faces[f2] = {d, b, c};
            touched[f1] = touched[f2] = true;
            flipped = true;
        }
        if (!flipped)
            return;
    }
}

void Normalise(GemMesh& mesh) {
    double minX = mesh.points[0].x, maxX = minX, minY = mesh.points[0].y, maxY = minY;
    for (const Point3& p : mesh.points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double scale = 1.0 / std::max(maxX - minX, maxY - minY);
    const double cx = 0.5 * (minX + maxX);
    const double cy = 0.5 * (minY + maxY);
    for (Point3& p : mesh.points)
        p = {(p.x - cx) * scale, (p.y - cy) * scale, p.z * scale};
}

std::unique_ptr<CPolyMesh> ToPolyMesh(const GemMesh& mesh) {
    auto object = std::make_unique<CPolyMesh>();
    std::vector<Vec3f> points;
    for (const Point3& p : mesh.points)
        points.push_back(
            {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
    object->SetPoints(std::move(points));
    // Faces are stored flat, as a list of sizes and one run of indices. A triangle followed by a
    // quadrilateral gives sizes 3 and 4 and seven indices, so both lists must be filled in the
    // same face order.
    for (const std::vector<int>& face : mesh.faces) {
        object->m_faceSizes.push_back(static_cast<std::int32_t>(face.size()));
        object->m_faceIndices.insert(object->m_faceIndices.end(), face.begin(), face.end());
    }
    return object;
}

}  // namespace orvane::gems
