// CJewel: a cut gem stone drawn from the gem library by index.
#pragma once

#include "model/placed_object.h"

namespace orvane {

class CJewel : public CPlacedObject {
public:
    CJewel() = default;
    static constexpr ObjectType kType = kTypeJewel;
    ObjectType TypeTag() const override { return kType; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix,
                                                  const ScanBuild& build) const override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    // An index not below the library's gem count draws nothing.
    std::int32_t m_gemIndex = 0;

protected:
    // Every field as declared; only Clone copies (see CModelObject).
    CJewel(const CJewel& source) = default;
};

}  // namespace orvane
