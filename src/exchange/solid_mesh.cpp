// Welding, volume and the soundness of solid meshes.
#include "exchange/solid_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <utility>

namespace orvane {

// Keys that compare equal must hash alike, and -0 equals +0 although their bits differ.
// Multiplying after each coordinate makes their order count, so (1, 2, 3) and (3, 2, 1) generally
// hash apart.
std::size_t CMeshWelder::Hash::operator()(const MeshPoint& p) const {
    std::size_t h = 0;
    for (const double v : p) {
        std::uint64_t bits = 0;
        const double w = v == 0.0 ? 0.0 : v;  // -0 and +0 are one point
        std::memcpy(&bits, &w, sizeof bits);
        h = (h ^ std::hash<std::uint64_t>{}(bits)) * 0x9E3779B97F4A7C15ull;
    }
    return h;
}

// Welding is by exact equality, with no tolerance: corners meant to meet must arrive as identical
// doubles. The proposed index is the next free slot and is kept only when the key is new;
// otherwise the index stored earlier is returned. A NaN coordinate never equals itself, so such a
// point is added anew on every call.
int CMeshWelder::Point(const MeshPoint& p) {
    const MeshPoint key{p[0] == 0.0 ? 0.0 : p[0], p[1] == 0.0 ? 0.0 : p[1],
                        p[2] == 0.0 ? 0.0 : p[2]};
    const auto [it, added] = m_index.try_emplace(key, static_cast<int>(m_mesh.points.size()));
    if (added)
        m_mesh.points.push_back(key);
    return it->second;
}

void CMeshWelder::Triangle(int a, int b, int c) {
    if (a != b && b != c && a != c)
        m_mesh.triangles.push_back({a, b, c});
}

// Neighbouring repeats are dropped first, also across the loop's end: 5, 5, 6, 7, 8, 5 becomes 5,
// 6, 7, 8. The fan then runs centre-5-6, centre-6-7, centre-7-8 and centre-8-5, so the loop's
// order decides which way the cap faces.
void CMeshWelder::FanLoop(const std::vector<int>& loop) {
    std::vector<int> distinct;
    for (const int k : loop) {
        if (distinct.empty() || distinct.back() != k)
            distinct.push_back(k);
    }
    while (distinct.size() > 1 && distinct.front() == distinct.back())
        distinct.pop_back();
    // A border that has shrunk to a point or a single segment encloses nothing and needs no cap.
    if (distinct.size() < 3)
        return;
    if (distinct.size() == 3) {
        Triangle(distinct[0], distinct[1], distinct[2]);
        return;
    }
    MeshPoint mean{0, 0, 0};
    for (const int k : distinct)
        for (int a = 0; a < 3; ++a)
            mean[a] += m_mesh.points[static_cast<std::size_t>(k)][a];
    for (double& v : mean)
        v /= static_cast<double>(distinct.size());
    const int centre = Point(mean);
    for (std::size_t k = 0; k < distinct.size(); ++k)
        Triangle(centre, distinct[k], distinct[(k + 1) % distinct.size()]);
}

// Each term is the determinant of a triangle's corners, six times the signed volume of its
// tetrahedron with the origin. Corners (1,0,0), (0,1,0), (0,0,1) give 1, hence 1/6. Only for a
// closed mesh do the parts outside the body cancel, making the result independent of where the
// origin lies.
double SignedVolume(const SolidMesh& mesh) {
    double six = 0;
    for (const auto& t : mesh.triangles) {
        const MeshPoint& a = mesh.points[static_cast<std::size_t>(t[0])];
        const MeshPoint& b = mesh.points[static_cast<std::size_t>(t[1])];
        const MeshPoint& c = mesh.points[static_cast<std::size_t>(t[2])];
        six += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return six / 6.0;
}

// Swapping two corners turns 0, 1, 2 into 0, 2, 1, which also reverses the sign of SignedVolume.
void FlipTriangles(SolidMesh& mesh) {
    for (auto& t : mesh.triangles)
        std::swap(t[1], t[2]);
}

bool AllFinite(const SolidMesh& mesh) {
    return std::all_of(mesh.points.begin(), mesh.points.end(), [](const MeshPoint& p) {
        return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
    });
}

void AppendMesh(SolidMesh& a, const SolidMesh& b) {
    // Taken before the points are inserted: with 8 points in a, b's triangle 0, 1, 2 becomes 8, 9,
    // 10. Points are not welded across the two meshes, so equal positions keep separate indices.
    const int offset = static_cast<int>(a.points.size());
    a.points.insert(a.points.end(), b.points.begin(), b.points.end());
    for (const auto& t : b.triangles)
        a.triangles.push_back({t[0] + offset, t[1] + offset, t[2] + offset});
}

namespace {

// The first point goes in the high 32 bits and the second in the low, the layout SoundnessOf
// unpacks. Going through uint32 keeps a sign extension of b out of the high half.
std::uint64_t EdgeKey(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
           static_cast<std::uint32_t>(b);
}

// Union-find over indices, for fans and shells.
struct Pieces {
    explicit Pieces(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    std::size_t Find(std::size_t k) {
        // Each step also points k at its grandparent, which keeps later searches short. A root is
        // its own parent, and counting roots is how the callers count groups.
        while (parent[k] != k)
            k = parent[k] = parent[parent[k]];
        return k;
    }
    void Join(std::size_t a, std::size_t b) { parent[Find(a)] = Find(b); }
    std::vector<std::size_t> parent;
};

// One triangle running along an edge: the edge as its lower and higher point, and whether
// the triangle runs it from lower to higher.
struct EdgeUse {
    std::uint64_t key;
    int triangle;
    bool rising;
};

// Every triangle's three edge uses, those of one edge next to each other. A sorted array, not
// a map of lists: a ring of 100 000 triangles would otherwise make 150 000 small lists.
std::vector<EdgeUse> SortedEdgeUses(const SolidMesh& mesh) {
    std::vector<EdgeUse> uses;
    uses.reserve(mesh.triangles.size() * 3);
    for (std::size_t f = 0; f < mesh.triangles.size(); ++f) {
        const auto& t = mesh.triangles[f];
        for (int k = 0; k < 3; ++k) {
            const int a = t[static_cast<std::size_t>(k)];
            const int b = t[static_cast<std::size_t>((k + 1) % 3)];
            // Triangle 4, 2, 9 gives edge 2-4 falling, 2-9 rising and 4-9 falling.
            uses.push_back({EdgeKey(std::min(a, b), std::max(a, b)), static_cast<int>(f), a < b});
        }
    }
    std::sort(uses.begin(), uses.end(),
              [](const EdgeUse& x, const EdgeUse& y) { return x.key < y.key; });
    return uses;
}

}  // namespace

// Runs of equal keys are the uses of one edge. Only a run of two uses in opposite directions joins
// corners; the faulty edges are counted once each and join nothing, so they can also split the fan
// at their ends.
MeshSoundness SoundnessOf(const SolidMesh& mesh) {
    MeshSoundness out;
    const std::vector<EdgeUse> uses = SortedEdgeUses(mesh);
    // Corners (triangle, corner) of one point join when their triangles share an edge there.
    Pieces corners(mesh.triangles.size() * 3);
    const auto cornerOf = [&](int f, int point) {
        const auto& t = mesh.triangles[static_cast<std::size_t>(f)];
        const int k = t[0] == point ? 0 : t[1] == point ? 1 : 2;
        return static_cast<std::size_t>(f) * 3 + static_cast<std::size_t>(k);
    };
    for (std::size_t first = 0, end = 0; first < uses.size(); first = end) {
        while (end < uses.size() && uses[end].key == uses[first].key)
            ++end;
        if (end - first > 2) {
            ++out.nonManifoldEdges;
            continue;
        }
        // The length is tested first, since a run of one may be the last in the array and have no
        // neighbour to read.
        if (end - first == 1 || uses[first].rising == uses[first + 1].rising) {
            ++out.openEdges;
            continue;
        }
        const std::uint64_t key = uses[first].key;
        const int a = static_cast<int>(key >> 32);
        const int b = static_cast<int>(key & 0xFFFFFFFFu);
        for (const int p : {a, b})
            corners.Join(cornerOf(uses[first].triangle, p), cornerOf(uses[first + 1].triangle, p));
    }
    // Joined corners lie at the same point, so each root stands for one fan at its point. Two
    // cones meeting only at their tips leave two roots there and make it non-manifold; a point no
    // triangle uses keeps 0.
    std::vector<int> fans(mesh.points.size(), 0);
    for (std::size_t c = 0; c < mesh.triangles.size() * 3; ++c) {
        if (corners.Find(c) == c)
            ++fans[static_cast<std::size_t>(mesh.triangles[c / 3][c % 3])];
    }
    out.nonManifoldPoints = std::count_if(fans.begin(), fans.end(), [](int n) { return n > 1; });
    return out;
}

// Triangles are joined through shared point indices, so shells that share a single welded point
// count as one, while shells merely at equal positions under different indices stay separate.
// Points of no triangle are their own roots, and used keeps them out of the count.
int ShellCount(const SolidMesh& mesh) {
    Pieces pieces(mesh.points.size());
    std::vector<bool> used(mesh.points.size(), false);
    for (const auto& t : mesh.triangles) {
        for (const int k : t)
            used[static_cast<std::size_t>(k)] = true;
        pieces.Join(static_cast<std::size_t>(t[0]), static_cast<std::size_t>(t[1]));
        pieces.Join(static_cast<std::size_t>(t[1]), static_cast<std::size_t>(t[2]));
    }
    int count = 0;
    for (std::size_t k = 0; k < used.size(); ++k)
        count += used[k] && pieces.Find(k) == k ? 1 : 0;
    return count;
}

}  // namespace orvane
