// The bodies of the print-ready export: exact Booleans into closed manifold meshes, their
// volumes against the solids they stand for, and the objects that cannot be made solid.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "exchange/print_solids.h"
#include "exchange/solid_tessellation.h"
#include "model/block.h"
#include "model/design_file.h"
#include "model/design_fixtures.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "shell/progress.h"
#include "support/print_fixtures.h"

namespace orvane {
namespace {

using testing::Body;
using testing::Box;
using testing::Moved;
using testing::Operands;
using testing::RingWithSeats;
using testing::RoundCylinder;

constexpr double kPi = 3.141592653589793;

// Links the objects into a chain and keeps them alive.
struct Chain {
    std::vector<std::unique_ptr<CModelObject>> objects;
    void Add(std::unique_ptr<CModelObject> o) {
        if (!objects.empty()) {
            objects.back()->m_next = o.get();
            o->m_prev = objects.back().get();
        }
        objects.push_back(std::move(o));
    }
    const CModelObject* First() const { return objects.front().get(); }
};

PrintSolids Build(const Chain& chain, PrintOptions options = {},
                  const CGemLibrary& gems = CGemLibrary()) {
    CSilentProgress progress;
    return BuildPrintSolids(chain.First(), gems, options, progress);
}

void ExpectSoundSingleShell(const SolidMesh& mesh) {
    const MeshSoundness s = SoundnessOf(mesh);
    EXPECT_TRUE(s.Closed()) << s.openEdges << " open, " << s.nonManifoldEdges << " shared";
    EXPECT_TRUE(s.Manifold()) << s.nonManifoldPoints << " points";
    EXPECT_EQ(ShellCount(mesh), 1);
    EXPECT_GT(SignedVolume(mesh), 0);
}

// The volume a cylinder's chords cut off at most: its side times the tolerance.
double ChordLoss(double r, double h, double tolerance) {
    return 2 * kPi * r * h * tolerance;
}

TEST(PrintSolids, CubeMinusCylinderHasTheVolumeOfTheSolidItStandsFor) {
    const double tolerance = 0.001;
    Chain chain;
    chain.Add(Body(kSubtraction, Operands(Box({0, 0, 0}, {10, 10, 10}),
                                          Moved(RoundCylinder(2.0, -1.0f, 11.0f), {5, 5, 0}))));
    const PrintSolids solids = Build(chain, {tolerance, PrintParts::Both, 0});
    ASSERT_EQ(solids.bodies.size(), 1u);
    EXPECT_TRUE(solids.leftOut.empty());
    const SolidMesh& mesh = solids.bodies[0].mesh;
    ExpectSoundSingleShell(mesh);
    // Genus one: the hole goes right through.
    const long euler = static_cast<long>(mesh.points.size()) -
                       static_cast<long>(mesh.triangles.size()) * 3 / 2 +
                       static_cast<long>(mesh.triangles.size());
    EXPECT_EQ(euler, 0);
    const double exact = 1000 - kPi * 4 * 10;
    // The spline circle itself strays from the true circle by far less than the tolerance.
    EXPECT_NEAR(SignedVolume(mesh), exact, ChordLoss(2, 10, tolerance) + 0.01);
}

TEST(PrintSolids, RingWithTwentySeatsIsOneClosedManifold) {
    Chain chain;
    chain.Add(RingWithSeats(20));
    const PrintSolids solids = Build(chain);
    ASSERT_EQ(solids.bodies.size(), 1u);
    EXPECT_TRUE(solids.leftOut.empty()) << solids.leftOut.front();
    ExpectSoundSingleShell(solids.bodies[0].mesh);
    // 20 seats of about pi 0.5^2 0.6 each came off a torus of 2 pi^2 9 1.5^2.
    const double torus = 2 * kPi * kPi * 9 * 2.25;
    EXPECT_LT(SignedVolume(solids.bodies[0].mesh), torus - 20 * 0.3);
    EXPECT_GT(SignedVolume(solids.bodies[0].mesh), torus * 0.98 - 20 * kPi * 0.25 * 0.6);
}

TEST(PrintSolids, IntersectionOfDisjointSolidsGivesNothingAndSaysSo) {
    Chain chain;
    chain.Add(Body(kIntersection, Operands(Box({0, 0, 0}, {1, 1, 1}), Box({5, 5, 5}, {6, 6, 6}))));
    chain.Add(Box({10, 0, 0}, {11, 1, 1}));
    const PrintSolids solids = Build(chain);
    ASSERT_EQ(solids.leftOut.size(), 1u);
    EXPECT_EQ(solids.leftOut[0], "object 1 holds nothing");
    ASSERT_EQ(solids.bodies.size(), 1u);
    EXPECT_NEAR(SignedVolume(solids.bodies[0].mesh), 1.0, 1e-9);
}

TEST(PrintSolids, NestedBodiesAreEvaluatedInsideOut) {
    // ((A u B) - C) n D with A, B boxes overlapping by half, C a notch in the top of both, D a
    // slab through the notch's floor.
    auto inner = Body(kUnion, Operands(Box({0, 0, 0}, {4, 2, 2}), Box({2, 0, 0}, {6, 2, 2})));
    auto cut = Body(kSubtraction, Operands(std::move(inner), Box({1, -1, 0.5f}, {2, 3, 3})));
    Chain chain;
    chain.Add(Body(kIntersection, Operands(std::move(cut), Box({-1, -1, 0}, {7, 3, 1}))));
    const PrintSolids solids = Build(chain);
    ASSERT_EQ(solids.bodies.size(), 1u);
    ExpectSoundSingleShell(solids.bodies[0].mesh);
    EXPECT_NEAR(SignedVolume(solids.bodies[0].mesh), 6 * 2 * 1 - 1 * 2 * 0.5, 1e-9);
}

TEST(PrintSolids, TouchingSolidsUniteWithoutSlivers) {
    Chain chain;
    chain.Add(Box({0, 0, 0}, {10, 10, 10}));
    chain.Add(Box({10, 0, 0}, {20, 10, 10}));
    chain.Add(Box({5, 5, 10}, {15, 8, 12}));  // on top of both, across their common face
    const PrintSolids solids = Build(chain);
    ASSERT_EQ(solids.bodies.size(), 1u);
    const SolidMesh& mesh = solids.bodies[0].mesh;
    ExpectSoundSingleShell(mesh);
    EXPECT_NEAR(SignedVolume(mesh), 2000 + 10 * 3 * 2, 1e-9);
    for (const auto& t : mesh.triangles) {
        const auto& a = mesh.points[static_cast<std::size_t>(t[0])];
        const auto& b = mesh.points[static_cast<std::size_t>(t[1])];
        const auto& c = mesh.points[static_cast<std::size_t>(t[2])];
        const double e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                             e1[0] * e2[1] - e1[1] * e2[0]};
        EXPECT_GT(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1e-6);
    }
}

TEST(PrintSolids, PartsSelectMetalStonesOrBoth) {
    CGemLibrary gems;
    gems.Add(Box({-1, -1, -1}, {1, 1, 1}));
    const auto chainOf = [] {
        Chain chain;
        chain.Add(Box({0, 0, 0}, {10, 10, 10}));
        auto jewel = std::make_unique<CJewel>();
        jewel->m_gemIndex = 0;
        jewel->m_placement.current(3, 0) = 20;  // moved clear of the metal
        jewel->m_materialName = "diamond";
        chain.Add(std::move(jewel));
        return chain;
    };
    const Chain chain = chainOf();
    struct Case {
        PrintParts parts;
        std::vector<std::string> names;
        double volume;
    };
    for (const Case& c :
         {Case{PrintParts::Metal, {"metal"}, 1000}, Case{PrintParts::Stones, {"diamond"}, 8},
          Case{PrintParts::Both, {"metal", "diamond"}, 1008}}) {
        const PrintSolids solids = Build(chain, {0, c.parts, 0}, gems);
        std::vector<std::string> names;
        double volume = 0;
        for (const PrintBody& b : solids.bodies) {
            names.push_back(b.name);
            volume += SignedVolume(b.mesh);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_NEAR(volume, c.volume, 1e-9);
    }
}

// Bad operands: each object says why it could not be made solid, and the rest is kept.
TEST(PrintSolids, ObjectsThatCannotBeMadeSolidAreNamedAndTheRestKept) {
    auto open = Box({0, 0, 0}, {1, 1, 1});
    open->m_faceSizes.pop_back();
    open->m_faceIndices.resize(20);
    auto crossing = Box({0, 0, 0}, {2, 2, 2});
    {
        const auto other = Box({1, 1, 1}, {3, 3, 3});
        const int base = static_cast<int>(crossing->m_points.size());
        crossing->m_points.insert(crossing->m_points.end(), other->m_points.begin(),
                                  other->m_points.end());
        for (const int k : other->m_faceIndices)
            crossing->m_faceIndices.push_back(k + base);
        crossing->m_faceSizes.insert(crossing->m_faceSizes.end(), 6, 4);
    }
    auto notANumber = Box({0, 0, 0}, {1, 1, 1});
    notANumber->m_points[3].x = std::nanf("");
    Chain chain;
    chain.Add(Body(kSubtraction, Operands(Box({0, 0, 0}, {4, 4, 4}), std::move(open))));
    chain.Add(std::move(crossing));
    chain.Add(std::move(notANumber));
    chain.Add(Box({10, 0, 0}, {11, 1, 1}));
    const PrintSolids solids = Build(chain);
    ASSERT_EQ(solids.leftOut.size(), 3u);
    EXPECT_EQ(solids.leftOut[0], "object 1 could not be made solid: its operand 2 is not closed");
    EXPECT_EQ(solids.leftOut[1], "object 2 could not be made solid: intersects itself");
    EXPECT_EQ(solids.leftOut[2], "object 3 could not be made solid: is not closed");
    ASSERT_EQ(solids.bodies.size(), 1u);
    EXPECT_NEAR(SignedVolume(solids.bodies[0].mesh), 1.0, 1e-9);
}

// A damaged design whose metal pieces intersect themselves where they meet: the exact union
// is only defined for pieces that do not, and given them it never returned. Now it is refused
// with the reason, at once.
TEST(PrintSolids, PiecesThatIntersectThemselvesAreRefusedNotUnited) {
    CObjectChain read;
    ASSERT_GT(testing::ReadBytes(testing::DesignFixture("self_intersecting_union.orv"), read), 0);
    Chain chain;
    for (const auto& o : read.Objects())
        chain.Add(o->Clone());
    const PrintSolids solids = Build(chain);
    EXPECT_TRUE(solids.bodies.empty());
    ASSERT_FALSE(solids.leftOut.empty());
    EXPECT_EQ(solids.leftOut.back(),
              "the metal could not be united: the Boolean failed: Self-intersection detected in "
              "input mesh");
}

// A polygon mesh drawn the other way round, or a gem placed through a mirror, bounds the same
// solid as it shows: the library would take an inside-out operand for all of space outside it,
// and a box minus such a hole came out as the box's overlap with the hole.
TEST(PrintSolids, InsideOutMeshesBoundTheSolidTheyShow) {
    const auto insideOut = [](Vec3f low, Vec3f high) {
        auto box = Box(low, high);
        for (std::size_t f = 0; f < box->m_faceIndices.size(); f += 4)
            std::swap(box->m_faceIndices[f + 1], box->m_faceIndices[f + 3]);
        return box;
    };
    CGemLibrary gems;
    gems.Add(Box({-1, -1, -1}, {1, 1, 1}));
    auto mirrored = std::make_unique<CJewel>();
    mirrored->m_gemIndex = 0;
    mirrored->m_placement.current(0, 0) = -1;  // a mirror, clear of the metal
    mirrored->m_placement.current(3, 0) = 20;
    struct Case {
        const char* name;
        std::unique_ptr<CModelObject> object;
        double volume;
    };
    Case cases[] = {
        {"box minus an inside-out box",
         Body(kSubtraction,
              Operands(Box({0, 0, 0}, {10, 10, 10}), insideOut({2, 2, 2}, {4, 4, 4}))),
         992},
        {"inside-out box alone", insideOut({0, 0, 0}, {2, 3, 4}), 24},
        {"gem placed through a mirror", std::move(mirrored), 8},
    };
    for (Case& c : cases) {
        Chain chain;
        chain.Add(std::move(c.object));
        const PrintSolids solids = Build(chain, {}, gems);
        ASSERT_EQ(solids.bodies.size(), 1u) << c.name;
        EXPECT_TRUE(solids.leftOut.empty()) << c.name << ": " << solids.leftOut.front();
        EXPECT_NEAR(SignedVolume(solids.bodies[0].mesh), c.volume, 1e-9) << c.name;
    }
}

// A block is its walls closed by its ends, filleted or not; an outline inside another is a hole.
TEST(PrintSolids, BlocksAreClosedSolidsWithTheirHoles) {
    struct Case {
        std::int32_t ends;
        bool hole;
    };
    for (const Case c : {Case{kEndSharp, false}, Case{kEndFillet, false}, Case{kEndChamfer, false},
                         Case{kEndSharp, true}}) {
        auto block = std::make_unique<CBlock>();
        block->m_outlinePoints = {{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}};
        block->m_outlineSizes = {4};
        if (c.hole) {
            block->m_outlinePoints.insert(block->m_outlinePoints.end(),
                                          {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
            block->m_outlineSizes.push_back(4);
        }
        block->m_outlineSteps = {8, 8};
        block->m_extendLength = 3;
        block->m_radius = 0.5f;
        block->m_frontEnd = block->m_rearEnd = c.ends;
        block->Generate();
        Chain chain;
        chain.Add(std::move(block));
        const PrintSolids solids = Build(chain);
        ASSERT_EQ(solids.bodies.size(), 1u) << (solids.leftOut.empty() ? "" : solids.leftOut[0]);
        const SolidMesh& mesh = solids.bodies[0].mesh;
        ExpectSoundSingleShell(mesh);
        const long euler =
            static_cast<long>(mesh.points.size()) - static_cast<long>(mesh.triangles.size()) / 2;
        EXPECT_EQ(euler, c.hole ? 0 : 2) << c.ends;
    }
}

TEST(SolidTessellation, StepsKeepChordsWithinTheTolerance) {
    // A circle of radius 10 from 48 control points: chords of a finer tolerance lose less.
    const auto cylinder = RoundCylinder(10.0, 0.0f, 1.0f, 48, 1);
    double previous = 0;
    for (const double tolerance : {0.1, 0.01, 0.001}) {
        const auto mesh = SurfaceSolidMesh(*cylinder, Identity(), tolerance);
        ASSERT_TRUE(mesh);
        const double loss = kPi * 100 - SignedVolume(*mesh);
        EXPECT_LT(loss, ChordLoss(10, 1, tolerance) + 0.02) << tolerance;
        EXPECT_GT(SignedVolume(*mesh), previous);
        previous = SignedVolume(*mesh);
    }
}

}  // namespace
}  // namespace orvane
