// CPlacedObject: blocks, Boolean bodies and jewels carry a placement beside their frames.
#include "model/placed_object.h"

#include "model/object_transform.h"

namespace orvane {

// Carries a second matrix pair, the placement, through the same edit cycle as the frames of the
// base class. Each of the four edit calls builds an ObjectTransform and passes it to
// TransformPlacement, which maps frames first and placement second. Swap and Commit skip the
// placement when whole is 0, matching an edit that left it alone.
void CPlacedObject::Swap(int whole) {
    CModelObject::Swap(whole);
    if (whole != 0)
        orvane::Swap(m_placement);
}

void CPlacedObject::Commit(int whole) {
    CModelObject::Commit(whole);
    if (whole != 0)
        orvane::Commit(m_placement);
}

void CPlacedObject::ApplyMatrix(const Matrix4f& matrix, int originMode, int whole) {
    // The base frame is the reference here, so repeated calls during one edit start from the same
    // origin and axes.
    TransformPlacement(ObjectTransform::FromMatrix(matrix, originMode, m_objectFrame.base), whole);
}

void CPlacedObject::MoveBy(Vec3f offset, int originMode, int whole) {
    TransformPlacement(ObjectTransform::FromOffset(offset, originMode, m_objectFrame.base), whole);
}

void CPlacedObject::SizeBy(double factor, int originMode, int whole) {
    TransformPlacement(ObjectTransform::FromFactor(factor, originMode, m_objectFrame.base), whole);
}

void CPlacedObject::SizeAxesBy(Vec3f factors, int originMode, int whole) {
    TransformPlacement(ObjectTransform::FromFactors(factors, originMode, m_objectFrame.base),
                       whole);
}

void CPlacedObject::CopyPlacedFrom(const CPlacedObject& source) {
    CopyHeaderFrom(source);
    m_placement = source.m_placement;
}

void CPlacedObject::TransformPlacement(const ObjectTransform& transform, int whole) {
    TransformFrames(transform, whole);
    if (whole != 0)
        transform.MapPair(m_placement);
}

}  // namespace orvane
