// The design report checked by hand on a small design: a cube of platinum, a cube of unnamed
// metal beside it, and a ruby and a diamond cut as cubes of side 2; the alloy and stone names.
#include "manufacturing/design_report.h"

#include <gtest/gtest.h>

#include "manufacturing/material_densities.h"
#include "manufacturing/mesh_volume.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "shell/progress.h"
#include "solids/scan_fixtures.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;

// SetUp installs m_gems as the current gem library and TearDown puts nullptr back, so the global
// pointer never outlives the fixture that owns the library.
class DesignReportTest : public ::testing::Test {
protected:
    CGemLibrary m_gems;

    void SetUp() override {
        // The cube is centred on the origin and has side 1, so a jewel scaled by 2 measures 2 on
        // each axis and holds 8 mm3.
        m_gems.Add(Box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));  // gem 0: a unit cube
        SetCurrentGemLibrary(&m_gems);
    }
    void TearDown() override { SetCurrentGemLibrary(nullptr); }

    // A jewel of gem 0 scaled by 2 (8 mm3) at x.
    static std::unique_ptr<CJewel> CubeJewel(float x, const std::string& material) {
        auto jewel = std::make_unique<CJewel>();
        Matrix4f m;
        // Only the scale and the shift are set; the other entries keep the values of a default
        // Matrix4f. The shift sits in row 3, so points are multiplied as row vectors.
        m(0, 0) = m(1, 1) = m(2, 2) = 2.0f;
        m(3, 0) = x;
        jewel->m_placement.current = m;
        jewel->m_placement.base = m;
        jewel->m_materialName = material;
        return jewel;
    }
};

TEST_F(DesignReportTest, GramsAndCaratsOfASimpleDesign) {
    // The order of the Add calls matters: the report numbers objects by their place in the whole
    // chain, counted from 1, so the solids get 1 and 2 and the jewels 3 and 4.
    CLinkedObjects chain;
    chain.Add(Box({0, 0, 0}, {10, 10, 10}, "PT950.MTL"));
    // This box is 5 x 10 x 10 = 500 mm3. It shares the face x = 10 with the platinum cube, and the
    // total metal must still come to 1000 + 500.
    chain.Add(Box({10, 0, 0}, {15, 10, 10}, "GOLD.MTL"));  // touches the first
    chain.Add(CubeJewel(30.0f, "RUBY.MTL"));
    chain.Add(CubeJewel(40.0f, "DIAMOND.MTL"));
    CSilentProgress progress;
    const DesignReport report = BuildDesignReport(chain.First(), m_gems, 0.05f, progress);
    ASSERT_FALSE(report.cancelled);
    ASSERT_EQ(report.metal.status, VolumeStatus::Done);
    EXPECT_NEAR(report.metal.volume, 1500.0, 1.5);  // the jewels are not metal

    // The size is asserted, not just expected, because the lines below index into the vector and
    // would read past its end.
    ASSERT_EQ(report.solids.size(), 2u);
    EXPECT_EQ(report.solids[0].index, 1);
    EXPECT_NEAR(report.solids[0].estimate.volume, 1000.0, 1.0);
    const std::optional<AlloyDensity> platinum = AlloyOfMaterial(report.solids[0].material);
    ASSERT_TRUE(platinum.has_value());
    // 1000 mm3 = 1 cm3 of platinum 950 at 20.7 g/cm3.
    EXPECT_NEAR(GramsOf(report.solids[0].estimate.volume, platinum->density), 20.7, 0.03);
    EXPECT_NEAR(report.solids[1].estimate.volume, 500.0, 0.5);
    EXPECT_FALSE(AlloyOfMaterial(report.solids[1].material).has_value());  // GOLD: which karat?

    // Jewels are held to 1e-4 mm3, far tighter than the 0.1 % allowed for the solids above.
    ASSERT_EQ(report.jewels.size(), 2u);
    const JewelReport& ruby = report.jewels[0];
    EXPECT_EQ(ruby.index, 3);
    EXPECT_TRUE(ruby.gemFound);
    EXPECT_NEAR(ruby.volume, 8.0, 1e-4);
    EXPECT_NEAR(ruby.size.x, 2.0f, 1e-5f);
    EXPECT_NEAR(ruby.size.z, 2.0f, 1e-5f);
    // 8 mm3 x 4.0 g/cm3 = 0.032 g = 0.16 ct; the diamond 8 x 3.52 = 0.02816 g = 0.1408 ct.
    EXPECT_NEAR(CaratsOf(ruby.volume, StoneOfMaterial(ruby.material).density), 0.16, 1e-5);
    const JewelReport& diamond = report.jewels[1];
    EXPECT_NEAR(CaratsOf(diamond.volume, StoneOfMaterial(diamond.material).density), 0.1408, 1e-5);
}

