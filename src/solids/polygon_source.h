// CPolygonSource: the polygons of one surface, cap set or mesh under a view, scan-converted
// line by line into a node's crossing buckets. A source knows its scan-line range from the
// start and makes its vertices only when the scan first reaches it (Tessellate), so nothing
// off the scanned lines is ever evaluated; it gives its storage back after its last line.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/vec3f.h"
#include "solids/crossing_buckets.h"
#include "solids/scan_pass.h"
#include "solids/scan_types.h"

namespace orvane {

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
    // the geometry-only pass).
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
    void SetMaterial(const RenderMaterial* material) { m_material = material; }
    PassKind Pass() const { return m_pass; }
    // The attributes of vertex index (Stride() floats).
    const float* Attributes(int index) const {
        return m_attributes.data() + static_cast<std::size_t>(index) * m_stride;
    }

protected:
    // Sets the scan-line range from the view-space points that bound the source.
    void SetLineRangeFrom(const Vec3f* viewPoints, std::size_t count);
    // Makes the vertices and polygons (AddVertex, AddTriangle, AddPolygon); called once, when
    // the scan first reaches FirstLine.
    virtual void Tessellate() = 0;

    // A vertex projected to pixels, with its attributes for the pass; its index.
    int AddVertex(const SourceVertex& vertex);
    // AddVertex of each view-space point with the same normal (a flat face); their indices.
    std::vector<int> AddFlatVertices(std::span<const Vec3f> points, Vec3f normal);
    void AddTriangle(int a, int b, int c) { m_triangles.push_back({a, b, c}); }
    // One flat polygon of one or more loops of vertex indices (a loop inside another is a
    // hole: the inside is found by the even-odd rule).
    void AddPolygon(const std::vector<std::vector<int>>& loops);
    // The pixel position (X, Y, depth) of a vertex.
    Vec3f PixelOf(int index) const { return m_pixels[static_cast<std::size_t>(index)]; }

private:
    struct FlatPolygon {
        std::int32_t firstEdge = 0;
        std::int32_t edgeCount = 0;
        std::int32_t v0 = 0;  // three vertices that span the polygon's plane on the screen
        std::int32_t v1 = 0;
        std::int32_t v2 = 0;
        std::int32_t sign = 1;
    };
    struct PolygonEdge {  // x = xTop + (Y - yTop) slope for yTop <= Y < yBottom
        float xTop = 0.0f;
        float yTop = 0.0f;
        float yBottom = 0.0f;
        float slope = 0.0f;
    };
    // A polygon waiting for its first line: a triangle (index) or a flat polygon (~index).
    struct Pending {
        std::int32_t firstLine = 0;
        std::int32_t lastLine = 0;
        std::int32_t item = 0;
    };

    void Prepare();
    void QueueTriangle(int index);
    void KeepQueuedOnly();
    void ReleaseActivated();
    void QueuePolygon(int index);
    bool SetUpPlanes(ScanFace& face, int v0, int v1, int v2) const;
    void Activate(const Pending& pending);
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
    int m_firstLine = 1;
    int m_lastLine = 0;
    bool m_prepared = false;
    bool m_released = false;

    std::vector<Vec3f> m_pixels;
    std::vector<float> m_attributes;
    std::vector<std::array<std::int32_t, 3>> m_triangles;
    std::vector<FlatPolygon> m_polygons;
    std::vector<PolygonEdge> m_edges;
    std::vector<Pending> m_pending;  // sorted by first line
    std::size_t m_nextPending = 0;
    std::vector<ScanFace> m_active;
    std::vector<float> m_polygonCrossings;  // scratch of one flat polygon on one line
};

// The scan-line range [first, last] of pixel rows y0..y1 clipped to rect; empty (first > last)
// when nothing of it is inside or a bound is not a number.
void LineRangeOf(float yMin, float yMax, const ClipRect& rect, int& first, int& last);

}  // namespace orvane
