// The meshes the threads of a band pass share: each source is tessellated once a pass, whatever
// the threads and bands, into the picture one thread gives; and a shared mesh is built once by
// the first thread that asks, kept while bands over its object remain, and freed after the last.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "shell/progress.h"
#include "solids/line_pass.h"
#include "solids/picture_sink.h"
#include "solids/scan_fixtures.h"
#include "solids/shared_meshes.h"

namespace orvane {
namespace {

// A flat slab seen along the view axis (a front and a back square of opposite orientation)
// that counts how often it is tessellated.
class CCountingSource final : public CPolygonSource {
public:
    CCountingSource(const Matrix4f& toView, const ScanBuild& build, Vec3f lo, Vec3f hi,
                    std::atomic<int>& tessellations)
        : CPolygonSource(build, nullptr), m_lo(lo), m_hi(hi), m_tessellations(tessellations) {
        for (const Vec3f& p : Corners())
            m_view.push_back(TransformPoint(toView, p));
        SetLineRangeFrom(m_view.data(), m_view.size());
    }

private:
    std::vector<Vec3f> Corners() const {
        return {{m_lo.x, m_lo.y, m_hi.z}, {m_hi.x, m_lo.y, m_hi.z}, {m_hi.x, m_hi.y, m_hi.z},
                {m_lo.x, m_hi.y, m_hi.z}, {m_lo.x, m_lo.y, m_lo.z}, {m_hi.x, m_lo.y, m_lo.z},
                {m_hi.x, m_hi.y, m_lo.z}, {m_lo.x, m_hi.y, m_lo.z}};
    }
    void Tessellate() override {
        ++m_tessellations;
        std::vector<int> at;
        for (const Vec3f& p : m_view) {
            SourceVertex vertex;
            vertex.position = p;
            vertex.normal = {0.3f, 0.2f, 0.93f};
            at.push_back(AddVertex(vertex));
        }
        AddTriangle(at[0], at[1], at[2]);
        AddTriangle(at[0], at[2], at[3]);
        AddTriangle(at[4], at[6], at[5]);
        AddTriangle(at[4], at[7], at[6]);
    }

    Vec3f m_lo;
    Vec3f m_hi;
    std::atomic<int>& m_tessellations;
    std::vector<Vec3f> m_view;
};

class CCountingSlab final : public CPolyMesh {
public:
    CCountingSlab(Vec3f lo, Vec3f hi, std::atomic<int>& tessellations)
        : m_lo(lo), m_hi(hi), m_tessellations(tessellations) {
        m_state = kStateShown;
    }
    std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix,
                                                  const ScanBuild& build) const override {
        std::vector<std::unique_ptr<CPolygonSource>> sources;
        sources.push_back(
            std::make_unique<CCountingSource>(matrix, build, m_lo, m_hi, m_tessellations));
        auto node = std::make_unique<CSolidNode>(std::move(sources), build.rect);
        if (node->Empty())
            return nullptr;
        return node;
    }

private:
    Vec3f m_lo;
    Vec3f m_hi;
    std::atomic<int>& m_tessellations;
};

TEST(SharedMeshes, EachSourceIsTessellatedOnceAPassIntoTheSingleThreadPicture) {
    std::atomic<int> tessellations{0};
    testing::CLinkedObjects chain;
    // Two slabs whose lines overlap, each over many bands, and one off the square.
    chain.Add(std::make_unique<CCountingSlab>(Vec3f{-4, -4, -1}, Vec3f{1, 2, 1}, tessellations));
    chain.Add(std::make_unique<CCountingSlab>(Vec3f{-2, -1, -2}, Vec3f{4, 4, 0}, tessellations));
    chain.Add(std::make_unique<CCountingSlab>(Vec3f{20, 20, -1}, Vec3f{21, 21, 1}, tessellations));
    for (PassKind pass : {PassKind::Shading, PassKind::Rendering}) {
        ScanContext context = testing::TestContext(chain.First(), pass);
        CPictureSink alone(testing::kTestRect);
        CSilentProgress progress;
        ASSERT_TRUE(RunLinePass(context, alone, progress));
        ASSERT_EQ(tessellations.exchange(0), 2);
        int covered = 0;
        for (float d : alone.Depths())
            covered += d != -1.0f ? 1 : 0;
        ASSERT_GT(covered, 2000);
        for (int threads : {2, 4, 8}) {
            for (int band : {1, 3, 0}) {
                SCOPED_TRACE(::testing::Message() << threads << " threads, bands of " << band);
                context.threads = threads;
                CPictureSink split(testing::kTestRect);
                ASSERT_TRUE(RunLinePass(context, split, progress, band));
                EXPECT_EQ(tessellations.exchange(0), 2);
                EXPECT_EQ(split.Pixels(), alone.Pixels());
                EXPECT_EQ(0, std::memcmp(split.Depths().data(), alone.Depths().data(),
                                         alone.Depths().size() * sizeof(float)));
            }
        }
    }
}

TEST(SharedMeshes, AMeshIsBuiltOnceKeptWhileBandsRemainAndFreedAfterTheLast) {
    CObjectMeshes object;
    object.SetVisits(3);
    object.SetVisits(7);  // every thread sets the same count; only the first is taken
    std::atomic<int> builds{0};
    const auto build = [&] {
        ++builds;
        auto mesh = std::make_shared<PolygonMesh>();
        mesh->pixels.resize(100);
        return std::shared_ptr<const PolygonMesh>(std::move(mesh));
    };
    std::vector<std::shared_ptr<const PolygonMesh>> got(8);
    {
        std::vector<std::thread> threads;
        for (std::size_t k = 0; k < got.size(); ++k)
            threads.emplace_back([&, k] { got[k] = object.Slot(0).Get(build); });
        for (std::thread& thread : threads)
            thread.join();
    }
    EXPECT_EQ(builds.load(), 1);
    for (const auto& mesh : got)
        EXPECT_EQ(mesh.get(), got[0].get());
    const std::weak_ptr<const PolygonMesh> kept = got[0];
    got.clear();
    object.EndVisit();
    object.EndVisit();
    EXPECT_FALSE(kept.expired());  // a band over the object is still to come
    EXPECT_EQ(object.Slot(0).Get(build).get(), kept.lock().get());
    object.EndVisit();
    EXPECT_TRUE(kept.expired());
    EXPECT_EQ(builds.load(), 1);
    EXPECT_EQ(object.Builds(), 1);
    EXPECT_NE(object.Slot(0).Get(build), nullptr);  // asked again after all: built anew
    EXPECT_EQ(object.Builds(), 2);
}

}  // namespace
}  // namespace orvane
