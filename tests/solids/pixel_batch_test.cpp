// Pixels lit eight at a time give the bytes each pixel lit alone gives: every pixel of
// Rendering lines is checked against ShadePixel over the same crossings, on materials from dull
// to the glossiest, seen from outside and from inside (a cut body shows its back faces), under
// the default lights and under model lights with and without highlights.
#include <gtest/gtest.h>

#include <vector>

#include "model/boolean_body.h"
#include "solids/pixel_batch.h"
#include "solids/pixel_shading.h"
#include "solids/scan_fixtures.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;
using testing::CMaterialFolder;
using testing::Matte;
using testing::Sphere;

MaterialFileRecord Shiny(std::array<std::int32_t, 3> diffuse, std::int32_t shininess,
                         std::array<std::int32_t, 3> ambient = {0, 0, 0}) {
    MaterialFileRecord record = Matte(diffuse);
    record.specular = {255, 230, 200};
    record.ambient = ambient;
    record.shininess = shininess;
    return record;
}

TEST(PixelBatch, EveryPixelHasTheBytesOfThePixelLitAlone) {
    if (!BatchShadingAvailable())
        GTEST_SKIP() << "this processor lights every pixel alone";
    CMaterialFolder folder;
    folder.Write("DULL.MTL", Shiny({200, 40, 40}, 0, {40, 40, 40}));
    folder.Write("HALF.MTL", Shiny({40, 200, 60}, 50));
    folder.Write("GLOSS.MTL", Shiny({230, 190, 60}, 100, {90, 60, 20}));
    folder.Write("GLASS.MTL", Matte({180, 200, 255}, 60));
    CLinkedObjects chain;
    const char* names[] = {"DULL.MTL", "HALF.MTL", "GLOSS.MTL", ""};
    for (int k = 0; k < 4; ++k) {
        auto ball = Sphere(1.5f + 0.3f * static_cast<float>(k));
        ball->m_materialName = names[k];
        ball->MoveBy({-3.0f + 2.0f * static_cast<float>(k), 2.0f - 1.5f * static_cast<float>(k), 0},
                     0, 1);
        chain.Add(std::move(ball));
    }
    auto body = std::make_unique<CBoolean>();  // the cut shows the inside of the box
    body->m_operation = kSubtraction;
    body->m_operands.push_back(Box({1.0f, -4.5f, -1.0f}, {4.5f, -1.0f, 1.0f}, "HALF.MTL"));
    body->m_operands.push_back(Box({2.0f, -3.5f, 0.0f}, {3.5f, -2.0f, 2.0f}, "GLOSS.MTL"));
    chain.Add(std::move(body));
    auto glass = Sphere(1.0f);  // transparent: lit alone, over what lies behind
    glass->m_materialName = "GLASS.MTL";
    glass->MoveBy({-2.0f, -2.5f, 2.0f}, 0, 1);
    chain.Add(std::move(glass));
    const std::vector<std::vector<PreparedLight>> lightings = {
        {},
        {{{0.48f, 0.6f, 0.64f}, {1.0f, 0.9f, 0.8f}, true},
         {{-0.6f, 0.0f, 0.8f}, {0.3f, 0.95f, 0.5f}, false},
         {{0.0f, -0.8f, 0.6f}, {0.7f, 0.2f, 0.9f}, true}},
    };
    for (const auto& lights : lightings) {
        SCOPED_TRACE(lights.empty() ? "default lights" : "model lights");
        ScanContext context =
            testing::TestContext(chain.First(), PassKind::Rendering, Identity(), folder.Path());
        context.view = RotationAboutAxis(0, 0.5);
        context.lights = lights;
        CScanScene shaded(context);
        CScanScene alone(context);
        const ClipRect& rect = context.rect;
        std::vector<Rgb> pixels(static_cast<std::size_t>(rect.x1 - rect.x0 + 1));
        std::vector<float> depths(pixels.size());
        int compared = 0;
        for (int y = rect.y0; y <= rect.y1; ++y) {
            shaded.ShadeLine(y, pixels, depths);
            if (!alone.BeginLine(y))
                continue;
            for (int x = alone.FirstColumn(); x <= alone.LastColumn(); ++x) {
                const auto list = alone.IntervalsAt(x);
                if (list.empty() || FirstVisibleCrossing(list) >= list.size() * 2)
                    continue;
                const Rgb expected = ShadePixel(list, x, y, kShadeBackground, lights);
                ASSERT_EQ(pixels[static_cast<std::size_t>(x - rect.x0)], expected)
                    << "pixel " << x << ", " << y;
                ++compared;
            }
        }
        EXPECT_GT(compared, 2000);
    }
}

}  // namespace
}  // namespace orvane
