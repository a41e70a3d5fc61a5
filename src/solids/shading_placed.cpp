// The render nodes of placed objects: a block is one shell of its generated surfaces and its
// two end faces; a Boolean body combines its operands' nodes; a jewel is its gem's node under
// the jewel's placement, in the jewel's material.
#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/bspline_curve.h"
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/jewel_nesting.h"
#include "solids/scan_nodes.h"
#include "solids/solid_sources.h"

namespace orvane {
namespace {

// A closed curve evaluated with its steps, without the repeated closing point. Steps a damaged
// file may hold are lowered so the loop stays within the size of a surface grid.
std::vector<Vec3f> ClosedLoopOf(const CCurve& curve) {
    const std::vector<Vec3f> eval =
        BuildCurveEvalPoints(curve.m_points.data(), curve.PointCount(), 1, {0, 0, 1});
    const std::size_t spans = eval.size() > 3 ? eval.size() - 3 : 1;
    const int steps = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(curve.m_steps, 0)), kMaxSurfaceGridPoints / spans));
    std::vector<Vec3f> loop = EvaluateCurve(eval.data(), static_cast<int>(eval.size()), steps);
    if (loop.size() > 1)
        loop.pop_back();
    return loop;
}

}  // namespace

std::unique_ptr<CRenderNode> CBlock::BuildShadingMesh(Matrix4f matrix,
                                                      const ScanBuild& build) const {
    const Matrix4f toView = PlacedView(m_placement.current, matrix);
    const RenderMaterial* material = MaterialOfObject(*this, build);
    std::vector<std::unique_ptr<CPolygonSource>> sources;
    for (const auto& surface : m_generatedSurfaces) {
        if (auto source = MakeSurfaceSource(*surface, toView, build, material, SurfaceCaps::None))
            sources.push_back(std::move(source));
    }
    // End curves come rear, front for each outline. The rear face is walked against the
    // outline's sense and the front face with it, as the caps of the walls' border rows are.
    std::vector<std::vector<Vec3f>> rear;
    std::vector<std::vector<Vec3f>> front;
    for (std::size_t k = 0; k < m_generatedCurves.size(); ++k) {
        std::vector<Vec3f> loop = ClosedLoopOf(*m_generatedCurves[k]);
        if (loop.size() < 3)
            continue;
        if (k % 2 == 0) {
            rear.emplace_back(loop.rbegin(), loop.rend());
        } else {
            front.push_back(std::move(loop));
        }
    }
    for (auto* loops : {&rear, &front}) {
        if (loops->empty())
            continue;
        if (auto source = MakeLoopsSource(std::move(*loops), toView, build, material))
            sources.push_back(std::move(source));
    }
    auto node = std::make_unique<CSolidNode>(std::move(sources), build.rect);
    if (node->Empty())
        return nullptr;
    return node;
}

std::unique_ptr<CRenderNode> CBoolean::BuildShadingMesh(Matrix4f matrix,
                                                        const ScanBuild& build) const {
    // A body with a material name of its own gives it to every node built inside it.
    const MaterialChoice choice = MaterialChoiceOf(*this);
    const ScanBuild inner = WithMaterialOverride(build, choice);
    std::vector<std::unique_ptr<CScanNode>> children;
    children.reserve(m_operands.size());
    for (const auto& operand : m_operands)
        children.push_back(AsScanNode(operand->BuildShadingMesh(matrix, inner)));
    // An operation a damaged file may hold other than these is taken as a union.
    const BooleanOperation op = m_operation == kIntersection  ? kIntersection
                                : m_operation == kSubtraction ? kSubtraction
                                                              : kUnion;
    return CombineScanNodes(op, std::move(children));
}

std::unique_ptr<CRenderNode> CJewel::BuildShadingMesh(Matrix4f matrix,
                                                      const ScanBuild& build) const {
    const CModelObject* gem = NestedGem(*this, build.gems, build.jewelDepth);
    if (gem == nullptr)
        return nullptr;
    // The gem is shared by every jewel of its cut: it is built in the jewel's material and
    // mapping without being changed.
    const MaterialChoice choice = MaterialChoiceOf(*this);
    ScanBuild inner = WithMaterialOverride(build, choice);
    ++inner.jewelDepth;
    return gem->BuildShadingMesh(PlacedView(m_placement.current, matrix), inner);
}

}  // namespace orvane
