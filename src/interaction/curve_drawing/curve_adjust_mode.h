// CCurveAdjustMode: Curve > Adjust, picking the curve that a drawing mode then reopens.
#pragma once

#include "geometry/matrix4f.h"
#include "interaction/interaction_mode.h"
#include "modelling/curve_shapes.h"

namespace orvane {

// Shows the Adjust prompt of its kind. A left release over a curve (pick aperture 8) puts a
// copy in its place (the curve itself is deleted at level -1, so Undelete brings it back) and
// swaps in the drawing mode of that kind on the copy. A release over no curve does nothing;
// a curve needing more than kMaxUserPoints user points is refused with a beep.
class CCurveAdjustMode : public CInteractionMode {
public:
    explicit CCurveAdjustMode(CurveSymmetry kind, int copies = 1,
                              const Matrix4f& viewStep = Identity());

    int OnLeftUp(int flags, int x, int y) override;
    void OnInstall() override;
    void Undo() override;
    void Redo() override;

private:
    CurveSymmetry m_kind;
    int m_copies;
    Matrix4f m_viewStep;
};

}  // namespace orvane
