// Top-level objects built on their first line and freed after their last.
#include "solids/object_node.h"

#include "model/model_object.h"

namespace orvane {

std::unique_ptr<CObjectNode> CObjectNode::Make(const CModelObject& object, const Matrix4f& view,
                                               const ScanBuild& build) {
    // The lines a node covers depend on the geometry alone, so a build without colours or
    // materials finds them cheaply and exactly.
    ScanBuild geometry = build;
    geometry.pass = PassKind::Geometry;
    geometry.materials = nullptr;
    const std::unique_ptr<CScanNode> probe = AsScanNode(object.BuildShadingMesh(view, geometry));
    if (!probe || probe->FirstLine() > probe->LastLine())
        return nullptr;
    return std::unique_ptr<CObjectNode>(
        new CObjectNode(object, view, build, probe->FirstLine(), probe->LastLine()));
}

CObjectNode::CObjectNode(const CModelObject& object, const Matrix4f& view, const ScanBuild& build,
                         int firstLine, int lastLine)
    : m_object(object), m_view(view), m_build(build) {
    m_firstLine = firstLine;
    m_lastLine = lastLine;
}

void CObjectNode::AdvanceToLine(int y) {
    if (!m_built) {
        m_built = true;
        m_node = AsScanNode(m_object.BuildShadingMesh(m_view, m_build));
    }
    m_firstColumn = kNoColumn;
    m_lastColumn = -kNoColumn;
    if (!m_node || y < m_node->FirstLine() || y > m_node->LastLine())
        return;
    m_node->AdvanceToLine(y);
    m_firstColumn = m_node->FirstColumn();
    m_lastColumn = m_node->LastColumn();
}

std::span<const ScanInterval> CObjectNode::CrossingsAt(int x) {
    if (!m_node || !Covers(x))
        return {};
    return m_node->CrossingsAt(x);
}

void CObjectNode::Release() {
    m_node.reset();
    m_built = true;  // the scan has passed the object: it is not built again
    m_firstColumn = kNoColumn;
    m_lastColumn = -kNoColumn;
}

void CObjectNode::SetMaterial(const RenderMaterial* material) {
    if (m_node)
        m_node->SetMaterial(material);
}

}  // namespace orvane
