// The Select Material dialog's "<-": a pick mode that takes the material of the object pressed
// on.
#pragma once

#include "interaction/interaction_mode.h"

namespace orvane {

class CModelObject;

// Shows "Pick an object to use its material..."; when the button goes up after a press on an
// object, that object's material name goes into the dialog's kept settings, the ordinary pick
// mode comes back and Edit > Material is posted again, so the dialog reopens with that name.
class CPickMaterialMode : public CInteractionMode {
public:
    void OnInstall() override;
    int OnLeftDown(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;

private:
    CModelObject* m_picked = nullptr;
};

}  // namespace orvane
