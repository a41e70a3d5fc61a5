// The Light dialog's "<-": a pick mode that takes the settings of the light pressed on.
#pragma once

#include "interaction/interaction_mode.h"

namespace orvane {

class CLight;

// Shows "Pick a light to use its settings..."; when the button goes up over a light, that
// light's colour and highlight go into the Light dialog's kept settings, the ordinary pick
// mode comes back and the Light command is posted again.
class CLightPickMode : public CInteractionMode {
public:
    explicit CLightPickMode(int lightCommand) : m_lightCommand(lightCommand) {}
    void OnInstall() override;
    int OnLeftUp(int flags, int x, int y) override;

private:
    int m_lightCommand;
};

}  // namespace orvane
