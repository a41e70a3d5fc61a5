// The exact Booleans through CGAL's corefinement (exact predicates, so touching and coplanar
// faces are decided without error), kept in this one file because the library is heavy to
// compile.
#include "exchange/mesh_boolean.h"

#include <CGAL/AABB_face_graph_triangle_primitive.h>
#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Side_of_triangle_mesh.h>
#include <CGAL/Surface_mesh.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>

namespace orvane {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_3;
using Mesh = CGAL::Surface_mesh<Point>;
namespace PMP = CGAL::Polygon_mesh_processing;

// The mesh as the library's halfedge mesh; nullopt when its triangles do not make one (a corner
// named twice, an edge used twice the same way, a point joining pieces only there). Its points
// keep their indices, used or not.
std::optional<Mesh> ToMesh(const SolidMesh& solid) {
    Mesh mesh;
    mesh.reserve(static_cast<Mesh::size_type>(solid.points.size()),
                 static_cast<Mesh::size_type>(solid.triangles.size() * 3 / 2),
                 static_cast<Mesh::size_type>(solid.triangles.size()));
    for (const MeshPoint& p : solid.points)
        mesh.add_vertex(Point(p[0], p[1], p[2]));
    const auto vertex = [&](int k) { return Mesh::Vertex_index(static_cast<Mesh::size_type>(k)); };
    for (const auto& t : solid.triangles) {
        for (const int k : t)
            if (k < 0 || static_cast<std::size_t>(k) >= solid.points.size())
                return std::nullopt;
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2] ||
            mesh.add_face(vertex(t[0]), vertex(t[1]), vertex(t[2])) == Mesh::null_face())
            return std::nullopt;
    }
    return mesh;
}

SolidMesh FromMesh(Mesh& mesh) {
    mesh.collect_garbage();
    SolidMesh out;
    out.points.reserve(mesh.number_of_vertices());
    for (const auto v : mesh.vertices()) {
        const Point& p = mesh.point(v);
        out.points.push_back({p.x(), p.y(), p.z()});
    }
    out.triangles.reserve(mesh.number_of_faces());
    for (const auto f : mesh.faces()) {
        std::array<int, 3> t{};
        int k = 0;
        for (const auto v : CGAL::vertices_around_face(mesh.halfedge(f), mesh)) {
            if (k < 3)
                t[static_cast<std::size_t>(k)] = static_cast<int>(v.idx());
            ++k;
        }
        if (k == 3)
            out.triangles.push_back(t);
    }
    return out;
}

// a op b into a; false when the library could not do it (a is then of no use). Corefinement
// is only defined for operands that do not intersect themselves (on such input it may never
// return), so the triangles near the meeting are checked and a self-intersection throws, which
// the callers report for the object. The result replaces a in place: only the pieces that the
// meeting changes are rebuilt, not a copy of the whole of a ring.
bool Apply(BooleanOperation op, Mesh& a, Mesh& b) {
    const auto checked = CGAL::parameters::throw_on_self_intersection(true);
    const bool done = op == kUnion ? PMP::corefine_and_compute_union(a, b, a, checked)
                      : op == kIntersection
                          ? PMP::corefine_and_compute_intersection(a, b, a, checked)
                          : PMP::corefine_and_compute_difference(a, b, a, checked);
    // The pieces taken out are only marked so; the next operation indexes faces from 0 up.
    if (done)
        a.collect_garbage();
    return done;
}

// Unites the meshes pairwise in a balanced tree, so that a ring's many seats meet each other
// before they meet the ring.
bool UniteAll(std::vector<Mesh>& meshes) {
    while (meshes.size() > 1) {
        std::vector<Mesh> next;
        for (std::size_t k = 0; k + 1 < meshes.size(); k += 2) {
            if (!Apply(kUnion, meshes[k], meshes[k + 1]))
                return false;
            next.push_back(std::move(meshes[k]));
        }
        if (meshes.size() % 2 == 1)
            next.push_back(std::move(meshes.back()));
        meshes = std::move(next);
    }
    return true;
}

