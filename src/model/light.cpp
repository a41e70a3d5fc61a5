// CLight and the light ring: every light is linked after the ring's sentinel while it lives.
#include "model/light.h"

namespace orvane {

LightRingNode& LightRing() {
    static LightRingNode sentinel;
    return sentinel;
}

CLight::CLight() {
    LightRingNode& ring = LightRing();
    m_prevLight = &ring;
    m_nextLight = ring.m_nextLight;
    ring.m_nextLight->m_prevLight = this;
    ring.m_nextLight = this;
}

CLight::~CLight() {
    m_prevLight->m_nextLight = m_nextLight;
    m_nextLight->m_prevLight = m_prevLight;
}

std::unique_ptr<CModelObject> CLight::Clone() const {
    auto copy = std::make_unique<CLight>();
    copy->CopyHeaderFrom(*this);
    copy->m_red = m_red;
    copy->m_green = m_green;
    copy->m_blue = m_blue;
    copy->m_highlight = m_highlight;
    return copy;
}

}  // namespace orvane
