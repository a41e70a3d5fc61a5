// CZoomBoxMode: a temporary mode pushed over the current one; a left drag marks the box that
// is zoomed to fill the active viewport, then the previous mode continues.
#pragma once

#include <memory>

#include "interaction/interaction_mode.h"

namespace orvane {

class CZoomBoxMode : public CInteractionMode {
public:
    explicit CZoomBoxMode(std::unique_ptr<CInteractionMode> previous);

    int OnLeftDown(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;

private:
    // Inverts the rubber-band rectangle (drawing it twice erases it).
    void InvertBand();

    std::unique_ptr<CInteractionMode> m_previous;
    bool m_pressed = false;
    bool m_bandShown = false;
    int m_x0 = 0;
    int m_y0 = 0;
    int m_dx = 0;
    int m_dy = 0;
    float m_aspect = 1.0f;
};

// Makes a zoom-box mode current over the current mode, without OnRemove or OnInstall.
void PushZoomBoxMode();

}  // namespace orvane
