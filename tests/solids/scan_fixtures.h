// Small solids and a scanned square for the scan-line engine tests: cubes as polygon meshes,
// cylinders and a sphere as surfaces with open ends, a flat sheet, materials written to a
// folder of the test's own, and a scene over a chain of objects seen along the view axis.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interaction/temp_folder.h"
#include "model/block.h"
#include "model/byte_stream.h"
#include "model/design_file.h"
#include "model/material_file.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "solids/scan_scene.h"

namespace orvane::testing {

// The scanned square: 100 x 100 pixels, 10 pixels per unit, view (0, 0) at pixel (50, 50) and
// view y upwards; depth is view z.
inline Matrix4f TestProjection() {
    Matrix4f p;
    p(0, 0) = 10.0f;
    p(1, 1) = -10.0f;
    p(3, 0) = 50.0f;
    p(3, 1) = 50.0f;
    return p;
}
inline constexpr ClipRect kTestRect{0, 99, 0, 99};

// The context of a pass over first's chain on the test square, one thread.
inline ScanContext TestContext(const CModelObject* first, PassKind pass,
                               const Matrix4f& view = Identity(),
                               const std::string& materialFolder = MaterialFolder(),
                               const CGemLibrary* gems = nullptr) {
    ScanContext context;
    context.objects = first;
    context.gems = gems;
    context.materialFolder = materialFolder;
    context.view = view;
    context.projection = TestProjection();
    context.rect = kTestRect;
    context.pass = pass;
    context.threads = 1;
    return context;
}

// The pixel of view point (x, y).
inline int PixelX(float x) {
    return static_cast<int>(50.0f + 10.0f * x);
}
inline int PixelY(float y) {
    return static_cast<int>(50.0f - 10.0f * y);
}

// An axis-aligned box from lo to hi with outward faces.
inline std::unique_ptr<CPolyMesh> Box(Vec3f lo, Vec3f hi, const std::string& material = "") {
    auto mesh = std::make_unique<CPolyMesh>();
    std::vector<Vec3f> p;
    for (int k = 0; k < 8; ++k) {
        const bool x = k == 1 || k == 2 || k == 5 || k == 6;
        const bool y = k == 2 || k == 3 || k == 6 || k == 7;
        p.push_back({x ? hi.x : lo.x, y ? hi.y : lo.y, k >= 4 ? hi.z : lo.z});
    }
    mesh->SetPoints(p);
    mesh->m_faceSizes = {4, 4, 4, 4, 4, 4};
    mesh->m_faceIndices = {0, 3, 2, 1, 4, 5, 6, 7, 0, 1, 5, 4, 2, 3, 7, 6, 0, 4, 7, 3, 1, 2, 6, 5};
    mesh->m_materialName = material;
    return mesh;
}

// A circle of n points of radius r round the z axis at height z.
inline std::vector<Vec3f> Circle(int n, float r, float z) {
    std::vector<Vec3f> points;
    for (int k = 0; k < n; ++k) {
        const double a = 6.283185307179586 * k / n;
        points.push_back(
            {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)), z});
    }
    return points;
}

// A cylinder round the view axis from z0 to z1, open at both ends (capped when shaded). With
// alongV false its rows are circles (V closed, U open); with alongV true its rows run along
// the axis (U closed, V open).
inline std::unique_ptr<CSurface> Cylinder(float r, float z0, float z1, bool alongV = false) {
    auto s = std::make_unique<CSurface>();
    const std::vector<Vec3f> bottom = Circle(8, r, z0);
    const std::vector<Vec3f> top = Circle(8, r, z1);
    std::vector<Vec3f> net;
    if (!alongV) {
        s->m_uCount = 2;
        s->m_vCount = 8;
        s->m_vClosed = 1;
        net = bottom;
        net.insert(net.end(), top.begin(), top.end());
    } else {
        s->m_uCount = 8;
        s->m_vCount = 2;
        s->m_uClosed = 1;
        for (int k = 0; k < 8; ++k) {
            net.push_back(bottom[static_cast<std::size_t>(k)]);
            net.push_back(top[static_cast<std::size_t>(k)]);
        }
    }
    s->SetPoints(net);
    return s;
}

