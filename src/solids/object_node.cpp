// Top-level objects built on their first line and freed after their last.
#include "solids/object_node.h"

#include "model/model_object.h"
#include "solids/shared_meshes.h"

namespace orvane {

std::unique_ptr<CObjectNode> CObjectNode::Make(const CModelObject& object, const Matrix4f& view,
                                               const ScanBuild& build, CSharedMeshes* shared,
                                               CObjectMeshes* meshes) {
    // The lines a node covers depend on the geometry alone, so a build without colours or
    // materials finds them cheaply and exactly.
    ScanBuild geometry = build;
    geometry.pass = PassKind::Geometry;
    geometry.materials = nullptr;
    geometry.meshSlots = nullptr;
    const std::unique_ptr<CScanNode> probe = AsScanNode(object.BuildShadingMesh(view, geometry));
    if (!probe || probe->FirstLine() > probe->LastLine())
        return nullptr;
    std::unique_ptr<CObjectNode> node(
        new CObjectNode(object, view, build, probe->FirstLine(), probe->LastLine()));
    if (shared != nullptr && meshes != nullptr) {
        node->m_shared = shared;
        node->m_meshes = meshes;
        meshes->SetVisits(shared->BandOf(node->m_lastLine) - shared->BandOf(node->m_firstLine) + 1);
    }
    return node;
}

CObjectNode::CObjectNode(const CModelObject& object, const Matrix4f& view, const ScanBuild& build,
                         int firstLine, int lastLine)
    : m_object(object), m_view(view), m_build(build) {
    m_firstLine = firstLine;
    m_lastLine = lastLine;
}

CObjectNode::~CObjectNode() {
    EndVisit();
}

void CObjectNode::EndVisit() {
    if (m_meshes != nullptr && m_band >= 0)
        m_meshes->EndVisit();
    m_band = -1;
}

void CObjectNode::AdvanceToLine(int y) {
    if (m_meshes != nullptr) {
        // Each band over the object's lines is scanned by one thread: the meshes go when every
        // such band has been left.
        const int band = m_shared->BandOf(y);
        if (band != m_band) {
            EndVisit();
            m_band = band;
        }
    }
    if (!m_built) {
        m_built = true;
        if (m_meshes != nullptr) {
            CMeshSlotCursor slots(*m_meshes);
            ScanBuild shared = m_build;
            shared.meshSlots = &slots;
            m_node = AsScanNode(m_object.BuildShadingMesh(m_view, shared));
        } else {
            m_node = AsScanNode(m_object.BuildShadingMesh(m_view, m_build));
        }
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
    EndVisit();
}

void CObjectNode::SetMaterial(const RenderMaterial* material) {
    if (m_node)
        m_node->SetMaterial(material);
}

}  // namespace orvane