std::optional<SolidMesh> Combine(BooleanOperation op, std::vector<SolidMesh>& operands) {
    std::vector<const SolidMesh*> solids;
    for (const SolidMesh& s : operands) {
        if (!s.Empty())
            solids.push_back(&s);
        else if (op == kIntersection || (op == kSubtraction && solids.empty()))
            return SolidMesh{};  // nothing meets nothing; nothing minus anything
    }
    if (solids.empty())
        return SolidMesh{};
    // One solid is the result whatever the operation: its mesh goes through unchanged.
    if (solids.size() == 1)
        return *solids.front();
    std::vector<Mesh> meshes;
    for (const SolidMesh* s : solids) {
        std::optional<Mesh> m = ToMesh(*s);
        if (!m)
            return std::nullopt;
        meshes.push_back(std::move(*m));
    }
    if (op == kUnion) {
        if (!UniteAll(meshes))
            return std::nullopt;
        return FromMesh(meshes.front());
    }
    if (op == kSubtraction) {
        std::vector<Mesh> cutters(std::make_move_iterator(meshes.begin() + 1),
                                  std::make_move_iterator(meshes.end()));
        if (!UniteAll(cutters) || !Apply(kSubtraction, meshes.front(), cutters.front()))
            return std::nullopt;
        return FromMesh(meshes.front());
    }
    for (std::size_t k = 1; k < meshes.size(); ++k) {
        if (!Apply(kIntersection, meshes.front(), meshes[k]))
            return std::nullopt;
        if (meshes.front().is_empty())
            break;
    }
    return FromMesh(meshes.front());
}

// Whether face f is the other side of a wall seen along in: its outward normal within 60
// degrees of in, so the two sides face away from each other. Where a seat's wall meets a
// sloping top, the material between is a wedge, not a thin wall.
bool FacesAlong(const Mesh& mesh, Mesh::Face_index f, const Kernel::Vector_3& in) {
    const auto h = mesh.halfedge(f);
    const Point a = mesh.point(mesh.source(h));
    const Point b = mesh.point(mesh.target(h));
    const Point c = mesh.point(mesh.target(mesh.next(h)));
    const Kernel::Vector_3 n = CGAL::cross_product(b - a, c - a);
    const double length = std::sqrt(n.squared_length());
    return length > 0 && (n * in) / length > 0.5;
}

}  // namespace

std::string SolidProblem(const SolidMesh& solid) {
    try {
        if (solid.Empty())
            return "is empty";
        if (!AllFinite(solid))
            return "has a point that is not a number";
        const MeshSoundness soundness = SoundnessOf(solid);
        if (!soundness.Closed())
            return "is not closed";
        std::optional<Mesh> mesh;
        if (soundness.Manifold())
            mesh = ToMesh(solid);
        if (!mesh)
            return "is not manifold";
        if (PMP::does_self_intersect(*mesh))
            return "intersects itself";
        if (!PMP::does_bound_a_volume(*mesh))
            return "does not bound a volume";
        return {};
    } catch (const std::exception& e) {
        return std::string("could not be checked: ") + e.what();
    }
}

std::optional<SolidMesh> CombineMeshes(BooleanOperation op, std::vector<SolidMesh> operands,
                                       std::string& error) {
    try {
        std::optional<SolidMesh> out = Combine(op, operands);
        if (!out)
            error = "the Boolean could not be computed";
        return out;
    } catch (const std::exception& e) {
        error = std::string("the Boolean failed: ") + e.what();
        return std::nullopt;
    }
}

