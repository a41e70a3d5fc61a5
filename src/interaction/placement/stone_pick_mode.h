// The modes of Setting > Place stone and Setting > Pavé: a click on a surface places a stone
// there; a click on a curve lays a pavé row along it.
#pragma once

#include "geometry/vec3f.h"
#include "interaction/interaction_mode.h"
#include "modelling/stone_setting.h"

namespace orvane {

// The line of sight through pixel (x, y) of viewport: a point on it and its direction into the
// scene (depth grows towards the viewer).
struct SightLine {
    Vec3f origin;
    Vec3f direction;
};
SightLine SightLineAt(const CViewport& viewport, int x, int y);

// Shows "Pick a point on a surface for the stone..."; every click on a surface sets one stone
// there (an undo step each); a click beside every surface says so and changes nothing.
class CPlaceStoneMode : public CInteractionMode {
public:
    explicit CPlaceStoneMode(const StoneSetting& setting) : m_setting(setting) {}
    void OnInstall() override;
    int OnLeftUp(int flags, int x, int y) override;

private:
    StoneSetting m_setting;
};

// Shows "Pick a curve on a surface for the pavé..."; a click on a curve lays the row along it
// on the nearest surface (an undo step), then the ordinary pick mode comes back.
class CPaveMode : public CInteractionMode {
public:
    CPaveMode(const StoneSetting& setting, const PaveRequest& pave)
        : m_setting(setting), m_pave(pave) {}
    void OnInstall() override;
    int OnLeftUp(int flags, int x, int y) override;

private:
    StoneSetting m_setting;
    PaveRequest m_pave;
};

// Shows the message of a setting's result on the prompt line (with a beep for a refusal).
void ShowSettingResult(const SettingResult& result);

}  // namespace orvane
