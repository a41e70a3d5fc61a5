// CLight: a coloured light; every light is linked into the program's light ring while it lives.
#pragma once

#include "model/model_object.h"

namespace orvane {

// The ring's links; the ring's sentinel is a bare node, never a light.
struct LightRingNode {
    LightRingNode* m_nextLight = this;
    LightRingNode* m_prevLight = this;
};

// The renderer's per-light working values, cleared at construction.
struct LightWorkingValues {
    Vec3f direction;
    Vec3f colour;
};

class CLight : public CModelObject, public LightRingNode {
public:
    // Links the light right after the ring's sentinel, so the ring runs newest first.
    CLight();
    // Unlinks the light from the ring.
    ~CLight() override;

    static constexpr ObjectType kType = kTypeLight;
    ObjectType TypeTag() const override { return kType; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    std::int32_t m_red = 200;
    std::int32_t m_green = 200;
    std::int32_t m_blue = 200;
    std::int32_t m_highlight = 1;
    LightWorkingValues m_working;
};

// The light ring's sentinel. Lights link and unlink themselves, so the ring needs no reset.
LightRingNode& LightRing();

// Calls fn(CLight&) for every light in the ring, newest first.
template <typename Fn>
void ForEachLight(Fn fn) {
    LightRingNode& ring = LightRing();
    for (LightRingNode* node = ring.m_nextLight; node != &ring; node = node->m_nextLight)
        fn(static_cast<CLight&>(*node));
}

}  // namespace orvane
