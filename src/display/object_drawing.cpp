// Wireframe drawing and shading meshes of every object class. The bodies are filled in as the
// drawing device and the renderer arrive; until then objects draw nothing and mesh nothing.
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/poly_mesh.h"
#include "model/render_node.h"
#include "model/surface.h"
#include "model/tline.h"

namespace orvane {

void CModelObject::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}
void CCurve::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}
void CSurface::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}
void CPolyMesh::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}
void CBlock::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}
void CBoolean::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}
void CJewel::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}
void CTLine::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}
void CLight::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}

std::unique_ptr<CRenderNode> CModelObject::BuildShadingMesh(Matrix4f /*matrix*/) {
    return nullptr;
}
std::unique_ptr<CRenderNode> CSurface::BuildShadingMesh(Matrix4f /*matrix*/) {
    return nullptr;
}
std::unique_ptr<CRenderNode> CPolyMesh::BuildShadingMesh(Matrix4f /*matrix*/) {
    return nullptr;
}
std::unique_ptr<CRenderNode> CBlock::BuildShadingMesh(Matrix4f /*matrix*/) {
    return nullptr;
}
std::unique_ptr<CRenderNode> CBoolean::BuildShadingMesh(Matrix4f /*matrix*/) {
    return nullptr;
}
std::unique_ptr<CRenderNode> CJewel::BuildShadingMesh(Matrix4f /*matrix*/) {
    return nullptr;
}

}  // namespace orvane
