// Setting stones by a click: the line of sight through the pixel meets the surfaces of the
// model, or the click picks the curve a pavé row follows.
#include "interaction/placement/stone_pick_mode.h"

#include "display/viewport.h"
#include "display/viewport_set.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/picking.h"
#include "interaction/program.h"
#include "model/curve.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {

// The pixel is taken back through the inverse of view and projection, at depth 1 for the near end
// and 0 for the far end. The direction is the difference of the two, so it points away from the
// viewer and is not scaled to unit length.
SightLine SightLineAt(const CViewport& viewport, int x, int y) {
    const Matrix4f toPixel = Multiply(viewport.m_viewMatrix, viewport.ProjectionMatrix());
    const Matrix4f toModel = Inverse(toPixel, 4);
    const Vec3f near = TransformPoint(toModel, {static_cast<float>(x), static_cast<float>(y), 1});
    const Vec3f far = TransformPoint(toModel, {static_cast<float>(x), static_cast<float>(y), 0});
    return {near, far - near};
}

void ShowSettingResult(const SettingResult& result) {
    if (result.Made())
        ShowPrompt(SettingResultText(result));
    else
        Complain(SettingResultText(result));
}

void CPlaceStoneMode::OnInstall() {
    ShowPromptId(kStrStonePickPoint);
}

// The mode stays installed whatever the result, so each further click can set another stone.
int CPlaceStoneMode::OnLeftUp(int /*flags*/, int x, int y) {
    if (!m_viewport)
        return 0;
    const SightLine sight = SightLineAt(*m_viewport, x, y);
    const std::optional<ModelHit> hit =
        NearestModelHit(ObjectList(), sight.origin, sight.direction);
    if (!hit) {
        Complain(LoadResourceString(kStrStoneNoSurface));
        return 0;
    }
    // The negated direction points from the surface back towards the viewer.
    const SettingResult result =
        SetStone(ObjectList(), GemLibrary(), m_setting, *hit, -sight.direction);
    // Only a stone really made earns a redraw and an undo snapshot.
    if (result.Made()) {
        RedrawAll();
        WriteSnapshot();
    }
    ShowSettingResult(result);
    return 0;
}

void CPaveMode::OnInstall() {
    ShowPromptId(kStrPavePickCurve);
}

int CPaveMode::OnLeftUp(int /*flags*/, int x, int y) {
    if (!m_viewport)
        return 0;
    CModelObject* picked = HasViews() ? PickObjectAt(x, y, kTypeCurve) : nullptr;
    const auto* curve = dynamic_cast<const CCurve*>(picked);
    // One test covers missing views, no curve under the pixel and an object that is not a CCurve.
    if (!curve) {
        Complain(LoadResourceString(kStrPaveNoCurve));
        return 0;
    }
    // The facing goes into a copy, so m_pave stays as given when an attempt fails and a curve is
    // clicked again from another view.
    PaveRequest pave = m_pave;
    pave.facing = -SightLineAt(*m_viewport, x, y).direction;
    const SettingResult result = SetPave(ObjectList(), GemLibrary(), m_setting, pave, *curve);
    ShowSettingResult(result);
    // Failure leaves the mode on for another curve; success goes on to replace it with the pick
    // mode.
    if (!result.Made()) {
        RedrawAll();  // takes the candidate colour off the curve
        return 0;
    }
    const std::string text = SettingResultText(result);
    InstallMode(std::make_unique<CPickMode>());
    RedrawAll();
    WriteSnapshot();
    ShowPrompt(text);  // the pick mode's own prompt must not hide how many were placed
    return 0;
}

}  // namespace orvane
