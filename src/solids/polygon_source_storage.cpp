// The storage of a polygon source: what is kept of its tessellation once its polygons are
// queued, and what is given back as the scan passes it.
#include <array>
#include <cstdint>
#include <vector>

#include "solids/polygon_source.h"

namespace orvane {

void CPolygonSource::KeepQueuedOnly() {
    // Only the polygons queued and the vertices they name are kept, renumbered in the order
    // they were queued, so the scan meets the same polygons in the same order as before.
    std::vector<std::int32_t> renumbered(m_pixels.size(), -1);
    std::vector<Vec3f> pixels;
    std::vector<float> attributes;
    const auto keep = [&](std::int32_t& vertex) {
        std::int32_t& to = renumbered[static_cast<std::size_t>(vertex)];
        if (to < 0) {
            to = static_cast<std::int32_t>(pixels.size());
            pixels.push_back(m_pixels[static_cast<std::size_t>(vertex)]);
            const float* from = Attributes(vertex);
            attributes.insert(attributes.end(), from, from + m_stride);
        }
        vertex = to;
    };
    std::vector<std::array<std::int32_t, 3>> triangles;
    triangles.reserve(m_pending.size());
    for (Pending& pending : m_pending) {
        if (pending.item >= 0) {
            std::array<std::int32_t, 3> t = m_triangles[static_cast<std::size_t>(pending.item)];
            for (std::int32_t& vertex : t)
                keep(vertex);
            pending.item = static_cast<std::int32_t>(triangles.size());
            triangles.push_back(t);
        } else {
            FlatPolygon& polygon = m_polygons[static_cast<std::size_t>(~pending.item)];
            keep(polygon.v0);
            keep(polygon.v1);
            keep(polygon.v2);
        }
    }
    m_pixels.swap(pixels);
    m_attributes.swap(attributes);
    m_triangles.swap(triangles);
}

void CPolygonSource::ReleaseActivated() {
    // Once every polygon has joined, the active faces hold all the scan needs of them but
    // their vertices' attributes and the flat polygons' edges.
    std::vector<Vec3f>().swap(m_pixels);
    std::vector<std::array<std::int32_t, 3>>().swap(m_triangles);
    std::vector<FlatPolygon>().swap(m_polygons);
    std::vector<Pending>().swap(m_pending);
    m_nextPending = 0;
}

void CPolygonSource::Release() {
    m_released = true;
    std::vector<Vec3f>().swap(m_pixels);
    std::vector<float>().swap(m_attributes);
    std::vector<std::array<std::int32_t, 3>>().swap(m_triangles);
    std::vector<FlatPolygon>().swap(m_polygons);
    std::vector<PolygonEdge>().swap(m_edges);
    std::vector<Pending>().swap(m_pending);
    std::vector<ScanFace>().swap(m_active);
}

}  // namespace orvane
