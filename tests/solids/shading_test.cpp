// Colours of the two passes: the fixed Shading lights, the light sums of Rendering (the
// model's lights, the default lights, the highlight flag), materials with transparency and
// pictures, and the walls of a cut in the colour of what cut them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "model/bmp_reader.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/light.h"
#include "scan_fixtures.h"
#include "solids/lighting.h"
#include "solids/pixel_shading.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;
using testing::CMaterialFolder;
using testing::Cylinder;
using testing::kTestRect;
using testing::Matte;
using testing::PixelX;
using testing::PixelY;
using testing::TestProjection;

// The colour and depth of the pixel at view point (x, y).
struct Shaded {
    Rgb colour;
    float depth = -1.0f;
};
Shaded ShadeAt(const CModelObject* first, PassKind pass, const std::string& folder, float x,
               float y, std::vector<PreparedLight> lights = {}, const CGemLibrary* gems = nullptr) {
    ScanContext context = testing::TestContext(first, pass, Identity(), folder, gems);
    context.lights = std::move(lights);
    CScanScene scene(context);
    std::vector<Rgb> pixels(100);
    std::vector<float> depths(100);
    for (int line = 0; line <= PixelY(y); ++line)
        scene.ShadeLine(line, pixels, depths);
    return {pixels[static_cast<std::size_t>(PixelX(x))],
            depths[static_cast<std::size_t>(PixelX(x))]};
}

