// CPolyMesh: a polygon mesh whose vertices are the object's points.
#pragma once

#include <vector>

#include "model/point_set_object.h"

namespace orvane {

class CPolyMesh : public CPointSetObject {
public:
    CPolyMesh() = default;
    ObjectType TypeTag() const override { return kTypePolyMesh; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix) override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    int FaceCount() const { return static_cast<int>(m_faceSizes.size()); }

    std::vector<std::int32_t> m_faceSizes;    // vertex count of each face
    std::vector<std::int32_t> m_faceIndices;  // all faces' vertex indices, face after face

protected:
    // Every field as declared; only Clone copies (see CModelObject).
    CPolyMesh(const CPolyMesh& source) = default;
};

}  // namespace orvane
