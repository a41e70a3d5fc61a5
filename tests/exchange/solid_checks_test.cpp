// The checks a mesh passes before it takes part in a Boolean and before it is written: what
// the edge and fan counts say of damaged meshes, the reason each is refused with, and the thin
// walls of the ring with its seats at several thicknesses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "exchange/mesh_boolean.h"
#include "exchange/print_solids.h"
#include "model/gem_library.h"
#include "shell/progress.h"
#include "support/print_fixtures.h"

namespace orvane {
namespace {

// An outward cube of twelve triangles from low to low + size.
SolidMesh Cube(MeshPoint low, double size = 1) {
    SolidMesh m;
    for (int k = 0; k < 8; ++k)
        m.points.push_back({low[0] + (k & 1 ? size : 0), low[1] + (k & 2 ? size : 0),
                            low[2] + (k & 4 ? size : 0)});
    m.triangles = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                   {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    return m;
}

SolidMesh Joined(SolidMesh a, const SolidMesh& b) {
    AppendMesh(a, b);
    return a;
}

// b's points at the same place as a's become a's, so that the two share them.
SolidMesh Welded(const SolidMesh& a, const SolidMesh& b) {
    CMeshWelder welder;
    for (const SolidMesh* m : {&a, &b})
        for (const auto& t : m->triangles)
            welder.Triangle(welder.Point(m->points[static_cast<std::size_t>(t[0])]),
                            welder.Point(m->points[static_cast<std::size_t>(t[1])]),
                            welder.Point(m->points[static_cast<std::size_t>(t[2])]));
    return welder.Take();
}

struct DamageCase {
    const char* name;
    std::function<SolidMesh()> make;
    long openEdges, nonManifoldEdges, nonManifoldPoints;
    const char* problem;
};

TEST(SolidChecks, DamagedMeshesAreCountedAndRefusedWithTheirReason) {
    const DamageCase cases[] = {
        {"sound cube",
         [] {
             return Cube({0, 0, 0});
         },
         0, 0, 0, ""},
        {"cube with a hole",
         [] {
             SolidMesh m = Cube({0, 0, 0});
             m.triangles.pop_back();
             return m;
         },
         3, 0, 0, "is not closed"},
        {"cube with a flipped triangle",
         [] {
             SolidMesh m = Cube({0, 0, 0});
             std::swap(m.triangles[4][1], m.triangles[4][2]);
             return m;
         },
         3, 0, 3, "is not closed"},
        {"cube with a corner repeated in a triangle",
         [] {
             SolidMesh m = Cube({0, 0, 0});
             m.triangles.push_back({0, 0, 1});
             return m;
         },
         1, 1, 2, "is not closed"},
        {"cubes sharing one corner",
         [] {
             return Welded(Cube({0, 0, 0}), Cube({1, 1, 1}));
         },
         0, 0, 1, "is not manifold"},
        {"cubes sharing an edge",
         [] {
             return Welded(Cube({0, 0, 0}), Cube({1, 1, 0}));
         },
         0, 1, 2, "is not closed"},
        {"overlapping cubes",
         [] {
             return Joined(Cube({0, 0, 0}), Cube({0.5, 0.5, 0.5}));
         },
         0, 0, 0, "intersects itself"},
        {"cube holding a cube that faces outwards",
         [] {
             return Joined(Cube({0, 0, 0}, 3), Cube({1, 1, 1}));
         },
         0, 0, 0, "does not bound a volume"},
        {"cube holding a cube that faces inwards",
         [] {
             SolidMesh hollow = Cube({1, 1, 1});
             FlipTriangles(hollow);
             return Joined(Cube({0, 0, 0}, 3), hollow);
         },
         0, 0, 0, ""},
        {"cube with a point not a number",
         [] {
             SolidMesh m = Cube({0, 0, 0});
             m.points[5][1] = std::nan("");
             return m;
         },
         0, 0, 0, "has a point that is not a number"},
        {"nothing", [] { return SolidMesh{}; }, 0, 0, 0, "is empty"},
    };
    for (const DamageCase& c : cases) {
        const SolidMesh mesh = c.make();
        const MeshSoundness s = SoundnessOf(mesh);
        EXPECT_EQ(s.openEdges, c.openEdges) << c.name;
        EXPECT_EQ(s.nonManifoldEdges, c.nonManifoldEdges) << c.name;
        EXPECT_EQ(s.nonManifoldPoints, c.nonManifoldPoints) << c.name;
        EXPECT_EQ(SolidProblem(mesh), c.problem) << c.name;
    }
}

// The places thinner than each thickness in the ring with its 20 seats, and the thinnest of
// them, the floor of a seat over the tube's inside: more and more of the seats' walls and
// floors as the thickness grows, and nearly the whole tube once it passes its diameter.
TEST(SolidChecks, ThinWallsOfTheRingWithItsSeats) {
    CSilentProgress progress;
    const auto ring = testing::RingWithSeats(20);
    const PrintSolids solids = BuildPrintSolids(ring.get(), CGemLibrary(), {}, progress);
    ASSERT_EQ(solids.bodies.size(), 1u);
    const SolidMesh& mesh = solids.bodies[0].mesh;
    struct Case {
        double thickness;
        long count;
        double thinnest;
    };
    const double seatFloor = 0.3394339693491496;
    for (const Case& c :
         {Case{0.3, 0, 0}, Case{0.36, 468, seatFloor}, Case{0.45, 908, seatFloor},
          Case{0.6, 1164, seatFloor}, Case{1.0, 1528, seatFloor}, Case{3.1, 83792, seatFloor}}) {
        const ThinWalls walls = FindThinWalls(mesh, c.thickness);
        EXPECT_EQ(walls.count, c.count) << c.thickness;
        EXPECT_NEAR(walls.thinnest, c.thinnest, 1e-12) << c.thickness;
    }
}

}  // namespace
}  // namespace orvane
