// The Block command's work on the object list.
#include "modelling/block_construction.h"

#include <cmath>
#include <memory>

#include "model/block.h"
#include "model/object_cast.h"
#include "model/object_list.h"
#include "modelling/curve_shapes.h"

namespace orvane {
namespace {

// The view's depth axis, then the other two in the order of the screen's horizontal and
// vertical directions. Taken column by column, a turned 3D view can give one world axis twice,
// which would flatten the block.
void SetBlockAxes(CBlock& block, const Matrix4f& view) {
    const int depth = WorldAxisOfScreen(view, 2);
    int horizontal = (depth + 1) % 3;
    const int other = (depth + 2) % 3;
    if (std::fabs(view(other, 0)) > std::fabs(view(horizontal, 0)) ||
        (std::fabs(view(other, 0)) == std::fabs(view(horizontal, 0)) && other > horizontal))
        horizontal = other;
    block.m_planeAxis1 = horizontal;
    block.m_planeAxis2 = 3 - depth - horizontal;
    block.m_extrusionAxis = depth;
}

}  // namespace

BlockBuilt BuildBlockFromPickedCurves(CObjectList& list, const BlockSettings& settings,
                                      const Matrix4f& view) {
    auto block = std::make_unique<CBlock>();
    SetBlockAxes(*block, view);
    block->m_frontEnd = settings.frontEnd;
    block->m_rearEnd = settings.rearEnd;
    block->m_extendLength = settings.length;
    block->m_radius = settings.radius;
    list.PushDeleteLevels();
    const int consumed = list.ForEachObject(
        [&](CModelObject& object) {
            object.m_state = kStateDeleted;
            const auto& curve = ObjectAs<CCurve>(object);
            if (curve.PointCount() < 3)
                return;
            block->m_outlinePoints.insert(block->m_outlinePoints.end(), curve.m_points.begin(),
                                          curve.m_points.end());
            block->m_outlineSizes.push_back(curve.PointCount());
            block->m_outlineSteps.push_back(curve.m_steps);
        },
        kStatePicked, kTypeCurve);
    BlockBuilt built;
    built.consumed = consumed;
    if (consumed == 0) {
        list.PopDeleteLevels();
        return built;
    }
    if (block->OutlineCount() == 0)
        return built;
    block->Generate();
    built.block = static_cast<CBlock*>(list.AppendObject(std::move(block)));
    return built;
}

}  // namespace orvane
