// CPickCvMode (Pick CV): a click or a band toggles control points of shown objects; the right
// button clears them. Each change keeps the previous flags in the other flag bank.
#pragma once

#include "interaction/pick_mode.h"

namespace orvane {

class CPickCvMode : public CBandPickMode {
public:
    void OnInstall() override;
    // Inverts the flags of the control points hit (objects in state 0 only), then an undo
    // snapshot.
    int OnLeftUp(int flags, int x, int y) override;
    // Clears every flag of the objects in state 0; an undo snapshot when there was any.
    int OnRightDown(int flags, int x, int y) override;
};

}  // namespace orvane
