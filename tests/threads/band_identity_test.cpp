// Shading and Rendering split into bands over several threads: every thread count and band
// size gives the single-thread picture byte for byte, on designs that exercise each part of
// the engine (surfaces, one large enough to be built in chunks, meshes, a Boolean body, a block,
// jewels, transparent materials, and damaged geometry, of which each thread renders what it can).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "shell/progress.h"
#include "solids/line_pass.h"
#include "solids/picture_sink.h"
#include "solids/scan_fixtures.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;
using testing::CMaterialFolder;
using testing::Cylinder;
using testing::ExtrudedBlock;
using testing::kTestRect;
using testing::Matte;
using testing::Sphere;

struct Design {
    const char* name;
    std::function<void(CLinkedObjects& chain, CGemLibrary& gems)> build;
};

std::unique_ptr<CModelObject> Moved(std::unique_ptr<CModelObject> object, Vec3f by) {
    object->MoveBy(by, 0, 1);
    return object;
}

const Design kDesigns[] = {
    {"overlapping spheres",
     [](CLinkedObjects& chain, CGemLibrary&) {
         for (int k = 0; k < 9; ++k) {
             auto sphere = Sphere(1.2f + 0.1f * static_cast<float>(k % 3));
             sphere->m_materialName = k % 2 ? "RED.MTL" : "GLASS.MTL";
             chain.Add(Moved(std::move(sphere), {-3.3f + 0.8f * k, 2.5f - 0.6f * k, 0.2f * k}));
         }
     }},
    {"a finely stepped sphere, its mesh built in chunks on several threads",
     [](CLinkedObjects& chain, CGemLibrary&) {
         auto sphere = Sphere(3.5f);
         sphere->m_uSteps = 48;
         sphere->m_vSteps = 48;
         sphere->m_materialName = "RED.MTL";
         chain.Add(std::move(sphere));
     }},
    {"a Boolean body",
     [](CLinkedObjects& chain, CGemLibrary&) {
         auto body = std::make_unique<CBoolean>();
         body->m_operation = kSubtraction;
         body->m_materialName = "RED.MTL";
         body->m_operands.push_back(Box({-4, -3, -2}, {4, 3, 2}));
         body->m_operands.push_back(Cylinder(2, -3, 3));
         body->m_operands.push_back(Box({-4.5f, -0.5f, -1}, {4.5f, 0.5f, 3}));
         chain.Add(std::move(body));
     }},
    {"a block",
     [](CLinkedObjects& chain, CGemLibrary&) {
         auto block = ExtrudedBlock({{-3, -2, 0}, {3, -3, 0}, {2, 3, 0}, {-2, 2, 0}}, 4, 2.0f);
         block->m_materialName = "GLASS.MTL";
         chain.Add(std::move(block));
     }},
    {"jewels",
     [](CLinkedObjects& chain, CGemLibrary& gems) {
         gems.Add(Sphere(1));
         for (int k = 0; k < 4; ++k) {
             auto jewel = std::make_unique<CJewel>();
             jewel->m_placement.current(3, 0) = -3.0f + 2.0f * k;
             jewel->m_placement.current(3, 1) = -1.0f + 0.7f * k;
             jewel->m_materialName = k % 2 ? "GLASS.MTL" : "RED.MTL";
             chain.Add(std::move(jewel));
         }
     }},
    {"damaged geometry beside a sound box",
     [](CLinkedObjects& chain, CGemLibrary&) {
         const float nan = std::numeric_limits<float>::quiet_NaN();
         auto broken = Cylinder(3, -2, 1);
         broken->m_points[3] = {nan, 0, 0};
         chain.Add(std::move(broken));
         auto mesh = Box({-1, -1, -1}, {1, 1, 1});
         mesh->m_faceIndices[5] = 1000;  // outside the points
         mesh->m_points[0] = {1e30f, -1e30f, nan};
         chain.Add(std::move(mesh));
         auto counts = Cylinder(2, -1, 2);
         counts->m_uCount = 5;  // counts that do not match the net
         chain.Add(std::move(counts));
         chain.Add(Box({2, 2, -1}, {4.5f, 4.5f, 1}, "RED.MTL"));
     }},
};

struct Picture {
    std::vector<Rgb> pixels;
    std::vector<float> depths;
    std::vector<int> lines;
};

Picture Scan(const CModelObject* first, const CGemLibrary& gems, const std::string& folder,
             PassKind pass, int threads, int bandLines) {
    ScanContext context = testing::TestContext(first, pass, Identity(), folder, &gems);
    context.view = RotationAboutAxis(0, 0.4);
    context.threads = threads;
    CPictureSink sink(kTestRect);
    CSilentProgress progress;
    EXPECT_TRUE(RunLinePass(context, sink, progress, bandLines));
    return {sink.Pixels(), sink.Depths(), sink.Lines()};
}

bool SameBytes(const Picture& a, const Picture& b) {
    return a.pixels == b.pixels && a.depths.size() == b.depths.size() &&
           std::memcmp(a.depths.data(), b.depths.data(), a.depths.size() * sizeof(float)) == 0;
}