// A closed sphere of radius r round the origin: rows of latitude from pole to pole.
inline std::unique_ptr<CSurface> Sphere(float r) {
    auto s = std::make_unique<CSurface>();
    constexpr int kRows = 7;
    std::vector<Vec3f> net;
    for (int i = 0; i < kRows; ++i) {
        const double lat = -1.5707963267948966 + 3.141592653589793 * i / (kRows - 1);
        const std::vector<Vec3f> ring =
            Circle(8, static_cast<float>(r * std::cos(lat)), static_cast<float>(r * std::sin(lat)));
        net.insert(net.end(), ring.begin(), ring.end());
    }
    s->m_uCount = kRows;
    s->m_vCount = 8;
    s->m_vClosed = 1;
    s->SetPoints(net);
    return s;
}

// A flat 4 x 4 sheet facing the viewer at depth z, half size h.
inline std::unique_ptr<CSurface> Sheet(float h, float z) {
    auto s = std::make_unique<CSurface>();
    std::vector<Vec3f> net;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            net.push_back({-h + 2 * h * j / 3.0f, -h + 2 * h * i / 3.0f, z});
    s->m_uCount = 4;
    s->m_vCount = 4;
    s->SetPoints(net);
    return s;
}

// A block from one outline in X/Y pushed along Z by length, both ends sharp, generated; steps
// is the step count of each outline span.
inline std::unique_ptr<CBlock> ExtrudedBlock(std::vector<Vec3f> outline, std::int32_t steps,
                                             float length) {
    auto block = std::make_unique<CBlock>();
    block->m_outlineSizes = {static_cast<std::int32_t>(outline.size())};
    block->m_outlinePoints = std::move(outline);
    block->m_outlineSteps = {steps};
    block->m_planeAxis1 = 0;
    block->m_planeAxis2 = 1;
    block->m_extrusionAxis = 2;
    block->m_extendLength = length;
    block->Generate();
    return block;
}

// Links objects into a chain (as the object list does) and keeps them.
class CLinkedObjects {
public:
    CModelObject* Add(std::unique_ptr<CModelObject> object) {
        CModelObject* raw = object.get();
        if (!m_objects.empty()) {
            m_objects.back()->m_next = raw;
            raw->m_prev = m_objects.back().get();
        }
        m_objects.push_back(std::move(object));
        return raw;
    }
    const CModelObject* First() const { return m_objects.empty() ? nullptr : m_objects[0].get(); }

private:
    std::vector<std::unique_ptr<CModelObject>> m_objects;
};

// A folder of material files of the test's own.
class CMaterialFolder {
    // Each folder is fresh and its own: the same test may run at once in another build (a
    // sanitizer build, another checkout), and a folder named after the test alone would be
    // emptied under it by whichever run finished first.
public:
    void Write(const std::string& name, const MaterialFileRecord& record) const {
        CByteWriter writer;
        WriteMaterialFile(writer, record);
        ReplaceFileBytes(m_folder.Path() + name, writer.Bytes());
    }
    std::string Path() const { return m_folder.Path(); }

private:
    CTempFolder m_folder;
};

// A material of diffuse colour d (0-255) with no specular or ambient part.
inline MaterialFileRecord Matte(std::array<std::int32_t, 3> d, std::int32_t transparency = 0) {
    MaterialFileRecord record;
    record.diffuse = d;
    record.transparency = transparency;
    return record;
}

// How many full (not geometry-only) nodes of the counted objects exist right now, and how
// many were ever made.
struct Counts {
    std::atomic<int> alive{0};
    std::atomic<int> built{0};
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
        const auto box = Box(lo, hi);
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

}  // namespace orvane::testing
