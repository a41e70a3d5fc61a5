// The exact pixels and depths of Shading and Rendering over one scene with every feature the
// two passes have: surfaces, a cut Boolean body, a block, transparent jewels, texture, bump,
// reflection and shininess pictures, the default lights and the model's lights. The hashes
// were taken from the engine as it stood before its inner loops were made faster; a change
// that moves a single byte fails here, so speed work stays exact.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <tuple>

#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "scan_fixtures.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;
using testing::CMaterialFolder;
using testing::Cylinder;
using testing::ExtrudedBlock;
using testing::Matte;
using testing::Sphere;

constexpr int kSize = 160;

// A 24-bit bitmap of w x h pixels whose colours vary across it (no two neighbours alike).
void WriteBitmap(const std::string& path, int w, int h, int seed) {
    // Bitmap rows are padded to a multiple of four bytes: 6 pixels take 18 bytes and are stored in
    // 20, while 16 pixels fill 48 exactly.
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const auto imageBytes = static_cast<std::uint32_t>(rowBytes * h);
    // The 54 bytes are the 14-byte file header and the 40-byte info header. Zero filling also
    // settles the padding and the header fields not set below.
    std::vector<std::uint8_t> file(54 + imageBytes, 0);
    // The format stores its numbers low byte first; shifting writes them so on a machine of either
    // byte order.
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            file[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    // A positive height means that the first stored row is the bottom one.
    put32(22, static_cast<std::uint32_t>(h));
    file[26] = 1;
    file[28] = 24;
    put32(34, imageBytes);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A pixel's three bytes are stored blue, green, red.
            std::uint8_t* p = file.data() + 54 + y * rowBytes + x * 3;
            p[0] = static_cast<std::uint8_t>((x * 37 + y * 11 + seed * 5) & 255);
            p[1] = static_cast<std::uint8_t>((x * 13 + y * 29 + seed * 17) & 255);
            // Multiplication binds tighter than the mask, so the tripled sum is what is cut to a
            // byte.
            p[2] = static_cast<std::uint8_t>((x * 7 + y * 53 + seed * 3) * 3 & 255);
        }
    }
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // scene reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
}

class GoldenPixels : public ::testing::Test {
protected:
    // The pictures and materials are on disk before any scan, since a scene is given just the
    // folder's path and the objects name their materials by file.
    void SetUp() override {
        WriteBitmap(m_folder.Path() + "wood.bmp", 16, 8, 1);
        WriteBitmap(m_folder.Path() + "dents.bmp", 8, 8, 2);
        WriteBitmap(m_folder.Path() + "sky.bmp", 12, 10, 3);
        WriteBitmap(m_folder.Path() + "glint.bmp", 6, 6, 4);
        MaterialFileRecord wood = Matte({220, 180, 120});
        wood.specular = {200, 200, 180};
        wood.ambient = {30, 20, 10};
        wood.shininess = 40;
        wood.maps = {"wood.bmp", "dents.bmp", "", ""};
        m_folder.Write("WOOD.MTL", wood);
        MaterialFileRecord gold = Matte({230, 190, 60});
        gold.specular = {255, 240, 200};
        gold.shininess = 70;
        gold.maps = {"", "", "sky.bmp", "glint.bmp"};
        m_folder.Write("GOLD.MTL", gold);
        MaterialFileRecord glass = Matte({180, 200, 255}, 60);
        glass.specular = {255, 255, 255};
        glass.shininess = 90;
        m_folder.Write("GLASS.MTL", glass);
        m_folder.Write("RED.MTL", Matte({200, 40, 40}));
        m_folder.Write("BLUE.MTL", Matte({40, 60, 220}));
        BuildScene();
    }

