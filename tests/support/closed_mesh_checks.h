// Checks of polygon meshes that must bound a solid: closed, consistently oriented, outward.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "model/poly_mesh.h"

namespace orvane::testing {

// Face indices lie one face after another, so a face starts at the sum of the sizes before it:
// with sizes 4, 3, 5, face 2 starts at 7. The face number must be in range. Each call adds up from
// the start, which makes a walk over all faces quadratic.
inline std::vector<std::int32_t> FaceAt(const CPolyMesh& mesh, int face) {
    std::size_t start = 0;
    for (int f = 0; f < face; ++f)
        start += static_cast<std::size_t>(mesh.m_faceSizes[static_cast<std::size_t>(f)]);
    const auto begin = mesh.m_faceIndices.begin() + static_cast<std::ptrdiff_t>(start);
    return {begin, begin + mesh.m_faceSizes[static_cast<std::size_t>(face)]};
}

// Newell's normal in double.
inline std::array<double, 3> FaceNormal(const CPolyMesh& mesh,
                                        const std::vector<std::int32_t>& face) {
    std::array<double, 3> n{};
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec3f a = mesh.m_points[static_cast<std::size_t>(face[i])];
        const Vec3f b = mesh.m_points[static_cast<std::size_t>(face[(i + 1) % face.size()])];
        // The sum is not normalised; its length is twice the face's area. A unit square running
        // counter-clockwise in the xy plane gives (0, 0, 2).
        n[0] += (double(a.y) - b.y) * (double(a.z) + b.z);
        n[1] += (double(a.z) - b.z) * (double(a.x) + b.x);
        n[2] += (double(a.x) - b.x) * (double(a.y) + b.y);
    }
    return n;
}

// Every edge is shared by exactly two faces that run along it in opposite directions, the
// surface is one piece of sphere topology (V - E + F = 2), and it encloses a positive volume,
// so every face runs counter-clockwise seen from outside.
inline ::testing::AssertionResult IsClosedOutwardMesh(const CPolyMesh& mesh) {
    std::map<std::pair<int, int>, int> directed;
    double volume = 0;
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        const std::vector<std::int32_t> face = FaceAt(mesh, f);
        // Repeated corners collapse in the set, so a face needs three different points to pass.
        if (std::set<int>(face.begin(), face.end()).size() < 3)
            return ::testing::AssertionFailure() << "face " << f << " is degenerate";
        for (std::size_t i = 0; i < face.size(); ++i) {
            const int a = face[i];
            const int b = face[(i + 1) % face.size()];
            // Two faces running along an edge in the same direction mean that one is flipped or
            // that more than two faces meet there.
            if (++directed[{a, b}] > 1)
                return ::testing::AssertionFailure() << "edge " << a << "-" << b << " twice";
        }
        // The face is fanned into triangles from its first corner, and each adds the signed volume
        // of its tetrahedron with the origin. On a closed mesh the parts outside the solid cancel,
        // so the origin may lie anywhere.
        const Vec3f o = mesh.m_points[static_cast<std::size_t>(face[0])];
        for (std::size_t i = 1; i + 1 < face.size(); ++i) {
            const Vec3f p = mesh.m_points[static_cast<std::size_t>(face[i])];
            const Vec3f q = mesh.m_points[static_cast<std::size_t>(face[i + 1])];
            volume += (double(o.x) * (double(p.y) * q.z - double(p.z) * q.y) -
                       double(o.y) * (double(p.x) * q.z - double(p.z) * q.x) +
                       double(o.z) * (double(p.x) * q.y - double(p.y) * q.x)) /
                      6.0;
        }
    }
    for (const auto& [edge, count] : directed) {
        // No direction occurs twice by now, so a present opposite means exactly two faces on the
        // edge.
        if (!directed.contains({edge.second, edge.first}))
            return ::testing::AssertionFailure()
                   << "edge " << edge.first << "-" << edge.second << " has no opposite";
    }
    // Each edge was stored once per direction, hence the half. A cube gives 8 - 24 / 2 + 6 = 2,
    // two separate cubes give 4, and a point that no face uses raises the sum by one.
    const long euler = long(mesh.PointCount()) - long(directed.size() / 2) + mesh.FaceCount();
    if (euler != 2)
        return ::testing::AssertionFailure() << "Euler characteristic " << euler;
    // A mesh turned inside out passes all the checks above; only the sign of its volume gives it
    // away.
    if (volume <= 0)
        return ::testing::AssertionFailure() << "volume " << volume;
    return ::testing::AssertionSuccess();
}

}  // namespace orvane::testing
