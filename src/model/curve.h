// CCurve: a uniform cubic B-spline curve through its control points.
#pragma once

#include "model/point_set_object.h"

namespace orvane {

class CCurve : public CPointSetObject {
public:
    CCurve() = default;
    static constexpr ObjectType kType = kTypeCurve;
    ObjectType TypeTag() const override { return kType; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    std::int32_t m_startFree = 0;  // 0 pinned to the first control point, 1 free
    std::int32_t m_endFree = 0;
    std::int32_t m_closed = 0;
    std::int32_t m_steps = 8;  // line segments per span; 1 draws the control polygon

protected:
    // Every field as declared; only Clone copies (see CModelObject).
    CCurve(const CCurve& source) = default;
};

}  // namespace orvane