    void BuildScene() {
        auto ball = Sphere(2.0f);
        ball->m_materialName = "WOOD.MTL";
        ball->m_mappingKind = 3;
        m_chain.Add(std::move(ball));
        auto tube = Cylinder(1.5f, -1.0f, 2.5f);
        tube->m_materialName = "GOLD.MTL";
        tube->m_objectFrame.current(3, 0) = -3.0f;  // no effect on the net; mapping only
        m_chain.Add(std::move(tube));
        auto body = std::make_unique<CBoolean>();
        // The first operand is the box that stays. The second overlaps it from Z = 0 to 1 and
        // stands out above it to 2, so the cut is an open pocket rather than a hidden hollow.
        body->m_operation = kSubtraction;
        body->m_operands.push_back(Box({1.5f, -4.5f, -1.0f}, {4.5f, -1.5f, 1.0f}, "RED.MTL"));
        body->m_operands.push_back(Box({2.5f, -3.5f, 0.0f}, {3.5f, -2.5f, 2.0f}, "BLUE.MTL"));
        m_chain.Add(std::move(body));
        auto block =
            ExtrudedBlock({{-4.5f, 2, 0}, {-2, 2, 0}, {-2, 4.5f, 0}, {-4.5f, 4.5f, 0}}, 1, 1.5f);
        block->m_materialName = "GOLD.MTL";
        m_chain.Add(std::move(block));
        // The jewels carry no shape of their own, just a placement and a material, so the library
        // needs this gem before the scan.
        m_gems.Add(Sphere(1.0f));
        for (const auto& [x, y, s] : {std::tuple{2.5f, 3.0f, 1.0f}, {0.5f, 0.5f, 0.8f}}) {
            auto jewel = std::make_unique<CJewel>();
            jewel->m_placement.current(0, 0) = s;
            jewel->m_placement.current(1, 1) = s;
            // Depth is scaled by 0.6 more than the width, flattening the gem: a size of 0.8 gives
            // 0.48 along Z. The second jewel hovers just above the ball, which puts transparent
            // material over a textured surface.
            jewel->m_placement.current(2, 2) = 0.6f * s;
            jewel->m_placement.current(3, 0) = x;
            jewel->m_placement.current(3, 1) = y;
            jewel->m_placement.current(3, 2) = 2.5f;
            jewel->m_materialName = "GLASS.MTL";
            m_chain.Add(std::move(jewel));
        }
    }

    // FNV-1a over every line's colours and depths.
    std::uint64_t HashOf(PassKind pass, const std::vector<PreparedLight>& lights) const {
        // The context points at the fixture's chain and gems, which outlive the scene made here.
        // Each call builds a fresh scene, so no case inherits state from the one before.
        ScanContext context;
        context.objects = m_chain.First();
        context.gems = &m_gems;
        context.materialFolder = m_folder.Path();
        context.lights = lights;
        context.view = Multiply(RotationAboutAxis(0, -0.5), RotationAboutAxis(1, 0.3));
        context.projection(0, 0) = 16.0f;
        // Sixteen pixels to a unit make the 160-pixel square 10 units wide. Y is negated because
        // rows count downwards: a projected height of 2 lands on row 80 - 32 = 48.
        context.projection(1, 1) = -16.0f;
        context.projection(3, 0) = kSize / 2.0f;
        context.projection(3, 1) = kSize / 2.0f;
        // The bounds are inclusive, hence the last pixel is kSize - 1.
        context.rect = {0, kSize - 1, 0, kSize - 1};
        context.pass = pass;
        context.threads = 1;
        CScanScene scene(context);
        std::vector<Rgb> pixels(kSize);
        std::vector<float> depths(kSize);
        std::uint64_t hash = 14695981039346656037ull;
        // The hash is captured by reference and runs on through all lines. Its value depends on
        // the order of bytes, so the order of lines, and of colours before depths within a line,
        // is part of the stored result.
        const auto add = [&hash](const void* data, std::size_t bytes) {
            const auto* p = static_cast<const std::uint8_t*>(data);
            for (std::size_t k = 0; k < bytes; ++k)
                hash = (hash ^ p[k]) * 1099511628211ull;
        };
        for (int y = 0; y < kSize; ++y) {
            scene.ShadeLine(y, pixels, depths);
            add(pixels.data(), pixels.size() * sizeof(Rgb));
            add(depths.data(), depths.size() * sizeof(float));
        }
        return hash;
    }

    CMaterialFolder m_folder;
    CLinkedObjects m_chain;
    CGemLibrary m_gems;
};

TEST_F(GoldenPixels, EveryByteOfBothPassesStaysTheSame) {
    // Both directions have length one: 0.48² + 0.6² + 0.64² = 1 and 0.6² + 0.8² = 1.
    const PreparedLight lamp{{0.48f, 0.6f, 0.64f}, {1.0f, 0.9f, 0.8f}, true};
    const PreparedLight fill{{-0.6f, 0.0f, 0.8f}, {0.3f, 0.4f, 0.5f}, false};
    struct Case {
        const char* name;
        PassKind pass;
        std::vector<PreparedLight> lights;
        std::uint64_t hash;
    };
    // Empty light lists leave a rendering to the default lights. Any change to the scene, the
    // pictures or kSize changes the hashes too.
    const Case cases[] = {
        {"shading", PassKind::Shading, {}, 2158458976929416405ull},
        {"rendering by the default lights", PassKind::Rendering, {}, 7160915151444512916ull},
        {"rendering by the model's lights",
         PassKind::Rendering,
         {lamp, fill},
         6982318918037476635ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HashOf(c.pass, c.lights), c.hash);
    }
}

}  // namespace
}  // namespace orvane
