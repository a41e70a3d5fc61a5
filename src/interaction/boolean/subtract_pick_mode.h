// Misc > Boolean > Subtract: the mode that waits for the minuend.
#pragma once

#include "interaction/interaction_mode.h"

namespace orvane {

class CModelObject;

// Shows "Pick an object to be subtracted..." and waits for a pick of a solid, which becomes the
// minuend of the objects picked before; a press on anything else is ignored and the mode keeps
// waiting. The body formed is drawn and recorded by an undo snapshot, and the pick mode comes
// back.
class CSubtractPickMode : public CInteractionMode {
public:
    void OnInstall() override;
    int OnLeftDown(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;

private:
    CModelObject* m_minuend = nullptr;
};

}  // namespace orvane