std::optional<SolidMesh> EvenOddMeshes(std::vector<SolidMesh> shells, std::string& error) {
    if (shells.size() < 2)
        return shells.empty() ? SolidMesh{} : std::move(shells.front());
    try {
        std::vector<int> depth(shells.size(), 0);
        for (std::size_t k = 0; k < shells.size(); ++k) {
            std::optional<Mesh> outer = ToMesh(shells[k]);
            if (!outer)
                continue;
            CGAL::Side_of_triangle_mesh<Mesh, Kernel> inside(*outer);
            for (std::size_t j = 0; j < shells.size(); ++j) {
                if (j == k)
                    continue;
                // Inside when no triangle's middle is outside and one is strictly in: outlines
                // share the planes of their end faces.
                bool anyIn = false, anyOut = false;
                for (const auto& t : shells[j].triangles) {
                    const auto& points = shells[j].points;
                    const MeshPoint& a = points[static_cast<std::size_t>(t[0])];
                    const MeshPoint& b = points[static_cast<std::size_t>(t[1])];
                    const MeshPoint& c = points[static_cast<std::size_t>(t[2])];
                    const CGAL::Bounded_side side =
                        inside(Point((a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3,
                                     (a[2] + b[2] + c[2]) / 3));
                    anyIn = anyIn || side == CGAL::ON_BOUNDED_SIDE;
                    anyOut = anyOut || side == CGAL::ON_UNBOUNDED_SIDE;
                }
                if (anyIn && !anyOut)
                    ++depth[j];
            }
        }
        std::vector<SolidMesh> material, holes;
        for (std::size_t k = 0; k < shells.size(); ++k)
            (depth[k] % 2 == 0 ? material : holes).push_back(std::move(shells[k]));
        std::optional<SolidMesh> whole = CombineMeshes(kUnion, std::move(material), error);
        if (!whole || holes.empty())
            return whole;
        holes.insert(holes.begin(), std::move(*whole));
        return CombineMeshes(kSubtraction, std::move(holes), error);
    } catch (const std::exception& e) {
        error = std::string("the Boolean failed: ") + e.what();
        return std::nullopt;
    }
}

ThinWalls FindThinWalls(const SolidMesh& solid, double thickness) {
    ThinWalls out;
    if (!(thickness > 0) || solid.Empty())
        return out;
    try {
        std::optional<Mesh> mesh = ToMesh(solid);
        if (!mesh)
            return out;
        using Primitive = CGAL::AABB_face_graph_triangle_primitive<Mesh>;
        using Tree = CGAL::AABB_tree<CGAL::AABB_traits<Kernel, Primitive>>;
        Tree tree(faces(*mesh).first, faces(*mesh).second, *mesh);
        out.thinnest = std::numeric_limits<double>::infinity();
        for (const auto f : mesh->faces()) {
            const auto h = mesh->halfedge(f);
            const Point a = mesh->point(mesh->source(h));
            const Point b = mesh->point(mesh->target(h));
            const Point c = mesh->point(mesh->target(mesh->next(h)));
            const Kernel::Vector_3 n = CGAL::cross_product(b - a, c - a);
            const double length = std::sqrt(n.squared_length());
            if (!(length > 0))
                continue;
            const Point middle = CGAL::centroid(a, b, c);
            // Starts a hair inside so that the triangle itself is not the wall it meets.
            const Kernel::Vector_3 in = -n / length;
            const Point start = middle + in * 1e-7;
            // Most faces meet nothing within the thickness: a bounded segment (a hair longer,
            // for the rounding of the ray's hit) rules them out without the nearest-hit search.
            if (!tree.do_intersect(Kernel::Segment_3(start, middle + in * (thickness * 1.000001))))
                continue;
            const Kernel::Ray_3 ray(start, in);
            // The faces round this one are never the other side of its wall: a sliver's normal
            // may lean enough to meet them a hair away.
            const std::array<Mesh::Vertex_index, 3> own{mesh->source(h), mesh->target(h),
                                                        mesh->target(mesh->next(h))};
            const auto neighbour = [&](Mesh::Face_index g) {
                for (const auto v : CGAL::vertices_around_face(mesh->halfedge(g), *mesh))
                    if (std::find(own.begin(), own.end(), v) != own.end())
                        return true;
                return false;
            };
            const auto hit = tree.first_intersection(ray, neighbour);
            if (!hit)
                continue;
            const Point* at = boost::get<Point>(&hit->first);
            if (at == nullptr || !FacesAlong(*mesh, hit->second, in))
                continue;
            const double distance = std::sqrt(CGAL::squared_distance(middle, *at));
            if (distance < thickness) {
                ++out.count;
                out.thinnest = std::min(out.thinnest, distance);
            }
        }
        if (out.count == 0)
            out.thinnest = 0;
    } catch (const std::exception&) {
        return ThinWalls{};
    }
    return out;
}

}  // namespace orvane
