// The gem library's eight cuts: closed outward solids with flat facets, one unit across the
// girdle, centred, table up, girdle at z = 0; the round brilliant with its 57 facets; and the
// generated gemlib beside the program loads in library order.
#include <gtest/gtest.h>

#include <algorithm>

#include "gem_cuts.h"
#include "model/gem_library.h"
#include "model/gem_library_loader.h"
#include "shell/program_directory.h"
#include "support/closed_mesh_checks.h"

namespace orvane {
namespace {

using testing::FaceAt;
using testing::FaceNormal;

struct Bounds {
    Vec3f low{1e9f, 1e9f, 1e9f};
    Vec3f high{-1e9f, -1e9f, -1e9f};
};

Bounds BoundsOf(const CPolyMesh& mesh) {
    Bounds b;
    for (Vec3f p : mesh.m_points) {
        for (int axis = 0; axis < 3; ++axis) {
            b.low[axis] = std::min(b.low[axis], p[axis]);
            b.high[axis] = std::max(b.high[axis], p[axis]);
        }
    }
    return b;
}

double Length(const std::array<double, 3>& v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

class GemCut : public ::testing::TestWithParam<int> {
protected:
    static const std::vector<gems::NamedGem>& Gems() {
        static const std::vector<gems::NamedGem> gems = gems::LibraryGems();
        return gems;
    }
    const gems::NamedGem& Gem() const { return Gems()[static_cast<std::size_t>(GetParam())]; }
};

TEST_P(GemCut, IsAClosedOutwardSolidWithFlatFacets) {
    const std::unique_ptr<CPolyMesh> mesh = gems::ToPolyMesh(Gem().mesh);
    EXPECT_TRUE(testing::IsClosedOutwardMesh(*mesh)) << Gem().name;
    for (int f = 0; f < mesh->FaceCount(); ++f) {
        const std::vector<std::int32_t> face = FaceAt(*mesh, f);
        const std::array<double, 3> n = FaceNormal(*mesh, face);
        const double length = Length(n);
        const Vec3f o = mesh->m_points[static_cast<std::size_t>(face[0])];
        for (std::int32_t index : face) {
            const Vec3f p = mesh->m_points[static_cast<std::size_t>(index)];
            const double distance =
                ((p.x - o.x) * n[0] + (p.y - o.y) * n[1] + (p.z - o.z) * n[2]) / length;
            EXPECT_NEAR(distance, 0.0, 1e-5) << Gem().name << " face " << f;
        }
    }
}

// Every cut but the heart, whose cleft is concave by design, is a convex solid.
class ConvexGemCut : public GemCut {};

TEST_P(ConvexGemCut, HasEveryPointBehindEveryFacet) {
    const std::unique_ptr<CPolyMesh> mesh = gems::ToPolyMesh(Gem().mesh);
    for (int f = 0; f < mesh->FaceCount(); ++f) {
        const std::vector<std::int32_t> face = FaceAt(*mesh, f);
        const std::array<double, 3> n = FaceNormal(*mesh, face);
        const double length = Length(n);
        const Vec3f o = mesh->m_points[static_cast<std::size_t>(face[0])];
        for (Vec3f p : mesh->m_points) {
            const double distance =
                ((p.x - o.x) * n[0] + (p.y - o.y) * n[1] + (p.z - o.z) * n[2]) / length;
            ASSERT_LT(distance, 1e-5) << Gem().name << " face " << f;
        }
    }
}

TEST_P(GemCut, IsOneUnitAcrossCentredWithTableUpAndGirdleAtZero) {
    const std::unique_ptr<CPolyMesh> mesh = gems::ToPolyMesh(Gem().mesh);
    const Bounds b = BoundsOf(*mesh);
    EXPECT_NEAR(std::max(b.high.x - b.low.x, b.high.y - b.low.y), 1.0f, 1e-6f);
    EXPECT_NEAR(b.high.x + b.low.x, 0.0f, 1e-6f);
    EXPECT_NEAR(b.high.y + b.low.y, 0.0f, 1e-6f);
    // The crown is shallower than the pavilion, and the widest points lie on the girdle.
    EXPECT_GT(b.high.z, 0.03f);
    EXPECT_LT(b.low.z, -b.high.z);
    for (Vec3f p : mesh->m_points) {
        if (p.x == b.high.x || p.x == b.low.x) {
            EXPECT_LT(std::abs(p.z), 0.02f) << Gem().name;
        }
    }
    // The table is one flat facet at the top, facing up.
    int tables = 0;
    for (int f = 0; f < mesh->FaceCount(); ++f) {
        const std::array<double, 3> n = FaceNormal(*mesh, FaceAt(*mesh, f));
        if (n[2] > 0.999999 * Length(n)) {
            ++tables;
            EXPECT_EQ(mesh->m_points[static_cast<std::size_t>(FaceAt(*mesh, f)[0])].z, b.high.z);
        }
    }
    EXPECT_EQ(tables, 1) << Gem().name;
}

// Every cut but the heart (index 3).
INSTANTIATE_TEST_SUITE_P(LibraryOrder, ConvexGemCut, ::testing::Values(0, 1, 2, 4, 5, 6, 7),
                         [](const auto& param) {
                             return gems::LibraryGems()[static_cast<std::size_t>(param.param)].name;
                         });

INSTANTIATE_TEST_SUITE_P(LibraryOrder, GemCut, ::testing::Range(0, 8), [](const auto& param) {
    return gems::LibraryGems()[static_cast<std::size_t>(param.param)].name;
});

TEST(GemLibrary, OrderFollowsTheJewelTable) {
    std::vector<std::string> names;
    for (const gems::NamedGem& gem : gems::LibraryGems())
        names.push_back(gem.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Round", "Marquise", "Pear", "Heart", "Square",
                                               "Taper", "Oval", "Rectangle"}));
}

TEST(GemLibrary, RoundBrilliantHas57FacetsAndAFacetedGirdle) {
    const std::unique_ptr<CPolyMesh> round = gems::ToPolyMesh(gems::LibraryGems()[0].mesh);
    int facets = 0;
    int girdle = 0;
    std::map<std::size_t, int> bySize;
    for (int f = 0; f < round->FaceCount(); ++f) {
        const std::vector<std::int32_t> face = FaceAt(*round, f);
        const std::array<double, 3> n = FaceNormal(*round, face);
        (std::abs(n[2]) < 1e-9 * Length(n) ? girdle : facets) += 1;
        ++bySize[face.size()];
    }
    EXPECT_EQ(facets, 57);  // table, 8 stars, 8 bezels, 16 upper girdle, 8 mains, 16 lower girdle
    EXPECT_EQ(girdle, 16);
    // Table octagon; kites of bezels, mains and girdle band; triangles of stars and girdle facets.
    EXPECT_EQ(bySize, (std::map<std::size_t, int>{{3, 8 + 16 + 16}, {4, 8 + 8 + 16}, {8, 1}}));
    // Classic proportions: crown about 16 % and pavilion about 43 % of the diameter.
    const Bounds b = BoundsOf(*round);
    EXPECT_NEAR(b.high.z, 0.162f, 0.005f);
    EXPECT_NEAR(-b.low.z, 0.441f, 0.005f);
}

TEST(GemLibrary, GeneratedFileBesideTheProgramLoadsInOrder) {
    CGemLibrary library;
    SetCurrentGemLibrary(&library);
    ASSERT_EQ(LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName), 8);
    const std::vector<gems::NamedGem> gems = gems::LibraryGems();
    for (int i = 0; i < 8; ++i) {
        const auto* mesh = dynamic_cast<const CPolyMesh*>(library.Gem(i));
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->FaceCount(), int(gems[static_cast<std::size_t>(i)].mesh.faces.size()));
    }
    EXPECT_EQ(library.Gem(8), nullptr);
    EXPECT_EQ(LoadGemLibrary(ProgramDirectory() + "no-such-gemlib"), 0);
    EXPECT_EQ(library.Count(), 0);
    SetCurrentGemLibrary(nullptr);
}

}  // namespace
}  // namespace orvane
