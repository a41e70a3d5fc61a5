// The render nodes of surfaces and polygon meshes: a surface is a leaf, or a shell with the
// caps that close its open ends; a mesh is a leaf of its faces. Objects with nothing to scan
// yield no node.
#include <memory>
#include <vector>

#include "model/poly_mesh.h"
#include "model/surface.h"
#include "solids/scan_nodes.h"
#include "solids/solid_sources.h"

namespace orvane {
namespace {

std::unique_ptr<CRenderNode> SolidOf(std::unique_ptr<CPolygonSource> source,
                                     const ScanBuild& build) {
    if (!source)
        return nullptr;
    std::vector<std::unique_ptr<CPolygonSource>> sources;
    sources.push_back(std::move(source));
    auto node = std::make_unique<CSolidNode>(std::move(sources), build.rect);
    if (node->Empty())
        return nullptr;
    return node;
}

}  // namespace

std::unique_ptr<CRenderNode> CModelObject::BuildShadingMesh(Matrix4f /*matrix*/,
                                                            const ScanBuild& /*build*/) const {
    return nullptr;
}

std::unique_ptr<CRenderNode> CSurface::BuildShadingMesh(Matrix4f matrix,
                                                        const ScanBuild& build) const {
    // Trim loops play no part here: a trimmed surface is scanned over its whole grid.
    return SolidOf(MakeSurfaceSource(*this, matrix, build, MaterialOfObject(*this, build),
                                     SurfaceCaps::OpenEnds),
                   build);
}

std::unique_ptr<CRenderNode> CPolyMesh::BuildShadingMesh(Matrix4f matrix,
                                                         const ScanBuild& build) const {
    return SolidOf(MakeMeshSource(*this, matrix, build, MaterialOfObject(*this, build)), build);
}

}  // namespace orvane