TEST_F(DesignReportTest, AJewelWithoutItsGemIsSaidToHaveNone) {
    CLinkedObjects chain;
    auto jewel = CubeJewel(0.0f, "");
    // The library holds gem 0 alone, so index 5 refers to nothing.
    jewel->m_gemIndex = 5;
    chain.Add(std::move(jewel));
    CSilentProgress progress;
    const DesignReport report = BuildDesignReport(chain.First(), m_gems, 0.05f, progress);
    // The jewel keeps its entry in the report, marked as not found and with a volume of exactly 0,
    // rather than being dropped.
    ASSERT_EQ(report.jewels.size(), 1u);
    EXPECT_FALSE(report.jewels[0].gemFound);
    EXPECT_EQ(report.jewels[0].volume, 0.0);
    // A chain without a solid gives its own status, so a caller can tell it from metal that was
    // measured.
    EXPECT_EQ(report.metal.status, VolumeStatus::NoSolid);
}

TEST(MaterialDensities, NamesThatPickOneAlloyOrStone) {
    struct Case {
        const char* material;
        const char* alloy;  // nullptr: no alloy without doubt
    };
    // A folder prefix, the extension and the letter case must not matter. "18K.MTL" gives a karat
    // but no colour and "GOLD.MTL" the reverse, so neither may settle on an alloy.
    const Case cases[] = {
        {"PT950.MTL", "Platinum 950"},
        {"18KW", "18K white gold"},
        {"18k-yellow.mtl", "18K yellow gold"},
        {"MATERIAL\\STERLING.MTL", "Sterling silver 925"},
        {"24K", "24K gold"},
        {"GOLD.MTL", nullptr},
        {"18K.MTL", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        const std::optional<AlloyDensity> alloy = AlloyOfMaterial(c.material);
        // Checked before the name is compared: it catches both a missing alloy and one picked for
        // an ambiguous name, and a null c.alloy never reaches EXPECT_STREQ.
        ASSERT_EQ(alloy.has_value(), c.alloy != nullptr);
        if (alloy) {
            EXPECT_STREQ(alloy->english, c.alloy);
        }
    }
    EXPECT_EQ(Alloys().size(), 10u);
    EXPECT_DOUBLE_EQ(Alloys()[0].density, 19.32);
    // This name carries no stone's name, yet it must give 3.52, the density the diamond has in the
    // first test.
    EXPECT_DOUBLE_EQ(StoneOfMaterial("R_WHITE.MTL").density, 3.52);
    EXPECT_DOUBLE_EQ(StoneOfMaterial("emerald.mtl").density, 2.72);
    EXPECT_DOUBLE_EQ(StoneOfMaterial("AMETHYST").density, 2.65);
    EXPECT_DOUBLE_EQ(StoneOfMaterial("SAPPHIRE.MTL").density, 4.0);
}

TEST(MeshVolume, ClosedMeshesWhateverTheirPlacement) {
    // The sides are 1, 2 and 3, so the volume is 6 and a mix-up of axes would not go unnoticed as
    // it could with a cube.
    const auto cube = Box({0, 0, 0}, {1, 2, 3});
    EXPECT_NEAR(ClosedMeshVolume(*cube, Identity()), 6.0, 1e-6);
    // A quarter turn about Z with a scale of 2 in X and Y: the determinant is 0 * 0 - 2 * (-2) =
    // 4, and Z keeps its scale, so 6 becomes 24. The shift of 100 along Z must not change the
    // volume.
    Matrix4f turnedAndScaled;
    turnedAndScaled(0, 0) = 0.0f;
    turnedAndScaled(0, 1) = 2.0f;
    turnedAndScaled(1, 0) = -2.0f;
    turnedAndScaled(1, 1) = 0.0f;
    turnedAndScaled(3, 2) = 100.0f;
    EXPECT_NEAR(ClosedMeshVolume(*cube, turnedAndScaled), 24.0, 1e-4);
}

}  // namespace
}  // namespace orvane
