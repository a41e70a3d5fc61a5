// CObjectNode: a top-level object of a scene whose node is built only when the scan first
// reaches the object's lines and freed after its last one, so a scene's memory follows what
// lies on the lines being scanned rather than the number of objects.
#pragma once

#include <memory>

#include "solids/scan_nodes.h"

namespace orvane {

class CModelObject;
class CObjectMeshes;
class CSharedMeshes;

class CObjectNode final : public CScanNode {
public:
    // The node of object under view in build, or nullptr when the object yields none. Its
    // lines are found by a geometry-only build made now and dropped. With shared, the node's
    // sources share their meshes with the other threads' nodes of the object (meshes, kept by
    // shared). object, view, build and shared must outlive the node.
    static std::unique_ptr<CObjectNode> Make(const CModelObject& object, const Matrix4f& view,
                                             const ScanBuild& build,
                                             CSharedMeshes* shared = nullptr,
                                             CObjectMeshes* meshes = nullptr);
    ~CObjectNode() override;
    CObjectNode(const CObjectNode&) = delete;
    CObjectNode& operator=(const CObjectNode&) = delete;

    void AdvanceToLine(int y) override;
    std::span<const ScanInterval> CrossingsAt(int x) override;
    void Release() override;
    void SetMaterial(const RenderMaterial* material) override;

private:
    CObjectNode(const CModelObject& object, const Matrix4f& view, const ScanBuild& build,
                int firstLine, int lastLine);
    // This thread's visit of the band it is on has ended.
    void EndVisit();

    const CModelObject& m_object;
    const Matrix4f& m_view;
    const ScanBuild& m_build;
    std::unique_ptr<CScanNode> m_node;
    bool m_built = false;
    const CSharedMeshes* m_shared = nullptr;
    CObjectMeshes* m_meshes = nullptr;
    int m_band = -1;  // the band of the lines this node is on; -1 between visits
};

}  // namespace orvane
