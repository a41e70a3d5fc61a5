// CObjectNode: a top-level object of a scene whose node is built only when the scan first
// reaches the object's lines and freed after its last one, so a scene's memory follows what
// lies on the lines being scanned rather than the number of objects.
#pragma once

#include <memory>

#include "solids/scan_nodes.h"

namespace orvane {

class CModelObject;

class CObjectNode final : public CScanNode {
public:
    // The node of object under view in build, or nullptr when the object yields none. Its
    // lines are found by a geometry-only build made now and dropped. object, view and build
    // must outlive the node.
    static std::unique_ptr<CObjectNode> Make(const CModelObject& object, const Matrix4f& view,
                                             const ScanBuild& build);

    void AdvanceToLine(int y) override;
    std::span<const ScanInterval> CrossingsAt(int x) override;
    void Release() override;
    void SetMaterial(const RenderMaterial* material) override;

private:
    CObjectNode(const CModelObject& object, const Matrix4f& view, const ScanBuild& build,
                int firstLine, int lastLine);

    const CModelObject& m_object;
    const Matrix4f& m_view;
    const ScanBuild& m_build;
    std::unique_ptr<CScanNode> m_node;
    bool m_built = false;
};

}  // namespace orvane
