// CStepSetupMode: the Extend dialog's "Setup...", a drag in a view that gives the offsets.
#pragma once

#include <functional>
#include <memory>

#include "geometry/vec3f.h"
#include "interaction/interaction_mode.h"

namespace orvane {

// A temporary mode over the current one. A left press, drag and release in a view shows the
// drag vector as a line and its (snapped) model components in the prompt line; on release
// the previous mode continues, store receives the components along the view's horizontal and
// vertical world axes, and command is posted so that its dialog opens again.
class CStepSetupMode : public CInteractionMode {
public:
    using Store = std::function<void(float horizontal, float vertical)>;
    CStepSetupMode(std::unique_ptr<CInteractionMode> previous, Store store, int command);

    int OnLeftDown(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;
    // A command that replaces this mode ends the remembered one too.
    void OnRemove() override;

private:
    void DrawLine(bool erase);
    Vec3f PointAt(int x, int y) const;

    std::unique_ptr<CInteractionMode> m_previous;
    Store m_store;
    int m_command;
    bool m_pressed = false;
    bool m_lineShown = false;
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    Vec3f m_start;
};

// Makes a setup mode current over the current mode, without OnRemove or OnInstall.
void PushStepSetupMode(CStepSetupMode::Store store, int command);

}  // namespace orvane
