// CBoolean: a union, intersection or subtraction of its owned operands, computed when drawn.
#pragma once

#include <cstddef>

#include <memory>
#include <vector>

#include "model/placed_object.h"

namespace orvane {

enum BooleanOperation : std::int16_t { kUnion = 2, kIntersection = 3, kSubtraction = 4 };

// Operands always carry their own final positions: a transform of the body moves its frames
// and placement, then hands every operand the matrix that carries the old placement to the new
// one. Destroying, cloning and transforming walk nested bodies without recursion, so any depth
// of nesting is safe.
// The deepest nesting of Boolean bodies a design may hold. Drawing, picking and the edits walk
// operands recursively; a file nested deeper is refused as damaged rather than allowed to run
// those walks off the call stack. No design made by hand comes near it.
inline constexpr std::size_t kMaxBooleanNesting = 1000;

class CBoolean : public CPlacedObject {
public:
    ~CBoolean() override;
    // The body's frames and placement (when whole), then every operand with the same whole.
    void Swap(bool whole) override;
    void Commit(bool whole) override;
    void ApplyMatrix(const Matrix4f& matrix, int originMode, bool whole) override;
    void MoveBy(Vec3f offset, int originMode, bool whole) override;
    void SizeBy(double factor, int originMode, bool whole) override;
    void SizeAxesBy(Vec3f factors, int originMode, bool whole) override;
    static constexpr ObjectType kType = kTypeBoolean;
    ObjectType TypeTag() const override { return kType; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix,
                                                  const ScanBuild& build) const override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    // Sets the operands' own links to their order: the first points back to nothing.
    void LinkOperands();
    // Hands the operands out as a free chain (in order) and leaves the body empty; nullptr when
    // it has none. The caller owns the chain.
    CModelObject* ReleaseOperandChain();
    // Takes ownership of a free chain, appended after the operands in chain order.
    void AdoptOperandChain(CModelObject* first);

    std::int16_t m_operation = kUnion;
    // For subtraction the first operand is the body subtracted from. Operands may nest.
    std::vector<std::unique_ptr<CModelObject>> m_operands;

private:
    // A body with this body's fields and no operands.
    std::unique_ptr<CBoolean> CloneFields() const;
    // Applies transform to this body alone (frames and placement only when whole) and
    // returns the matrix its operands must follow.
    Matrix4f TransformOwn(const ObjectTransform& transform, bool whole);
    // TransformOwn, then every operand of every nested body, without recursion.
    void TransformBody(const ObjectTransform& transform, bool whole);
    // bodyFn on this body and every nested body, leafFn on every other operand.
    template <typename BodyFn, typename LeafFn>
    void WalkNested(BodyFn bodyFn, LeafFn leafFn);
};

}  // namespace orvane
