// CPolygonSource: the polygons of one surface, cap set or mesh under a view, scan-converted
// line by line into a node's crossing buckets. A source knows its scan-line range from the
// start and makes its vertices only when the scan first reaches it (Tessellate), so nothing
// off the scanned lines is ever evaluated; it gives its storage back after its last line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "geometry/vec3f.h"
#include "solids/crossing_buckets.h"
#include "solids/polygon_mesh.h"
#include "solids/scan_pass.h"
#include "solids/scan_types.h"

namespace orvane {

class CMeshSlot;
struct RenderMaterial;

// What a vertex carries before projection. Positions, normals and tangents are in view space;
// the model position is found back through the build's inverse view when it is needed.
struct SourceVertex {
    Vec3f position;
    Vec3f normal;  // unit, or zero when unknown
    float u = 0.0f;
    float v = 0.0f;
    Vec3f tangentU;
    Vec3f tangentV;
};

class CPolygonSource {
public:
    // Takes the pass, projection and rectangle of build, and material (not owned; nullptr in
    // the geometry-only pass). When build hands out mesh slots, the source takes the next
    // one and shares its mesh with the other threads of the pass.
    CPolygonSource(const ScanBuild& build, const RenderMaterial* material);
    virtual ~CPolygonSource() = default;
    CPolygonSource(const CPolygonSource&) = delete;
    CPolygonSource& operator=(const CPolygonSource&) = delete;

    // Inclusive scan-line range; empty (first > last) when the source lies off the rectangle.
    int FirstLine() const { return m_firstLine; }
    int LastLine() const { return m_lastLine; }
    bool Empty() const { return m_firstLine > m_lastLine; }

    // Adds the spans of line y (lines asked in increasing order) to buckets.
    void EmitLine(int y, CCrossingBuckets& buckets);

    const RenderMaterial* Material() const { return m_material; }
    // Whether the vertices carry what texture and bump pictures need (Rendering with a
    // material that has such a picture when the mesh was built).
    bool HasMapAttributes() const { return m_stride >= kRenderAttributes; }
    // Takes material; a mesh not yet built gets the attributes it needs.
    void SetMaterial(const RenderMaterial* material);
    PassKind Pass() const { return m_pass; }
    // The attributes of vertex index (Stride() floats).
    const float* Attributes(int index) const {
        return m_attributeData + static_cast<std::size_t>(index) * m_stride;
    }

protected:
    // Sets the scan-line range from the view-space points that bound the source.
    void SetLineRangeFrom(const Vec3f* viewPoints, std::size_t count);
    // Makes the vertices and polygons (AddVertex, AddTriangle, AddPolygon); called once, when
    // the scan first reaches FirstLine.
    virtual void Tessellate() = 0;
    // Frees what Tessellate would have read, when another thread of the pass has built the
    // mesh (a thread holds a source for every object on its lines).
    virtual void DropTessellationInput() {}

    // A vertex projected to pixels, with its attributes for the pass; its index.
    int AddVertex(const SourceVertex& vertex);
    // count vertices at once, vertexAt(k) giving the k-th (called on several threads when the
    // build may use them); the index of the first.
    template <typename VertexAt>
    int AddVertices(std::size_t count, const VertexAt& vertexAt) {
        const std::size_t first = GrowVertices(count);
        InChunks(count, kMinVertexChunk, [&](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t k = begin; k < end; ++k)
                SetVertex(first + k, vertexAt(k));
        });
        return static_cast<int>(first);
    }
    // count triangles at once, triangleAt(k) giving the k-th (likewise).
    template <typename TriangleAt>
    void AddTriangles(std::size_t count, const TriangleAt& triangleAt) {
        std::array<std::int32_t, 3>* triangles = GrowTriangles(count);
        InChunks(count, kMinChunk, [&](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t k = begin; k < end; ++k)
                triangles[k] = triangleAt(k);
        });
    }
    // Simple items (a vertex, a triangle) a thread of a mesh build takes at least: below this a
    // thread costs more than it saves.
    static constexpr std::size_t kMinChunk = 8192;
    // The same for a vertex, evaluated point or normal, each several times the work.
    static constexpr std::size_t kMinVertexChunk = 2048;
    // body(chunk, begin, end) over [0, count) in chunks of at least minChunk items on the
    // threads the build may use.
    void InChunks(std::size_t count, std::size_t minChunk,
                  const std::function<void(std::size_t, std::size_t, std::size_t)>& body) const;
    // AddVertex of each view-space point with the same normal (a flat face); their indices.
    std::vector<int> AddFlatVertices(std::span<const Vec3f> points, Vec3f normal);
    void AddTriangle(int a, int b, int c) { m_own->triangles.push_back({a, b, c}); }
    // One flat polygon of one or more loops of vertex indices (a loop inside another is a
    // hole: the inside is found by the even-odd rule).
    void AddPolygon(const std::vector<std::vector<int>>& loops);
    // The pixel position (X, Y, depth) of a vertex.
    Vec3f PixelOf(int index) const { return m_mesh->pixels[static_cast<std::size_t>(index)]; }

