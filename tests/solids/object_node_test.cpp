// A scene builds an object's node when the scan first reaches the object's lines and frees it
// after its last one, so only the objects on the lines being scanned hold their meshes.
#include <gtest/gtest.h>

#include <memory>

#include "model/poly_mesh.h"
#include "solids/scan_fixtures.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

// How many full (not geometry-only) nodes of the counted objects exist right now, and how
// many were ever made.
struct Counts {
    int alive = 0;
    int built = 0;
};

// A node that counts itself and passes everything to the node it wraps.
class CCountedNode final : public CScanNode {
public:
    CCountedNode(std::unique_ptr<CScanNode> inner, Counts& counts)
        : m_inner(std::move(inner)), m_counts(counts) {
        ++m_counts.alive;
        ++m_counts.built;
        m_firstLine = m_inner->FirstLine();
        m_lastLine = m_inner->LastLine();
    }
    ~CCountedNode() override { --m_counts.alive; }
    void AdvanceToLine(int y) override {
        m_inner->AdvanceToLine(y);
        m_firstColumn = m_inner->FirstColumn();
        m_lastColumn = m_inner->LastColumn();
    }
    std::span<const ScanInterval> CrossingsAt(int x) override { return m_inner->CrossingsAt(x); }
    void Release() override { m_inner->Release(); }
    void SetMaterial(const RenderMaterial* material) override { m_inner->SetMaterial(material); }

private:
    std::unique_ptr<CScanNode> m_inner;
    Counts& m_counts;
};

// A box whose Shading nodes are counted.
class CCountedBox final : public CPolyMesh {
public:
    CCountedBox(Vec3f lo, Vec3f hi, Counts& counts) : m_counts(counts) {
        const auto box = testing::Box(lo, hi);
        SetPoints(box->m_points);
        m_faceSizes = box->m_faceSizes;
        m_faceIndices = box->m_faceIndices;
    }
    std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix,
                                                  const ScanBuild& build) const override {
        auto node = AsScanNode(CPolyMesh::BuildShadingMesh(matrix, build));
        if (!node || build.pass == PassKind::Geometry)
            return node;
        return std::make_unique<CCountedNode>(std::move(node), m_counts);
    }

private:
    Counts& m_counts;
};

TEST(ObjectNodes, BuiltOnTheirFirstLineAndFreedAfterTheirLast) {
    // Three boxes one above the other, each over 10 lines of the test square.
    Counts counts;
    testing::CLinkedObjects chain;
    for (float top : {4.0f, 1.0f, -2.0f})
        chain.Add(std::make_unique<CCountedBox>(Vec3f{-1, top - 1, -1}, Vec3f{1, top, 1}, counts));
    CScanScene scene(testing::TestContext(chain.First(), PassKind::Shading));
    EXPECT_EQ(counts.built, 0);  // nothing is built before the scan reaches it
    const int firstTop = testing::PixelY(4.0f);
    std::vector<Rgb> pixels(100);
    std::vector<float> depths(100);
    int mostAlive = 0;
    for (int y = 0; y < 100; ++y) {
        scene.ShadeLine(y, pixels, depths);
        mostAlive = std::max(mostAlive, counts.alive);
        if (y == firstTop) {
            EXPECT_EQ(counts.built, 1);
        }
    }
    EXPECT_EQ(counts.built, 3);  // each once
    EXPECT_EQ(mostAlive, 1);     // never two at a time: each is freed before the next begins
    EXPECT_EQ(counts.alive, 0);
}

}  // namespace
}  // namespace orvane
