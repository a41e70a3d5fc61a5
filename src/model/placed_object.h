// CPlacedObject: the abstract base of blocks, Boolean bodies and jewels (a placement matrix).
#pragma once

#include "model/model_object.h"

namespace orvane {

class CPlacedObject : public CModelObject {
public:
    CPlacedObject() = default;
    static constexpr ObjectCategory kCategory = kCategoryPlaced;
    int Category() const override { return kCategory; }
    void Swap(bool whole) override;
    void Commit(bool whole) override;
    void ApplyMatrix(const Matrix4f& matrix, int originMode, bool whole) override;
    void MoveBy(Vec3f offset, int originMode, bool whole) override;
    void SizeBy(double factor, int originMode, bool whole) override;
    void SizeAxesBy(Vec3f factors, int originMode, bool whole) override;

    // Applied to the contents when they are drawn, tessellated or exported.
    MatrixPair m_placement;

protected:
    CPlacedObject(const CPlacedObject& source) = default;
    void CopyPlacedFrom(const CPlacedObject& source);
    // whole: the frames and the placement from their base; !whole changes nothing.
    void TransformPlacement(const ObjectTransform& transform, bool whole);
};

}  // namespace orvane
