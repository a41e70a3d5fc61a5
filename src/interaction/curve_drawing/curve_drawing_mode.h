// CCurveDrawingMode: placing, moving and deleting the user points of a curve with the mouse,
// a symmetry supplying the rest of its control points (Simple, the mirrors, Cycle, Extend and
// Revolve of the Curve menu, and their Adjust forms).
#pragma once

#include <vector>

#include "geometry/matrix4f.h"
#include "interaction/curve_drawing/user_points.h"
#include "interaction/interaction_mode.h"
#include "modelling/curve_shapes.h"

namespace orvane {

class CCurve;

// The prompt of each drawing mode ("Making a simple curve..." ...), in CurveSymmetry order.
// The prompt of each Adjust pick ("Pick a curve to edit..." ...), in CurveSymmetry order.
// Refusal of an Adjust whose curve needs more user points than a mode holds.

// Left press: add a point (a copy of a point hit, on a leg hit, or before the first or after
// the last); right press: select the point hit with its coincident run; drag: move the run;
// both buttons: delete the selected point. The curve stays in the list with state -99 while it
// is drawn and is kept picked when the mode ends with points, otherwise dropped. Undo and Redo
// step through the point edits of this mode.
class CCurveDrawingMode : public CInteractionMode {
public:
    // viewStep (S in view axes) and copies are those of the Extend and Revolve dialogs.
    explicit CCurveDrawingMode(CurveSymmetry kind, int copies = 1,
                               const Matrix4f& viewStep = Identity());

    // Edits curve (already in the object list) instead of a new one: its first
    // ceil(n / ControlPointsPerUserPoint) control points become the user points, the frame is
    // taken from the active view and the control points are regenerated when the mode is
    // installed. False (nothing changed) when that needs more than kMaxUserPoints points.
    bool AdjustCurve(CCurve& curve);
    // How many user points Adjust takes from a curve of n control points.
    static int AdjustedUserPointCount(int n, int perUserPoint);

    int OnLeftDown(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;
    int OnRightDown(int flags, int x, int y) override;
    int OnRightUp(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    void OnInstall() override;
    void OnRemove() override;
    void Undo() override;
    void Redo() override;
    void DrawOverlay() override;

    CCurve* Curve() const { return m_curve; }
    const CUserPoints& UserPoints() const { return m_user; }

private:
    void SetUpFrame();
    void Regenerate();
    // Takes the curve off the screen, applies change, regenerates and shows it again.
    template <typename Change>
    void Edit(Change change);
    void Remember();
    void AddPoint(int x, int y);
    void DeleteSelected();
    void SelectAt(int x, int y);
    void MoveSelectedTo(int x, int y);
    // The user point, or the user polygon's leg (by the index of its end point), under the
    // pick square around (x, y) in the active viewport; -1 when none.
    int HitUserPoint(int x, int y);
    int HitLeg(int x, int y);

    CurveSymmetry m_kind;
    int m_copies;
    Matrix4f m_viewStep;
    SymmetryFrame m_frame;
    CCurve* m_curve = nullptr;
    bool m_adjusting = false;
    CUserPoints m_user;
    bool m_moveRemembered = false;  // the drag of the current selection is in the history
    std::vector<std::vector<Vec3f>> m_undo;
    std::vector<std::vector<Vec3f>> m_redo;
};

}  // namespace orvane
