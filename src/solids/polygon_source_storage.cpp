// The storage of a polygon source: what is kept of its tessellation once its polygons are
// queued, and what is given back as the scan passes it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "solids/parallel_chunks.h"
#include "solids/polygon_source.h"

namespace orvane {
namespace {

// At least this share of the triangles queued keeps the whole mesh (7 in 8).
constexpr std::size_t kKeepAllNumerator = 7;
constexpr std::size_t kKeepAllDenominator = 8;

}  // namespace

void CPolygonSource::KeepQueuedOnly() {
    // Only the polygons queued and the vertices they name are kept, renumbered in the order
    // they were queued, so the scan meets the same polygons in the same order as before. The
    // vertices are counted first, so what is kept takes no more memory than it needs. When
    // nearly every triangle is queued (a surface filling the view) all is kept as it is: the
    // renumbering would cost more time than it saves memory.
    PolygonMesh& mesh = *m_own;
    if (mesh.pending.size() * kKeepAllDenominator >= mesh.triangles.size() * kKeepAllNumerator)
        return;
    std::vector<std::int32_t> renumbered(mesh.pixels.size(), -1);
    std::vector<std::int32_t> order;  // the old index of each kept vertex
    const auto keep = [&](std::int32_t& vertex) {
        std::int32_t& to = renumbered[static_cast<std::size_t>(vertex)];
        if (to < 0) {
            to = static_cast<std::int32_t>(order.size());
            order.push_back(vertex);
        }
        vertex = to;
    };
    std::vector<std::array<std::int32_t, 3>> triangles;
    triangles.reserve(mesh.pending.size());
    for (PendingPolygon& pending : mesh.pending) {
        if (pending.item >= 0) {
            std::array<std::int32_t, 3> t = mesh.triangles[static_cast<std::size_t>(pending.item)];
            for (std::int32_t& vertex : t)
                keep(vertex);
            pending.item = static_cast<std::int32_t>(triangles.size());
            triangles.push_back(t);
        } else {
            FlatPolygon& polygon = mesh.polygons[static_cast<std::size_t>(~pending.item)];
            keep(polygon.v0);
            keep(polygon.v1);
            keep(polygon.v2);
        }
    }
    std::vector<Vec3f> pixels(order.size());
    std::vector<float> attributes(order.size() * static_cast<std::size_t>(m_stride));
    InChunks(order.size(), kMinChunk, [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k) {
            const auto from = static_cast<std::size_t>(order[k]);
            pixels[k] = mesh.pixels[from];
            std::copy_n(mesh.attributes.data() + from * static_cast<std::size_t>(m_stride),
                        m_stride, attributes.data() + k * static_cast<std::size_t>(m_stride));
        }
    });
    mesh.pixels.swap(pixels);
    mesh.attributes.swap(attributes);
    mesh.triangles.swap(triangles);
    mesh.triangles.shrink_to_fit();
}

void CPolygonSource::SortQueued() {
    // By first line, in a counting sort over the source's lines: each chunk counts its own
    // entries, and places them after those of the chunks before it, so the order within a line
    // is the queue's whatever the chunks.
    std::vector<PendingPolygon>& queued = m_own->pending;
    const int lines = m_lastLine - m_firstLine + 1;
    auto lineOf = [&](const PendingPolygon& p) {
        return static_cast<std::size_t>(std::clamp(p.firstLine - m_firstLine, 0, lines - 1));
    };
    const std::size_t count = queued.size();
    const std::size_t chunks = ChunkCount(m_buildPool, count, kMinChunk);
    std::vector<std::vector<std::int32_t>> starts(
        chunks, std::vector<std::int32_t>(static_cast<std::size_t>(lines), 0));
    InChunks(count, kMinChunk, [&](std::size_t chunk, std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k)
            ++starts[chunk][lineOf(queued[k])];
    });
    std::int32_t placed = 0;
    for (std::size_t line = 0; line < static_cast<std::size_t>(lines); ++line) {
        for (std::vector<std::int32_t>& chunk : starts) {
            const std::int32_t n = chunk[line];
            chunk[line] = placed;
            placed += n;
        }
    }
    std::vector<PendingPolygon> sorted(count);
    InChunks(count, kMinChunk, [&](std::size_t chunk, std::size_t begin, std::size_t end) {
        std::vector<std::int32_t>& at = starts[chunk];
        for (std::size_t k = begin; k < end; ++k)
            sorted[static_cast<std::size_t>(at[lineOf(queued[k])]++)] = queued[k];
    });
    queued.swap(sorted);
}

void CPolygonSource::ReleaseActivated() {
    // Once every polygon has joined, the active faces hold all the scan needs of them but
    // their vertices' attributes and the flat polygons' edges. Only a mesh of the source's
    // own is cut down: a shared one is read by other threads still.
    if (!m_own)
        return;
    std::vector<Vec3f>().swap(m_own->pixels);
    std::vector<std::array<std::int32_t, 3>>().swap(m_own->triangles);
    std::vector<FlatPolygon>().swap(m_own->polygons);
    std::vector<PendingPolygon>().swap(m_own->pending);
    m_nextPending = 0;
}

void CPolygonSource::Release() {
    m_released = true;
    m_own.reset();
    m_mesh.reset();
    m_attributeData = nullptr;
    std::vector<ScanFace>().swap(m_active);
}

}  // namespace orvane
