// Fuzz target: any bytes through the DXF import. A refused text appends nothing; an accepted
// one appends curves and meshes with finite points, meshes whose faces name their own points,
// and exactly as many objects as it reports.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange/dxf_reader.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "model/poly_mesh.h"

namespace {

bool ValidMesh(const orvane::CPolyMesh& mesh) {
    std::size_t corners = 0;
    for (const std::int32_t size : mesh.m_faceSizes) {
        if (size < 3)
            return false;
        corners += static_cast<std::size_t>(size);
    }
    if (corners != mesh.m_faceIndices.size())
        return false;
    for (const std::int32_t index : mesh.m_faceIndices) {
        if (index < 0 || index >= mesh.PointCount())
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::CObjectList list;
    const orvane::ImportResult result =
        orvane::ImportDxfText(std::string_view(reinterpret_cast<const char*>(data), size), list);
    if (!result.error.empty() && (result.appended != 0 || list.First() != nullptr))
        std::abort();
    int seen = 0;
    for (const orvane::CModelObject* o = list.First(); o != nullptr; o = o->m_next, ++seen) {
        const auto& set = static_cast<const orvane::CPointSetObject&>(*o);
        if (set.m_points.empty() || set.m_points.size() != set.m_basePoints.size())
            std::abort();
        for (const orvane::Vec3f p : set.m_points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                std::abort();
        }
        if (o->TypeTag() == orvane::kTypePolyMesh &&
            !ValidMesh(static_cast<const orvane::CPolyMesh&>(*o)))
            std::abort();
        if (o->TypeTag() != orvane::kTypePolyMesh && o->TypeTag() != orvane::kTypeCurve)
            std::abort();
    }
    if (seen != result.appended)
        std::abort();
    return 0;
}
