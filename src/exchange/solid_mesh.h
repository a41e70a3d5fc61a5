// SolidMesh: the closed triangle mesh a print-ready export writes, built from welded corners so
// that neighbouring triangles share their corner indices, and the checks a printer needs of it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

using MeshPoint = std::array<double, 3>;

struct SolidMesh {
    std::vector<MeshPoint> points;
    std::vector<std::array<int, 3>> triangles;

    bool Empty() const { return triangles.empty(); }
};

// Builds a SolidMesh from corners given by position: corners at the same coordinates become one
// point, and triangles that lose a corner to the welding are left out.
class CMeshWelder {
public:
    int Point(const MeshPoint& p);
    int Point(Vec3f p) { return Point(MeshPoint{p.x, p.y, p.z}); }
    // Adds the triangle unless two of its corners are one point.
    void Triangle(int a, int b, int c);
    // A closed loop of points closed by a fan round their mean, which keeps every border edge.
    void FanLoop(const std::vector<int>& loop);
    SolidMesh Take() { return std::move(m_mesh); }

private:
    struct Hash {
        std::size_t operator()(const MeshPoint& p) const;
    };
    SolidMesh m_mesh;
    std::unordered_map<MeshPoint, int, Hash> m_index;
};

// Six times the signed volume the triangles enclose, over 6: positive when they face outwards.
double SignedVolume(const SolidMesh& mesh);
// Reverses every triangle.
void FlipTriangles(SolidMesh& mesh);
// Every point finite.
bool AllFinite(const SolidMesh& mesh);
// Appends b's triangles to a, as a separate shell.
void AppendMesh(SolidMesh& a, const SolidMesh& b);

// What a printer needs of a mesh: every edge shared by exactly two triangles running along it
// in opposite directions, and every point's triangles forming one fan.
struct MeshSoundness {
    long openEdges = 0;          // edges with one triangle, or two running the same way
    long nonManifoldEdges = 0;   // edges shared by more than two triangles
    long nonManifoldPoints = 0;  // points whose triangles form more than one fan
    bool Closed() const { return openEdges == 0 && nonManifoldEdges == 0; }
    bool Manifold() const { return nonManifoldEdges == 0 && nonManifoldPoints == 0; }
};
MeshSoundness SoundnessOf(const SolidMesh& mesh);

// The number of separate pieces (triangles joined through shared edges).
int ShellCount(const SolidMesh& mesh);

}  // namespace orvane
