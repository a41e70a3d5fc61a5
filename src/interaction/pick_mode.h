// The pick modes: a click or a rubber-band rectangle picks objects (CPickMode) or control
// points (CPickCvMode, in pick_cv_mode.h); the right button unpicks.
#pragma once

#include <vector>

#include "display/draw_device.h"
#include "interaction/feedback.h"
#include "interaction/interaction_mode.h"
#include "interaction/picking.h"

namespace orvane {

// The band both pick modes drag with the left button, and Undo and Redo through the snapshot
// ring.
class CBandPickMode : public CInteractionMode {
public:
    int OnLeftDown(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    // A band still on the screen when a command replaces the mode is taken away.
    void OnRemove() override;
    void Undo() override;
    void Redo() override;

protected:
    // Erases the band and runs pass over the region it chose with room for `room` names. The
    // counted hits (only the first for a click); empty when nothing was hit or no band is on.
    std::vector<PickHit> FinishBand(int room, void (*pass)(CDrawDevice&));

private:
    CRubberBand m_band;
    bool m_banding = false;
    std::vector<PickName> m_hitBuffer;
};

class CPickMode : public CBandPickMode {
public:
    void OnInstall() override;
    // Toggles the objects hit: 0 becomes 1, any other state 0; then an undo snapshot.
    int OnLeftUp(int flags, int x, int y) override;
    // Every picked object becomes shown; an undo snapshot when any changed.
    int OnRightDown(int flags, int x, int y) override;
};

}  // namespace orvane
