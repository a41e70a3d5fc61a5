// What every user of a surface or a mesh needs to know of its points: whether a surface's net
// matches its counts, its net extended for evaluation, and which mesh faces may be used.
#include "model/surface.h"

#include "model/poly_mesh.h"

#include <cstddef>

namespace orvane {

bool CSurface::NetMatchesCounts() const {
    return m_uCount > 0 && m_vCount > 0 &&
           static_cast<std::size_t>(m_uCount) * static_cast<std::size_t>(m_vCount) ==
               m_points.size();
}

PointGrid CSurface::EvalNet() const {
    if (!NetMatchesCounts())
        return {};
    return BuildSurfaceEvalNet(m_points.data(), m_uCount, m_vCount, UEnds(), VEnds());
}

bool CPolyMesh::FaceNamesPoints(std::span<const std::int32_t> indices) const {
    for (std::int32_t index : indices) {
        if (index < 0 || index >= PointCount())
            return false;
    }
    return true;
}

bool CPolyMesh::FaceIsValid(std::span<const std::int32_t> indices) const {
    if (!FaceNamesPoints(indices))
        return false;
    for (std::int32_t index : indices) {
        if (!IsFinite(m_points[static_cast<std::size_t>(index)]))
            return false;
    }
    return true;
}

}  // namespace orvane
