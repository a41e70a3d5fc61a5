// Adjust: the picked curve is replaced by a copy that a drawing mode edits.
#include "interaction/curve_drawing/curve_adjust_mode.h"

#include <memory>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/curve_drawing/curve_drawing_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/picking.h"
#include "interaction/program.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// A release over a curve first checks that its user points fit, and only then changes the object
// list: the original is marked deleted and a copy goes to a new drawing mode, which replaces this
// one. A refused curve is therefore left as it was.
constexpr int kAdjustAperture = 8;

}  // namespace

CCurveAdjustMode::CCurveAdjustMode(CurveSymmetry kind, int copies, const Matrix4f& viewStep)
    : m_kind(kind), m_copies(copies), m_viewStep(viewStep) {}

void CCurveAdjustMode::OnInstall() {
    ShowPromptId(kStrEditSimpleCurve + static_cast<int>(m_kind));
}

int CCurveAdjustMode::OnLeftUp(int /*flags*/, int x, int y) {
    if (!HasViews())
        return 0;
    CDrawDevice::PickAperture() = kAdjustAperture;
    CModelObject* hit = PickObjectAt(x, y, kTypeCurve);
    auto* curve = dynamic_cast<CCurve*>(hit);
    if (!curve)
        return 0;
    auto mode = std::make_unique<CCurveDrawingMode>(m_kind, m_copies, m_viewStep);
    // Only a count is wanted here, so Identity() serves as the view; AdjustCurve builds the real
    // frame from the active view.
    const int perUserPoint =
        ControlPointsPerUserPoint(MakeSymmetryFrame(m_kind, Identity(), m_copies, m_viewStep));
    if (CCurveDrawingMode::AdjustedUserPointCount(curve->PointCount(), perUserPoint) >
        kMaxUserPoints) {
        RedrawObject(*curve);  // back from the candidate colour
        Complain(LoadResourceString(kStrTooManyUserPoints));
        return 0;
    }
    PushDeleteLevels();
    // Copied while the original is not yet marked deleted.
    auto* copy = static_cast<CCurve*>(CopyObject(*curve));
    curve->m_state = kStateDeleted;
    // Must precede the swap: a drawing mode installed without a curve appends a new, empty one.
    mode->AdjustCurve(*copy);
    SwapMode(std::move(mode), 1);
    return 0;
}

void CCurveAdjustMode::Undo() {
    StepUndoRing(false);
}

void CCurveAdjustMode::Redo() {
    StepUndoRing(true);
}

}  // namespace orvane