private:
    void Prepare();
    // Tessellates into a new mesh of the source's own and queues its polygons.
    void BuildMesh();
    // The pending entry of triangle index; false when it covers no pixel of the rectangle.
    bool QueuedTriangle(int index, PendingPolygon& pending) const;
    void QueueTriangles();
    void SetVertex(std::size_t index, const SourceVertex& vertex);
    // Room for count more vertices (their index of the first) or triangles (where they go).
    std::size_t GrowVertices(std::size_t count);
    std::array<std::int32_t, 3>* GrowTriangles(std::size_t count);
    void KeepQueuedOnly();
    void SortQueued();
    void ReleaseActivated();
    void QueuePolygon(int index);
    bool SetUpPlanes(ScanFace& face, int v0, int v1, int v2) const;
    // The planes and edges of a triangle; false when it is seen edge-on.
    bool SetUpTriangle(ScanFace& face, const std::array<std::int32_t, 3>& t) const;
    // Whether a triangle over lines firstLine..lastLine gives a span of a pixel on any.
    bool CoversAPixel(const std::array<std::int32_t, 3>& t, int firstLine, int lastLine) const;
    // The ends of a triangle's span on line y; false above its top vertex.
    static bool TriangleSpan(const ScanFace& face, float y, float& xLeft, float& xRight);
    // The pixel columns of a span from xLeft to xRight inside the rectangle; false for none.
    bool SpanColumns(float xLeft, float xRight, int& first, int& last) const;
    void Activate(const PendingPolygon& pending);
    void EmitTriangle(const ScanFace& face, float y, CCrossingBuckets& buckets);
    void EmitPolygon(const ScanFace& face, float y, CCrossingBuckets& buckets);
    void EmitSpan(const ScanFace& face, float xLeft, float xRight, float y,
                  CCrossingBuckets& buckets) const;
    void Release();

    const RenderMaterial* m_material;
    PassKind m_pass;
    Matrix4f m_projection;
    Matrix4f m_inverseView;
    ClipRect m_rect;
    int m_upSign = 1;  // -1 when the projection's Y runs up the picture
    int m_stride = 0;
    CWorkerPool* m_buildPool = nullptr;
    int m_firstLine = 1;
    int m_lastLine = 0;
    bool m_prepared = false;
    bool m_released = false;

    CMeshSlot* m_slot = nullptr;  // where the threads of the pass share the mesh; or none
    // The mesh the scan reads; m_own is the same one while this source alone may change it
    // (it built the mesh and shares it with no other thread).
    std::shared_ptr<const PolygonMesh> m_mesh;
    std::shared_ptr<PolygonMesh> m_own;
    const float* m_attributeData = nullptr;
    std::size_t m_nextPending = 0;
    std::vector<ScanFace> m_active;
    std::vector<float> m_polygonCrossings;  // scratch of one flat polygon on one line
};

// The scan-line range [first, last] of pixel rows y0..y1 clipped to rect; empty (first > last)
// when nothing of it is inside or a bound is not a number.
void LineRangeOf(float yMin, float yMax, const ClipRect& rect, int& first, int& last);

}  // namespace orvane
