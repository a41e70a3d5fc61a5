// CBoolean: a union, intersection or subtraction of its owned operands, computed when drawn.
#pragma once

#include <memory>
#include <vector>

#include "model/placed_object.h"

namespace orvane {

enum BooleanOperation : std::int16_t { kUnion = 2, kIntersection = 3, kSubtraction = 4 };

class CBoolean : public CPlacedObject {
public:
    ~CBoolean() override;
    ObjectType TypeTag() const override { return kTypeBoolean; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix) override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    std::int16_t m_operation = kUnion;
    // For subtraction the first operand is the body subtracted from. Operands may nest.
    std::vector<std::unique_ptr<CModelObject>> m_operands;
};

}  // namespace orvane
