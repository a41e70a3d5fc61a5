// CModelObject: the header fields shared by every class and the default slots of plain objects.
#include "model/model_object.h"

#include "model/object_transform.h"

namespace orvane {

// Transforms, swaps, commits and copies the header part that the object classes share. Each
// transforming call turns its arguments into one ObjectTransform measured from the object frame's
// base, and TransformFrames applies it to both frames, so a mapping stays in place on its object.
// When whole is false the frames are left alone.
CModelObject::~CModelObject() = default;

void CModelObject::Swap(bool whole) {
    if (!whole)
        return;
    orvane::Swap(m_objectFrame);
    orvane::Swap(m_mappingFrame);
}

void CModelObject::Commit(bool whole) {
    if (!whole)
        return;
    orvane::Commit(m_objectFrame);
    orvane::Commit(m_mappingFrame);
}

void CModelObject::ApplyMatrix(const Matrix4f& matrix, int originMode, bool whole) {
    TransformFrames(ObjectTransform::FromMatrix(matrix, originMode, m_objectFrame.base), whole);
}

void CModelObject::MoveBy(Vec3f offset, int originMode, bool whole) {
    TransformFrames(ObjectTransform::FromOffset(offset, originMode, m_objectFrame.base), whole);
}

void CModelObject::SizeBy(double factor, int originMode, bool whole) {
    TransformFrames(ObjectTransform::FromFactor(factor, originMode, m_objectFrame.base), whole);
}

void CModelObject::SizeAxesBy(Vec3f factors, int originMode, bool whole) {
    TransformFrames(ObjectTransform::FromFactors(factors, originMode, m_objectFrame.base), whole);
}

// Without a member initialiser list the links keep their nullptr defaults, so a copy never points
// into its source's chain.
CModelObject::CModelObject(const CModelObject& source) {
    CopyHeaderFrom(source);
}

std::unique_ptr<CModelObject> CModelObject::Clone() const {
    // Plain new is needed here: the copy constructor is protected, so std::make_unique could not
    // call it.
    return std::unique_ptr<CModelObject>(new CModelObject(*this));
}

void CModelObject::CopyHeaderFrom(const CModelObject& source) {
    m_state = source.m_state;
    m_objectFrame = source.m_objectFrame;
    m_mappingKind = source.m_mappingKind;
    m_mappingFrame = source.m_mappingFrame;
    m_materialName = source.m_materialName;
}

void CModelObject::TransformFrames(const ObjectTransform& transform, bool whole) {
    if (!whole)
        return;
    // The mapping frame moves with the object; both are measured in the object frame's base.
    transform.MapPair(m_mappingFrame);
    transform.MapPair(m_objectFrame);
}

}  // namespace orvane
