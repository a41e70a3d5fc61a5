// The polygon sources of polygon meshes (one flat polygon per face, carrying the face normal)
// and of flat loops (a block's end faces).
#include <cmath>

#include "model/poly_mesh.h"
#include "solids/solid_sources.h"

namespace orvane {
namespace {

// Copies the usable faces and every point, in model and view space, so Tessellate needs nothing of
// the mesh once the constructor returns. The view points give the line range at once; polygons are
// made only in Tessellate, which then frees the copies.
class CMeshSource final : public CPolygonSource {
public:
    CMeshSource(const CPolyMesh& mesh, const Matrix4f& toView, const ScanBuild& build,
                const RenderMaterial* material)
        : CPolygonSource(build, material), m_toView(toView) {
        const int pointCount = mesh.PointCount();
        std::size_t start = 0;
        for (const std::int32_t size : mesh.m_faceSizes) {
            // Face arrays come from files: a face running past the index list ends the mesh.
            if (size < 0 || start + static_cast<std::size_t>(size) > mesh.m_faceIndices.size())
                break;
            // A face with fewer than three corners or an index outside the points is skipped
            // alone: start still moves past its indices, so the faces after it read their own.
            bool inside = size >= 3;
            for (std::int32_t k = 0; k < size && inside; ++k) {
                const std::int32_t index = mesh.m_faceIndices[start + static_cast<std::size_t>(k)];
                inside = index >= 0 && index < pointCount;
            }
            if (inside) {
                // Offsets count kept corners, not the mesh's index list: valid faces of sizes 3
                // and 4 with a two-corner face between them leave 0, 3, 7 once the end is
                // appended.
                m_faces.push_back(static_cast<std::int32_t>(m_corners.size()));
                for (std::int32_t k = 0; k < size; ++k)
                    m_corners.push_back(mesh.m_faceIndices[start + static_cast<std::size_t>(k)]);
            }
            start += static_cast<std::size_t>(size);
        }
        m_faces.push_back(static_cast<std::int32_t>(m_corners.size()));
        m_view.resize(mesh.m_points.size());
        m_model = mesh.m_points;
        for (std::size_t k = 0; k < m_view.size(); ++k)
            m_view[k] = TransformPoint(m_toView, mesh.m_points[k]);
        // The end entry is present even when no face was kept, so a size of 1 means there is
        // nothing to draw and no range is set. Otherwise every point counts, including those no
        // kept face uses.
        if (m_faces.size() > 1)
            SetLineRangeFrom(m_view.data(), m_view.size());
    }

private:
    void Tessellate() override {
        std::vector<int> loop;
        for (std::size_t f = 0; f + 1 < m_faces.size(); ++f) {
            const std::int32_t* corners = m_corners.data() + m_faces[f];
            const int size = m_faces[f + 1] - m_faces[f];
            const Vec3f a = m_model[static_cast<std::size_t>(corners[0])];
            const Vec3f b = m_model[static_cast<std::size_t>(corners[1])];
            const Vec3f c = m_model[static_cast<std::size_t>(corners[2])];
            // Taken at corner b in model space, then turned into view space. Corners (0,0,0),
            // (1,0,0), (1,1,0) give (0,1,0) x (-1,0,0) = (0,0,1): the winding of the first three
            // corners decides the side the normal points to.
            const Vec3f normal = Normalize(TransformDirection(m_toView, Cross(c - b, a - b)));
            loop.clear();
            for (int k = 0; k < size; ++k) {
                SourceVertex vertex;
                vertex.position = m_view[static_cast<std::size_t>(corners[k])];
                vertex.normal = normal;
                // Corners shared with a neighbouring face are added again for each face, since a
                // vertex carries its face's normal.
                loop.push_back(AddVertex(vertex));
            }
            if (size == 3)
                AddTriangle(loop[0], loop[1], loop[2]);
            else
                AddPolygon({loop});
        }
        DropTessellationInput();
    }

    // Swapping with an empty temporary releases the storage, where clear() would keep the
    // capacity.
    void DropTessellationInput() override {
        std::vector<Vec3f>().swap(m_view);
        std::vector<Vec3f>().swap(m_model);
        std::vector<std::int32_t>().swap(m_faces);
        std::vector<std::int32_t>().swap(m_corners);
    }

    Matrix4f m_toView;
    std::vector<std::int32_t> m_faces;    // start of each kept face in m_corners, then the end
    std::vector<std::int32_t> m_corners;  // point indices
    std::vector<Vec3f> m_view;
    std::vector<Vec3f> m_model;
};

// Owns its loops and moves them to view space in place, so unlike CMeshSource it keeps no model
// points and finds its normal in view space.
class CLoopsSource final : public CPolygonSource {
public:
    CLoopsSource(std::vector<std::vector<Vec3f>> loops, const Matrix4f& toView,
                 const ScanBuild& build, const RenderMaterial* material)
        : CPolygonSource(build, material), m_loops(std::move(loops)) {
        std::vector<Vec3f> all;
        for (auto& loop : m_loops) {
            for (Vec3f& p : loop) {
                p = TransformPoint(toView, p);
                all.push_back(p);
            }
        }
        SetLineRangeFrom(all.data(), all.size());
    }

private:
    void Tessellate() override {
        // The plane's normal by Newell's rule over every loop, so no three points decide it.
        Vec3f normal;
        for (const auto& loop : m_loops) {
            for (std::size_t k = 0; k < loop.size(); ++k) {
                const Vec3f a = loop[k];
                const Vec3f b = loop[(k + 1) % loop.size()];
                // The index wraps, so the last point pairs with the first. A unit square (0,0),
                // (1,0), (1,1), (0,1) at z = 0 sums to (0,0,2), twice its area; a loop wound the
                // other way subtracts.
                normal += Vec3f{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                                (a.x - b.x) * (a.y + b.y)};
            }
        }
        normal = Normalize(normal);
        std::vector<std::vector<int>> indices;
        for (const auto& loop : m_loops) {
            // Loops of one or two points add nothing to the normal either, as their edge terms
            // cancel.
            if (loop.size() < 3)
                continue;
            indices.push_back(AddFlatVertices(loop, normal));
        }
        // All remaining loops go into one call, as the outlines of a single polygon.
        if (!indices.empty())
            AddPolygon(indices);
        DropTessellationInput();
    }

    void DropTessellationInput() override { std::vector<std::vector<Vec3f>>().swap(m_loops); }

    std::vector<std::vector<Vec3f>> m_loops;  // view space
};

}  // namespace

std::unique_ptr<CPolygonSource> MakeMeshSource(const CPolyMesh& mesh, const Matrix4f& toView,
                                               const ScanBuild& build,
                                               const RenderMaterial* material) {
    auto source = std::make_unique<CMeshSource>(mesh, toView, build, material);
    if (source->Empty())
        return nullptr;
    return source;
}

std::unique_ptr<CPolygonSource> MakeLoopsSource(std::vector<std::vector<Vec3f>> loops,
                                                const Matrix4f& toView, const ScanBuild& build,
                                                const RenderMaterial* material) {
    auto source = std::make_unique<CLoopsSource>(std::move(loops), toView, build, material);
    if (source->Empty())
        return nullptr;
    return source;
}

}  // namespace orvane
