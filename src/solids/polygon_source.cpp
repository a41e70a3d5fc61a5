// Scan conversion of one source: projecting its vertices, the planes of each polygon, and the
// spans of each line. A pixel column c belongs to a span from xLeft to xRight when
// xLeft <= c < xRight and a line y to a polygon when yTop <= y < yBottom, so polygons that
// share an edge cover every pixel along it exactly once and closed solids pair up.
#include "solids/polygon_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/render_material.h"
#include "solids/lighting.h"
#include "solids/parallel_chunks.h"
#include "solids/shared_meshes.h"
#include "solids/worker_pool.h"

namespace orvane {
namespace {

// Determinants below this (in square pixels) belong to polygons seen edge-on.
constexpr float kMinScreenArea = 1e-6f;
// A triangle is dropped when no pixel column lies within this of its horizontal range: far
// more than the rounding of a span's ends, which are computed from the same vertices.
constexpr float kColumnMargin = 0.01f;
// A triangle over at most this many lines and columns is kept only when it covers a pixel.
constexpr int kCheckedLines = 3;
constexpr int kCheckedColumns = 3;

bool Finite(Vec3f p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// ceil(v) as an int, v already clamped to a range that fits (without a call into the maths
// library, which the baseline instruction set needs for ceil).
inline int CeilToInt(float v) {
    const int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

// Three points by Y, top first, keeping the order of equal ones (the order a stable sort gives,
// and the one an insertion sort of three leaves), without a call per comparison.
inline void SortByY(std::array<Vec3f, 3>& p) {
    if (p[1].y < p[0].y)
        std::swap(p[0], p[1]);
    if (p[2].y < p[1].y) {
        std::swap(p[1], p[2]);
        if (p[1].y < p[0].y)
            std::swap(p[0], p[1]);
    }
}

int AttributeCount(PassKind pass, const RenderMaterial* material) {
    switch (pass) {
        case PassKind::Shading:
            return kShadingAttributes;
        case PassKind::Rendering:
            return material && material->hasMaps ? kRenderAttributes : kLitAttributes;
        case PassKind::Geometry:
            break;
    }
    return 0;
}

void Put(float* slot, Vec3f v) {
    slot[0] = v.x;
    slot[1] = v.y;
    slot[2] = v.z;
}

}  // namespace

void LineRangeOf(float yMin, float yMax, const ClipRect& rect, int& first, int& last) {
    first = 1;
    last = 0;
    if (!std::isfinite(yMin) || !std::isfinite(yMax))
        return;
    const float lo = std::max(yMin, static_cast<float>(rect.y0) - 1.0f);
    const float hi = std::min(yMax, static_cast<float>(rect.y1) + 1.0f);
    if (lo > hi)
        return;
    first = std::max(CeilToInt(lo), rect.y0);
    last = std::min(CeilToInt(hi) - 1, rect.y1);
}

CPolygonSource::CPolygonSource(const ScanBuild& build, const RenderMaterial* material)
    : m_material(material),
      m_pass(build.pass),
      m_projection(build.projection),
      m_inverseView(build.inverseView),
      m_rect(build.rect),
      m_upSign(build.rowsUp ? -1 : 1),
      m_stride(AttributeCount(m_pass, material)),
      m_buildPool(build.buildPool),
      m_slot(build.meshSlots ? &build.meshSlots->Next() : nullptr) {}

void CPolygonSource::SetMaterial(const RenderMaterial* material) {
    m_material = material;
    if (!m_prepared)
        m_stride = AttributeCount(m_pass, material);
}

void CPolygonSource::SetLineRangeFrom(const Vec3f* viewPoints, std::size_t count) {
    float yMin = std::numeric_limits<float>::infinity();
    float yMax = -std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < count; ++k) {
        const Vec3f p = TransformPoint(m_projection, viewPoints[k]);
        if (!std::isfinite(p.y))
            continue;  // a damaged point adds nothing; its polygons are dropped later
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    // A bound that lands exactly on a line must still cover it.
    LineRangeOf(yMin, yMax + 1.0f, m_rect, m_firstLine, m_lastLine);
}

int CPolygonSource::AddVertex(const SourceVertex& vertex) {
    PolygonMesh& mesh = *m_own;
    const std::size_t index = mesh.pixels.size();
    mesh.pixels.emplace_back();
    mesh.attributes.resize(mesh.attributes.size() + static_cast<std::size_t>(m_stride));
    SetVertex(index, vertex);
    return static_cast<int>(index);
}

std::size_t CPolygonSource::GrowVertices(std::size_t count) {
    PolygonMesh& mesh = *m_own;
    const std::size_t first = mesh.pixels.size();
    mesh.pixels.resize(first + count);
    mesh.attributes.resize(mesh.pixels.size() * static_cast<std::size_t>(m_stride));
    return first;
}

std::array<std::int32_t, 3>* CPolygonSource::GrowTriangles(std::size_t count) {
    std::vector<std::array<std::int32_t, 3>>& triangles = m_own->triangles;
    const std::size_t first = triangles.size();
    triangles.resize(first + count);
    return triangles.data() + first;
}

void CPolygonSource::InChunks(
    std::size_t count, std::size_t minChunk,
    const std::function<void(std::size_t, std::size_t, std::size_t)>& body) const {
    RunInChunks(m_buildPool, count, minChunk, body);
}

void CPolygonSource::SetVertex(std::size_t index, const SourceVertex& vertex) {
    PolygonMesh& mesh = *m_own;
    mesh.pixels[index] = TransformPoint(m_projection, vertex.position);
    float* slot = mesh.attributes.data() + index * static_cast<std::size_t>(m_stride);
    if (m_pass == PassKind::Shading) {
        const Vec3f diffuse = m_material ? Vec3f{m_material->diffuse[0], m_material->diffuse[1],
                                                 m_material->diffuse[2]}
                                         : Vec3f{};
        Put(slot, ShadingVertexColour(vertex.normal, diffuse));
    } else if (m_pass == PassKind::Rendering) {
        Put(slot + kNormal, vertex.normal);
        if (m_stride < kRenderAttributes)
            return;
        slot[kTexU] = vertex.u;
        slot[kTexV] = vertex.v;
        Put(slot + kPosition, TransformPoint(m_inverseView, vertex.position));
        Put(slot + kTangentU, vertex.tangentU);
        Put(slot + kTangentV, vertex.tangentV);
    }
}

std::vector<int> CPolygonSource::AddFlatVertices(std::span<const Vec3f> points, Vec3f normal) {
    std::vector<int> indices;
    indices.reserve(points.size());
    for (const Vec3f& p : points) {
        SourceVertex vertex;
        vertex.position = p;
        vertex.normal = normal;
        indices.push_back(AddVertex(vertex));
    }
    return indices;
}

void CPolygonSource::AddPolygon(const std::vector<std::vector<int>>& loops) {
    std::vector<PolygonEdge>& edges = m_own->edges;
    FlatPolygon polygon;
    polygon.firstEdge = static_cast<std::int32_t>(edges.size());
    double area = 0.0;
    float bestSpan = -1.0f;
    bool anyVertex = false;
    for (const std::vector<int>& loop : loops) {
        const std::size_t n = loop.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Vec3f a = PixelOf(loop[k]);
            const Vec3f b = PixelOf(loop[(k + 1) % n]);
            if (!Finite(a) || !Finite(b))
                return;  // a damaged point: the polygon cannot be bounded
            area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
            if (a.y != b.y) {
                const bool down = a.y < b.y;
                const Vec3f top = down ? a : b;
                const Vec3f bottom = down ? b : a;
                edges.push_back({top.x, top.y, bottom.y, (bottom.x - top.x) / (bottom.y - top.y)});
            }
            // The plane vertices: the first one, then the two that span the widest triangle.
            if (!anyVertex) {
                polygon.v0 = polygon.v1 = polygon.v2 = loop[k];
                anyVertex = true;
            }
            const Vec3f p0 = PixelOf(polygon.v0);
            const float d = std::abs(a.x - p0.x) + std::abs(a.y - p0.y);
            if (d > bestSpan) {
                bestSpan = d;
                polygon.v1 = loop[k];
            }
        }
    }
    const Vec3f p0 = PixelOf(polygon.v0);
    const Vec3f p1 = PixelOf(polygon.v1);
    float bestArea = 0.0f;
    for (const std::vector<int>& loop : loops) {
        for (int index : loop) {
            const Vec3f p = PixelOf(index);
            const float cross =
                std::abs((p1.x - p0.x) * (p.y - p0.y) - (p.x - p0.x) * (p1.y - p0.y));
            if (cross > bestArea) {
                bestArea = cross;
                polygon.v2 = index;
            }
        }
    }
    polygon.edgeCount = static_cast<std::int32_t>(edges.size()) - polygon.firstEdge;
    if (polygon.edgeCount < 2 || bestArea < kMinScreenArea || area == 0.0) {
        edges.resize(static_cast<std::size_t>(polygon.firstEdge));
        return;  // seen edge-on or degenerate: it covers no pixel
    }
    // The same rule as for triangles: negative area on the screen (Y down) is +1.
    polygon.sign = (area < 0.0 ? 1 : -1) * m_upSign;
    m_own->polygons.push_back(polygon);
}

void CPolygonSource::Prepare() {
    m_prepared = true;
    if (m_slot == nullptr) {
        BuildMesh();
    } else {
        // Another thread may have built it already; the mesh is then read by several threads
        // and this source never changes it.
        bool built = false;
        m_mesh = m_slot->Get([this, &built] {
            BuildMesh();
            built = true;
            return m_mesh;
        });
        m_own.reset();
        if (!built)
            DropTessellationInput();
    }
    m_attributeData = m_mesh->attributes.data();
}

void CPolygonSource::BuildMesh() {
    m_own = std::make_shared<PolygonMesh>();
    m_mesh = m_own;
    Tessellate();
    PolygonMesh& mesh = *m_own;
    QueueTriangles();
    for (std::size_t k = 0; k < mesh.polygons.size(); ++k)
        QueuePolygon(static_cast<int>(k));
    KeepQueuedOnly();
    SortQueued();
}

void CPolygonSource::QueueTriangles() {
    // Each chunk queues its triangles in order; the chunks' lists are joined in order, so the
    // queue is the one a single loop makes.
    const std::size_t count = m_own->triangles.size();
    std::vector<std::vector<PendingPolygon>> queued(ChunkCount(m_buildPool, count, kMinChunk));
    InChunks(count, kMinChunk, [&](std::size_t chunk, std::size_t begin, std::size_t end) {
        // Filled apart and moved in at the end: the chunks' vectors lie side by side, and
        // growing them in place would have the threads share their cache lines.
        std::vector<PendingPolygon> list;
        list.reserve(end - begin);
        PendingPolygon pending;
        for (std::size_t k = begin; k < end; ++k) {
            if (QueuedTriangle(static_cast<int>(k), pending))
                list.push_back(pending);
        }
        queued[chunk] = std::move(list);
    });
    std::vector<PendingPolygon>& all = m_own->pending;
    std::size_t total = m_own->polygons.size();
    for (const auto& list : queued)
        total += list.size();
    all.reserve(total);
    for (const auto& list : queued)
        all.insert(all.end(), list.begin(), list.end());
}

bool CPolygonSource::QueuedTriangle(int index, PendingPolygon& pending) const {
    const auto& t = m_own->triangles[static_cast<std::size_t>(index)];
    const Vec3f a = PixelOf(t[0]);
    const Vec3f b = PixelOf(t[1]);
    const Vec3f c = PixelOf(t[2]);
    if (!Finite(a) || !Finite(b) || !Finite(c))
        return false;
    int first = 0;
    int last = 0;
    LineRangeOf(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), m_rect, first, last);
    if (first > last)
        return false;
    // A triangle finer than the pixels often holds no pixel column at all: it would give no
    // span on any line, so it is not kept.
    const float lo =
        std::max(std::min({a.x, b.x, c.x}) - kColumnMargin, static_cast<float>(m_rect.x0) - 1.0f);
    const float hi =
        std::min(std::max({a.x, b.x, c.x}) + kColumnMargin, static_cast<float>(m_rect.x1) + 2.0f);
    if (!(lo < hi && CeilToInt(lo) < CeilToInt(hi)))
        return false;
    // A small triangle may hold a pixel column and a line and still no pixel centre: the spans
    // it would give, found here as the scan finds them, decide.
    if (last - first < kCheckedLines && CeilToInt(hi) - CeilToInt(lo) <= kCheckedColumns &&
        !CoversAPixel(t, first, last))
        return false;
    pending = {first, last, index};
    return true;
}

bool CPolygonSource::CoversAPixel(const std::array<std::int32_t, 3>& t, int firstLine,
                                  int lastLine) const {
    ScanFace face;
    if (!SetUpTriangle(face, t))
        return false;
    for (int y = firstLine; y <= lastLine; ++y) {
        float xLeft = 0.0f;
        float xRight = 0.0f;
        int first = 0;
        int last = 0;
        if (TriangleSpan(face, static_cast<float>(y), xLeft, xRight) &&
            SpanColumns(xLeft, xRight, first, last))
            return true;
    }
    return false;
}

void CPolygonSource::QueuePolygon(int index) {
    const FlatPolygon& polygon = m_own->polygons[static_cast<std::size_t>(index)];
    float yMin = std::numeric_limits<float>::infinity();
    float yMax = -yMin;
    for (int k = 0; k < polygon.edgeCount; ++k) {
        const PolygonEdge& edge = m_own->edges[static_cast<std::size_t>(polygon.firstEdge + k)];
        yMin = std::min(yMin, edge.yTop);
        yMax = std::max(yMax, edge.yBottom);
    }
    int first = 0;
    int last = 0;
    LineRangeOf(yMin, yMax, m_rect, first, last);
    if (first <= last)
        m_own->pending.push_back({first, last, ~index});
}

bool CPolygonSource::SetUpPlanes(ScanFace& face, int v0, int v1, int v2) const {
    const Vec3f p0 = PixelOf(v0);
    const Vec3f p1 = PixelOf(v1);
    const Vec3f p2 = PixelOf(v2);
    const float e1x = p1.x - p0.x;
    const float e1y = p1.y - p0.y;
    const float e2x = p2.x - p0.x;
    const float e2y = p2.y - p0.y;
    const float det = e1x * e2y - e2x * e1y;
    if (!(std::abs(det) >= kMinScreenArea))
        return false;
    const float inv = 1.0f / det;
    face.source = this;
    face.x0 = p0.x;
    face.y0 = p0.y;
    face.z0 = p0.z;
    face.b1 = e2y * inv;
    face.c1 = -e2x * inv;
    face.b2 = -e1y * inv;
    face.c2 = e1x * inv;
    const float dz1 = p1.z - p0.z;
    const float dz2 = p2.z - p0.z;
    face.zx = face.b1 * dz1 + face.b2 * dz2;
    face.zy = face.c1 * dz1 + face.c2 * dz2;
    face.v0 = v0;
    face.v1 = v1;
    face.v2 = v2;
    face.sign = (det < 0.0f ? 1 : -1) * m_upSign;
    return true;
}

bool CPolygonSource::SetUpTriangle(ScanFace& face, const std::array<std::int32_t, 3>& t) const {
    if (!SetUpPlanes(face, t[0], t[1], t[2]))
        return false;
    std::array<Vec3f, 3> p = {PixelOf(t[0]), PixelOf(t[1]), PixelOf(t[2])};
    SortByY(p);
    face.xa = p[0].x;
    face.ya = p[0].y;
    face.xb = p[1].x;
    face.yb = p[1].y;
    face.slopeLong = (p[2].x - p[0].x) / (p[2].y - p[0].y);
    face.slopeTop = p[1].y > p[0].y ? (p[1].x - p[0].x) / (p[1].y - p[0].y) : 0.0f;
    face.slopeBottom = p[2].y > p[1].y ? (p[2].x - p[1].x) / (p[2].y - p[1].y) : 0.0f;
    return true;
}

void CPolygonSource::Activate(const PendingPolygon& pending) {
    ScanFace face;
    if (pending.item >= 0) {
        if (!SetUpTriangle(face, m_mesh->triangles[static_cast<std::size_t>(pending.item)]))
            return;
    } else {
        const FlatPolygon& polygon = m_mesh->polygons[static_cast<std::size_t>(~pending.item)];
        if (!SetUpPlanes(face, polygon.v0, polygon.v1, polygon.v2))
            return;
        face.sign = polygon.sign;
        face.firstEdge = polygon.firstEdge;
        face.edgeCount = polygon.edgeCount;
    }
    face.lastLine = pending.lastLine;
    m_active.push_back(face);
}

void CPolygonSource::EmitLine(int y, CCrossingBuckets& buckets) {
    if (m_released || y < m_firstLine)
        return;
    if (y > m_lastLine) {
        Release();
        return;
    }
    if (!m_prepared)
        Prepare();
    // Faces that ended go; faces whose first line has come join.
    std::erase_if(m_active, [y](const ScanFace& face) { return face.lastLine < y; });
    // A caller that skips lines may pass a polygon's last line before it was ever reached.
    const std::vector<PendingPolygon>& pending = m_mesh->pending;
    for (; m_nextPending < pending.size() && pending[m_nextPending].firstLine <= y;
         ++m_nextPending) {
        if (pending[m_nextPending].lastLine >= y)
            Activate(pending[m_nextPending]);
    }
    if (m_own && m_nextPending == pending.size() && !pending.empty())
        ReleaseActivated();
    const float fy = static_cast<float>(y);
    for (const ScanFace& face : m_active) {
        if (face.firstEdge < 0)
            EmitTriangle(face, fy, buckets);
        else
            EmitPolygon(face, fy, buckets);
    }
}

bool CPolygonSource::TriangleSpan(const ScanFace& face, float y, float& xLeft, float& xRight) {
    if (y < face.ya)
        return false;
    const float xLong = face.xa + (y - face.ya) * face.slopeLong;
    const float xShort = y < face.yb ? face.xa + (y - face.ya) * face.slopeTop
                                     : face.xb + (y - face.yb) * face.slopeBottom;
    xLeft = xLong < xShort ? xLong : xShort;
    xRight = xLong < xShort ? xShort : xLong;
    return true;
}

void CPolygonSource::EmitTriangle(const ScanFace& face, float y, CCrossingBuckets& buckets) {
    float xLeft = 0.0f;
    float xRight = 0.0f;
    if (TriangleSpan(face, y, xLeft, xRight))
        EmitSpan(face, xLeft, xRight, y, buckets);
}

void CPolygonSource::EmitPolygon(const ScanFace& face, float y, CCrossingBuckets& buckets) {
    m_polygonCrossings.clear();
    const PolygonEdge* edges = m_mesh->edges.data() + face.firstEdge;
    for (int k = 0; k < face.edgeCount; ++k) {
        const PolygonEdge& edge = edges[k];
        if (edge.yTop <= y && y < edge.yBottom)
            m_polygonCrossings.push_back(edge.xTop + (y - edge.yTop) * edge.slope);
    }
    std::sort(m_polygonCrossings.begin(), m_polygonCrossings.end());
    for (std::size_t k = 0; k + 1 < m_polygonCrossings.size(); k += 2)
        EmitSpan(face, m_polygonCrossings[k], m_polygonCrossings[k + 1], y, buckets);
}

bool CPolygonSource::SpanColumns(float xLeft, float xRight, int& first, int& last) const {
    const float lo = std::max(xLeft, static_cast<float>(m_rect.x0));
    const float hi = std::min(xRight, static_cast<float>(m_rect.x1) + 1.0f);
    if (!(lo < hi))
        return false;
    first = CeilToInt(lo);
    last = CeilToInt(hi) - 1;
    return first <= last;
}

void CPolygonSource::EmitSpan(const ScanFace& face, float xLeft, float xRight, float y,
                              CCrossingBuckets& buckets) const {
    int first = 0;
    int last = 0;
    if (!SpanColumns(xLeft, xRight, first, last))
        return;
    const float x = static_cast<float>(first);
    buckets.AddSpan(first, last, face.DepthAt(x, y), face.zx, face.sign, &face);
}

}  // namespace orvane
