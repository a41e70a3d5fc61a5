// "<-" of the Light dialog.
#include "interaction/placement/light_pick_mode.h"

#include "display/viewport_set.h"
#include "interaction/commands/text_light_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/picking.h"
#include "interaction/program.h"
#include "model/light.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {

void CLightPickMode::OnInstall() {
    ShowPromptId(kStrPickLight);
}

int CLightPickMode::OnLeftUp(int /*flags*/, int x, int y) {
    auto* light = HasViews() ? dynamic_cast<CLight*>(PickObjectAt(x, y, kTypeLight)) : nullptr;
    if (!light)
        return 0;
    // The settings are taken now rather than a pointer kept for later, so that nothing is
    // left to dangle should the light go before the dialog opens again.
    LoadLightSettings(Program().KeptDialogSettings<CLightRequest>(), *light);
    const int command = m_lightCommand;
    SwapMode(nullptr, 1);  // this mode stays parked until the next change of mode
    RedrawAll();           // takes the candidate colour off the light
    Toolkit().PostCommand(command);
    return 0;
}

}  // namespace orvane
