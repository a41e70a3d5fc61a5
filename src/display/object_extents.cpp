// ObjectExtents: the box an object takes, by class, for Zoom All and slicing.
#include <algorithm>

#include "display/viewport_set.h"
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/jewel_nesting.h"
#include "model/object_cast.h"
#include "model/point_set_object.h"
#include "model/tline.h"

namespace orvane {
namespace {

// Grows a box handed in by the caller until it holds an object. Point sets add each transformed
// point, blocks, jewels and Boolean bodies recurse into their parts, and what remains adds at most
// its frame position. The box is never reset here, so the caller chooses its starting values, and
// calls for several objects in a row give their common box.
void Enlarge(Vec3f p, Vec3f& min, Vec3f& max) {
    for (int a = 0; a < 3; ++a) {
        min[a] = std::min(min[a], p[a]);
        max[a] = std::max(max[a], p[a]);
    }
}

void ExtentsAt(const CModelObject& object, Vec3f& min, Vec3f& max, const Matrix4f& m,
               int jewelDepth);

}  // namespace

void ObjectExtents(const CModelObject& object, Vec3f& min, Vec3f& max, const Matrix4f& m) {
    ExtentsAt(object, min, max, m, 0);
}

namespace {

// ObjectExtents inside jewelDepth jewels.
void ExtentsAt(const CModelObject& object, Vec3f& min, Vec3f& max, const Matrix4f& m,
               int jewelDepth) {
    if (object.Category() == kCategoryPointSet) {
        for (Vec3f p : ObjectAs<CPointSetObject>(object).m_points) {
            Enlarge(TransformPoint(m, p), min, max);
        }
        return;
    }
    const Matrix4f& frame = object.m_objectFrame.current;
    switch (object.TypeTag()) {
        case kTypeBlock: {
            const auto& block = ObjectAs<CBlock>(object);
            // The placement acts before m, the order MultMatrix gives when the block is drawn.
            // Only the surfaces count; generated curves do not enlarge the box.
            const Matrix4f placed = Multiply(block.m_placement.current, m);
            for (const auto& surface : block.m_generatedSurfaces) {
                ExtentsAt(*surface, min, max, placed, jewelDepth);
            }
            return;
        }
        case kTypeJewel: {
            const auto& jewel = ObjectAs<CJewel>(object);
            // The depth travels by value, so unlike the device's counter it needs no decrement.
            // Without a gem the box stays as it was.
            const CModelObject* gem = NestedGem(jewel, &GemLibrary(), jewelDepth);
            if (gem != nullptr) {
                ExtentsAt(*gem, min, max, Multiply(jewel.m_placement.current, m), jewelDepth + 1);
            }
            return;
        }
        case kTypeBoolean:
            for (const auto& operand : ObjectAs<CBoolean>(object).m_operands) {
                ExtentsAt(*operand, min, max, m, jewelDepth);
            }
            return;
        case kTypeTLine: {
            // A T-line has a position on one axis only: with axis 1 and c = 7 just the y range is
            // stretched to include 7, and the other two ranges are untouched. m is not applied.
            const int axis = ObjectAs<CTLine>(object).m_axis;
            if (axis < 0 || axis > 2)
                return;
            const float c = frame(3, axis);
            min[axis] = std::min(min[axis], c);
            max[axis] = std::max(max[axis], c);
            return;
        }
        // Any other type counts as the single point at its frame's position, whatever size it is
        // drawn at.
        default:
            Enlarge({frame(3, 0), frame(3, 1), frame(3, 2)}, min, max);
            return;
    }
}

}  // namespace
}  // namespace orvane
