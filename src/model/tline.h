// CTLine: a construction plane shown as a line in the two views that see it edge-on.
#pragma once

#include "model/model_object.h"

namespace orvane {

class CTLine : public CModelObject {
public:
    CTLine() = default;
    static constexpr ObjectType kType = kTypeTLine;
    ObjectType TypeTag() const override { return kType; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    // The plane where this coordinate equals the object frame's translation in it.
    std::int32_t m_axis = 0;

protected:
    // Every field as declared; only Clone copies (see CModelObject).
    CTLine(const CTLine& source) = default;
};

}  // namespace orvane