TEST(ShadingLights, TwoFixedLightsWithAHighlight) {
    struct Case {
        const char* name;
        Vec3f normal;
        Vec3f diffuse;
        Vec3f expected;
    };
    const float a = static_cast<float>(1.0 / std::sqrt(3.0));  // n . A for n = z
    const Case cases[] = {
        {"facing the viewer: only light A", {0, 0, 1}, {1, 0.5f, 0}, {a, 0.5f * a, 0}},
        {"turned away counts as facing", {0, 0, -1}, {1, 0.5f, 0}, {a, 0.5f * a, 0}},
        {"along A: intensity 1 and full highlight", {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}},
        {"towards B only", {-2, -1, 1}, {1, 1, 1}, {0.6f, 0.6f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3f got = ShadingVertexColour(c.normal, c.diffuse);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5);
        EXPECT_NEAR(got.z, c.expected.z, 1e-5);
    }
}

TEST(RenderingLights, SumsOfTheModelsLightsAndTheDefaults) {
    const PreparedLight white{{0, 0, 1}, {1, 1, 1}, true};
    const PreparedLight dull{{0, 0, 1}, {1, 1, 1}, false};
    // A light along the view axis on a facing normal: full diffuse, full highlight.
    LightSums sums = SumLights({white}, {0, 0, 1}, 0.5f);
    EXPECT_FLOAT_EQ(sums.diffuse.x, 1.0f);
    EXPECT_FLOAT_EQ(sums.specular.x, 1.0f);
    // Without its highlight flag the same light gives no specular term.
    sums = SumLights({dull}, {0, 0, 1}, 0.5f);
    EXPECT_FLOAT_EQ(sums.diffuse.x, 1.0f);
    EXPECT_FLOAT_EQ(sums.specular.x, 0.0f);
    // No light: the three white defaults, d = 1/3, 0 and 0.5 on a facing normal.
    sums = SumLights({}, {0, 0, 1}, 0.0f);
    EXPECT_NEAR(sums.diffuse.x, Screen(Screen(1.0f / 3.0f, 0.0f), 0.5f), 1e-6);
    EXPECT_NEAR(sums.diffuse.z, sums.diffuse.x, 1e-6);
}

TEST(RenderingLights, HiddenLightsLeaveTheDefaults) {
    CLight shown;
    shown.m_objectFrame.current(3, 2) = 5.0f;  // in front of the viewer
    shown.m_red = 255;
    CLight hidden;
    hidden.m_state = kStateHidden;
    const std::vector<PreparedLight> lights = PrepareLights(LightRing(), Identity());
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_FLOAT_EQ(lights[0].direction.z, 1.0f);
    EXPECT_FLOAT_EQ(lights[0].colour.x, 1.0f);
    EXPECT_NEAR(lights[0].colour.y, 200.0f / 255.0f, 1e-6);
    shown.m_state = kStateHiddenPicked;
    EXPECT_TRUE(PrepareLights(LightRing(), Identity()).empty());

    // In a picture, every light hidden lights the scene like no light at all.
    CMaterialFolder folder;
    folder.Write("RED.MTL", Matte({200, 40, 40}));
    CLinkedObjects chain;
    chain.Add(Box({-2, -2, -1}, {2, 2, 1}, "RED.MTL"));
    const Shaded byDefaults = ShadeAt(chain.First(), PassKind::Rendering, folder.Path(), 0, 0,
                                      PrepareLights(LightRing(), Identity()));
    const Shaded byNone = ShadeAt(chain.First(), PassKind::Rendering, folder.Path(), 0, 0, {});
    EXPECT_EQ(byDefaults.colour, byNone.colour);
    shown.m_state = kStateShown;
    const Shaded byLight = ShadeAt(chain.First(), PassKind::Rendering, folder.Path(), 0, 0,
                                   PrepareLights(LightRing(), Identity()));
    EXPECT_NE(byLight.colour, byNone.colour);
}

TEST(Shading, ASolidShadesInItsDiffuseColourAndWritesItsDepth) {
    CMaterialFolder folder;
    folder.Write("RED.MTL", Matte({255, 0, 0}));
    CLinkedObjects chain;
    chain.Add(Cylinder(3, -2, 1))->m_materialName = "RED.MTL";
    // The cap faces the viewer: only light A, red only, truncated.
    const Shaded cap = ShadeAt(chain.First(), PassKind::Shading, folder.Path(), 0.2f, 0.1f);
    EXPECT_EQ(cap.colour, (Rgb{static_cast<std::uint8_t>(255.0 / std::sqrt(3.0)), 0, 0}));
    EXPECT_NEAR(cap.depth, 1.0f, 1e-4);
    const Shaded outside = ShadeAt(chain.First(), PassKind::Shading, folder.Path(), 4.5f, 4.5f);
    EXPECT_EQ(outside.colour, kShadeBackground);
    EXPECT_EQ(outside.depth, -1.0f);
}

TEST(Shading, AMissingMaterialLeavesZeroColours) {
    CMaterialFolder folder;
    CLinkedObjects chain;
    chain.Add(Box({-2, -2, -1}, {2, 2, 1}, "NOWHERE.MTL"));
    for (PassKind pass : {PassKind::Shading, PassKind::Rendering}) {
        const Shaded s = ShadeAt(chain.First(), pass, folder.Path(), 0, 0);
        EXPECT_EQ(s.colour, (Rgb{0, 0, 0}));
        EXPECT_FLOAT_EQ(s.depth, 1.0f);
    }
}

TEST(Rendering, TransparencyShowsABlendOfWhatLiesBehind) {
    CMaterialFolder folder;
    folder.Write("GLASS.MTL", Matte({0, 0, 255}, 50));
    folder.Write("RED.MTL", Matte({255, 0, 0}));
    const PreparedLight light{{0, 0, 1}, {1, 1, 1}, false};
    const auto shade = [&](bool glass, bool red) {
        CLinkedObjects chain;
        if (glass)
            chain.Add(Box({-2, -2, 1}, {2, 2, 2}, "GLASS.MTL"));
        if (red)
            chain.Add(Box({-3, -3, -2}, {3, 3, -1}, "RED.MTL"));
        return ShadeAt(chain.First(), PassKind::Rendering, folder.Path(), 0, 0, {light}).colour;
    };
    const Rgb both = shade(true, true);
    const Rgb redAlone = shade(false, true);
    const Rgb glassAlone = shade(true, false);  // over the background
    EXPECT_EQ(redAlone, (Rgb{255, 0, 0}));
    // Half of what lies behind, half of the glass's own lit colour; the inner wall of the glass
    // is itself glass, so the red shows through two layers of it.
    EXPECT_GT(both.r, 40);
    EXPECT_LT(both.r, 255);
    EXPECT_GT(both.b, 100);
    EXPECT_NE(both, glassAlone);
    EXPECT_NEAR(both.r, 255 / 4, 2);
    EXPECT_NEAR(glassAlone.r, 200 / 4, 2);
}

TEST(Shading, ACutShowsItsWallsInTheColourOfWhatCutIt) {
    CMaterialFolder folder;
    folder.Write("RED.MTL", Matte({255, 0, 0}));
    folder.Write("BLUE.MTL", Matte({0, 0, 255}));
    auto body = std::make_unique<CBoolean>();
    body->m_operation = kSubtraction;
    body->m_operands.push_back(Box({-4, -4, -2}, {4, 4, 2}, "RED.MTL"));
    // A box cut from the front face down to depth 0, leaving its floor in the cutter's colour.
    body->m_operands.push_back(Box({-1, -1, 0}, {1, 1, 3}, "BLUE.MTL"));
    CLinkedObjects chain;
    chain.Add(std::move(body));
    const Shaded hole = ShadeAt(chain.First(), PassKind::Shading, folder.Path(), 0.2f, 0.2f);
    EXPECT_EQ(hole.colour.r, 0);
    EXPECT_GT(hole.colour.b, 100);
    EXPECT_NEAR(hole.depth, 0.0f, 1e-4);
    const Shaded rim = ShadeAt(chain.First(), PassKind::Shading, folder.Path(), 3.0f, 3.0f);
    EXPECT_GT(rim.colour.r, 100);
    EXPECT_EQ(rim.colour.b, 0);
    // A body with a material of its own gives it to its operands.
    auto named = std::make_unique<CBoolean>();
    named->m_operation = kUnion;
    named->m_materialName = "BLUE.MTL";
    named->m_operands.push_back(Box({-4, -4, -2}, {4, 4, 2}, "RED.MTL"));
    CLinkedObjects other;
    other.Add(std::move(named));
    EXPECT_EQ(ShadeAt(other.First(), PassKind::Shading, folder.Path(), 3.0f, 3.0f).colour.r, 0);
}

TEST(Shading, JewelsShowTheirOwnMaterialsAndLeaveTheirGemAsItWas) {
    CMaterialFolder folder;
    folder.Write("RED.MTL", Matte({255, 0, 0}));
    folder.Write("BLUE.MTL", Matte({0, 0, 255}));
    CGemLibrary library;
    library.Add(Box({-1, -1, -1}, {1, 1, 1}, "GEM.MTL"));
    CLinkedObjects chain;
    for (const auto& [x, material] : {std::pair{-2.0f, "RED.MTL"}, std::pair{2.0f, "BLUE.MTL"}}) {
        auto jewel = std::make_unique<CJewel>();
        jewel->m_placement.current(3, 0) = x;
        jewel->m_materialName = material;
        jewel->m_mappingKind = 2;
        chain.Add(std::move(jewel));
    }
    const Rgb left =
        ShadeAt(chain.First(), PassKind::Shading, folder.Path(), -2, 0, {}, &library).colour;
    const Rgb right =
        ShadeAt(chain.First(), PassKind::Shading, folder.Path(), 2, 0, {}, &library).colour;
    EXPECT_GT(left.r, 100);
    EXPECT_EQ(left.b, 0);
    EXPECT_EQ(right.r, 0);
    EXPECT_GT(right.b, 100);
    const CModelObject* gem = library.Gem(0);
    EXPECT_EQ(gem->m_materialName, "GEM.MTL");
    EXPECT_EQ(gem->m_mappingKind, 0);
}

TEST(Rendering, PicturesAndMappingKinds) {
    // Texture coordinates of the four mapping kinds.
    struct Case {
        const char* name;
        int kind;
        Vec3f position;
        float s, t;
    };
    const Case cases[] = {
        {"uv", 0, {9, 9, 9}, 0.25f, 0.75f},
        {"planar", 1, {0.5f, -0.5f, 7}, 0.75f, 0.25f},
        {"cylindrical", 2, {0, 1, 0}, 0.25f, 0.5f},
        {"cylindrical below the x axis", 2, {0, -1, 1}, 0.75f, 1.0f},
        {"cylindrical on the axis", 2, {0, 0, -1}, 0.0f, 0.0f},
        {"spherical", 3, {0, 1, 1}, 0.25f, 0.75f},
        {"spherical at the centre", 3, {0, 0, 0}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float s = -1.0f;
        float t = -1.0f;
        MappingCoordinates(c.kind, Identity(), c.position, 0.25f, 0.75f, s, t);
        EXPECT_NEAR(s, c.s, 1e-5);
        EXPECT_NEAR(t, c.t, 1e-5);
    }
    // A 2 x 1 picture, black then white: bilinear across, wrapped round at the edges.
    Picture picture;
    picture.width = 2;
    picture.height = 1;
    picture.rowBytes = 8;
    picture.pixels = {0, 0, 0, 255, 255, 255, 0, 0};
    EXPECT_NEAR(SamplePicture(picture, 0.25f, 0.5f).x, 0.0f, 1e-6);
    EXPECT_NEAR(SamplePicture(picture, 0.5f, 0.5f).x, 0.5f, 1e-6);
    EXPECT_NEAR(SamplePicture(picture, 0.75f, 0.5f).x, 1.0f, 1e-6);
    EXPECT_NEAR(SamplePicture(picture, 1.0f, 0.5f).x, 0.5f, 1e-6);
}

TEST(Rendering, AnUnreadablePictureIsSimplyAbsent) {
    CMaterialFolder folder;
    MaterialFileRecord record = Matte({255, 0, 0});
    record.maps = {"missing.bmp", "broken.bmp", "", ""};
    folder.Write("MAPPED.MTL", record);
    std::ofstream(folder.Path() + "broken.bmp") << "BM not a bitmap";
    folder.Write("RED.MTL", Matte({255, 0, 0}));
    CLinkedObjects mapped;
    mapped.Add(Box({-2, -2, -1}, {2, 2, 1}, "MAPPED.MTL"));
    CLinkedObjects plain;
    plain.Add(Box({-2, -2, -1}, {2, 2, 1}, "RED.MTL"));
    EXPECT_EQ(ShadeAt(mapped.First(), PassKind::Rendering, folder.Path(), 0, 0).colour,
              ShadeAt(plain.First(), PassKind::Rendering, folder.Path(), 0, 0).colour);
}

}  // namespace
}  // namespace orvane