// Runs check on every design, shaded and rendered, with the designs' materials in a folder.
void ForEveryDesignAndPass(
    const std::function<void(const CLinkedObjects& chain, const CGemLibrary& gems,
                             const std::string& folder, PassKind pass)>& check) {
    CMaterialFolder folder;
    folder.Write("RED.MTL", Matte({220, 40, 30}));
    folder.Write("GLASS.MTL", Matte({40, 90, 230}, 55));
    for (const Design& design : kDesigns) {
        CLinkedObjects chain;
        CGemLibrary gems;
        design.build(chain, gems);
        for (PassKind pass : {PassKind::Shading, PassKind::Rendering}) {
            SCOPED_TRACE(std::string(design.name) +
                         (pass == PassKind::Shading ? " shaded" : " rendered"));
            check(chain, gems, folder.Path(), pass);
        }
    }
}

TEST(BandIdentity, EveryThreadCountAndBandSizeGivesTheSingleThreadPicture) {
    ForEveryDesignAndPass([](const CLinkedObjects& chain, const CGemLibrary& gems,
                             const std::string& folder, PassKind pass) {
        const Picture alone = Scan(chain.First(), gems, folder, pass, 1, 0);
        int covered = 0;
        for (float d : alone.depths)
            covered += d != -1.0f ? 1 : 0;
        ASSERT_GT(covered, 500);
        for (int threads : {2, 3, 4, 7, 16}) {
            for (int band : {0, 1, 2, 5, 13, 64}) {
                SCOPED_TRACE(::testing::Message() << threads << " threads, bands of " << band);
                const Picture split = Scan(chain.First(), gems, folder, pass, threads, band);
                EXPECT_TRUE(SameBytes(split, alone));
                EXPECT_EQ(split.lines, alone.lines);
            }
        }
    });
}

// A worker's scene is handed whichever bands are free, so it meets its lines with gaps of any
// length between them, as the timing of the threads falls. Each line it shades must be the
// line a scene that shades every line gives, whatever the gaps: here on one thread, with gaps
// drawn at random, so that a fault shows on every run rather than under some timings only.
TEST(BandIdentity, AScanThatSkipsLinesGivesEachLineItsFullScanPixels) {
    constexpr std::size_t width = static_cast<std::size_t>(kTestRect.x1 - kTestRect.x0 + 1);
    ForEveryDesignAndPass([](const CLinkedObjects& chain, const CGemLibrary& gems,
                             const std::string& folder, PassKind pass) {
        ScanContext context = testing::TestContext(chain.First(), pass, Identity(), folder, &gems);
        context.view = RotationAboutAxis(0, 0.4);
        const Picture full = Scan(chain.First(), gems, folder, pass, 1, 0);
        std::mt19937 random(7);
        for (int trial = 0; trial < 12; ++trial) {
            CScanScene scene(context);
            std::vector<Rgb> pixels(width);
            std::vector<float> depths(width);
            std::uniform_int_distribution<int> gap(0, trial < 6 ? 3 : 40);
            for (int y = kTestRect.y0 + gap(random); y <= kTestRect.y1; y += 1 + gap(random)) {
                scene.ShadeLine(y, pixels, depths);
                const std::size_t at = static_cast<std::size_t>(y - kTestRect.y0) * width;
                ASSERT_TRUE(std::equal(pixels.begin(), pixels.end(), full.pixels.begin() + at))
                    << "line " << y << ", trial " << trial;
                ASSERT_EQ(
                    std::memcmp(depths.data(), full.depths.data() + at, width * sizeof(float)), 0)
                    << "line " << y << ", trial " << trial;
            }
        }
    });
}

// Cancels from the driving thread once a number of lines has been asked for.
class CCancelAfter final : public CProgress {
public:
    explicit CCancelAfter(int lines) : m_lines(lines) {}

protected:
    bool PollCancel() override { return m_asked++ >= m_lines; }

private:
    int m_lines;
    int m_asked = 0;
};

TEST(BandIdentity, ACancelledPassKeepsTheLinesItHandedOverAndFreesWhatItBuilt) {
    CMaterialFolder folder;
    CLinkedObjects chain;
    CGemLibrary gems;
    kDesigns[1].build(chain, gems);
    testing::Counts counts;
    for (float x : {-4.0f, 0.0f, 4.0f})  // boxes down the whole square, still on the lines
        chain.Add(std::make_unique<testing::CCountedBox>(Vec3f{x, -6, -1}, Vec3f{x + 0.5f, 6, 1},
                                                         counts));
    const Picture whole = Scan(chain.First(), gems, folder.Path(), PassKind::Shading, 1, 0);
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        ScanContext context = testing::TestContext(chain.First(), PassKind::Shading, Identity(),
                                                   folder.Path(), &gems);
        context.view = RotationAboutAxis(0, 0.4);
        context.threads = threads;
        CPictureSink sink(kTestRect);
        CCancelAfter progress(37);
        counts.built = 0;
        EXPECT_FALSE(RunLinePass(context, sink, progress, 5));
        EXPECT_GT(counts.built.load(), 0);
        EXPECT_EQ(counts.alive.load(), 0);
        ASSERT_EQ(sink.Lines().size(), 37u);
        for (int y = 0; y < 37; ++y) {
            EXPECT_EQ(sink.Lines()[static_cast<std::size_t>(y)], y);
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(sink.At(x, y), whole.pixels[static_cast<std::size_t>(y * 100 + x)]);
        }
    }
}

}  // namespace
}  // namespace orvane
