// CPlacedObject: blocks, Boolean bodies and jewels carry a placement beside their frames.
#include "model/placed_object.h"

#include "model/object_transform.h"

namespace orvane {

void CPlacedObject::Swap(bool whole) {
    CModelObject::Swap(whole);
    // TransformPlacement maps the placement only when whole, so a partial swap has to leave it
    // alone too. The qualified name is needed because the member Swap hides the namespace
    // function.
    if (whole)
        orvane::Swap(m_placement);
}

void CPlacedObject::Commit(bool whole) {
    CModelObject::Commit(whole);
    if (whole)
        orvane::Commit(m_placement);
}

void CPlacedObject::ApplyMatrix(const Matrix4f& matrix, int originMode, bool whole) {
    TransformPlacement(ObjectTransform::FromMatrix(matrix, originMode, m_objectFrame.base), whole);
}

// The offset is applied to the base placement, not the current one, so calls within one edit
// replace each other: whole moves by 1 and then 3 along x put the placement 3 from its base, not
// 4.
void CPlacedObject::MoveBy(Vec3f offset, int originMode, bool whole) {
    TransformPlacement(ObjectTransform::FromOffset(offset, originMode, m_objectFrame.base), whole);
}

void CPlacedObject::SizeBy(double factor, int originMode, bool whole) {
    TransformPlacement(ObjectTransform::FromFactor(factor, originMode, m_objectFrame.base), whole);
}

void CPlacedObject::SizeAxesBy(Vec3f factors, int originMode, bool whole) {
    TransformPlacement(ObjectTransform::FromFactors(factors, originMode, m_objectFrame.base),
                       whole);
}

void CPlacedObject::CopyPlacedFrom(const CPlacedObject& source) {
    CopyHeaderFrom(source);
    m_placement = source.m_placement;
}

void CPlacedObject::TransformPlacement(const ObjectTransform& transform, bool whole) {
    TransformFrames(transform, whole);
    if (whole)
        transform.MapPair(m_placement);
}

}  // namespace orvane
