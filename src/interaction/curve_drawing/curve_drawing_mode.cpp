// The curve drawing modes: user points from the mouse, control points from the symmetry.
#include "interaction/curve_drawing/curve_drawing_mode.h"

#include <memory>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/feedback.h"
#include "interaction/mouse_routing.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "interaction/undo_ring.h"
#include "model/curve.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// DrawFeedback's kind for the edited object.
constexpr int kEditedFeedback = 0;

}  // namespace

CCurveDrawingMode::CCurveDrawingMode(CurveSymmetry kind, int copies, const Matrix4f& viewStep)
    : m_kind(kind), m_copies(copies), m_viewStep(viewStep) {
    // Until SetUpFrame runs, the frame holds just the kind and the copies given here.
    m_frame.kind = kind;
    m_frame.copies = copies;
}

// Rounds up, so an incomplete last group still gets a user point: 7 control points at 2 per user
// point give (7 + 2 - 1) / 2 = 4. A perUserPoint below 1 counts as 1, which also avoids a division
// by zero.
int CCurveDrawingMode::AdjustedUserPointCount(int n, int perUserPoint) {
    if (perUserPoint < 1)
        perUserPoint = 1;
    return (n + perUserPoint - 1) / perUserPoint;
}

bool CCurveDrawingMode::AdjustCurve(CCurve& curve) {
    SetUpFrame();
    const int count =
        AdjustedUserPointCount(curve.PointCount(), ControlPointsPerUserPoint(m_frame));
    if (count > kMaxUserPoints)
        return false;
    // The count never exceeds the number of control points, so the range stays inside the curve.
    // The curve itself is not changed until OnInstall regenerates it.
    m_user.Assign({curve.m_points.begin(), curve.m_points.begin() + count});
    m_curve = &curve;
    m_adjusting = true;
    return true;
}

// Takes the active view as it is now; the frame then stays fixed while points are added, even if
// another view becomes active.
void CCurveDrawingMode::SetUpFrame() {
    const Matrix4f view = HasViews() ? Views().Active().m_viewMatrix : Identity();
    m_frame = MakeSymmetryFrame(m_kind, view, m_copies, m_viewStep);
}

void CCurveDrawingMode::Regenerate() {
    if (m_curve)
        m_curve->SetPoints(ExpandSymmetry(m_frame, m_user.Points()));
}

template <typename Change>
void CCurveDrawingMode::Edit(Change change) {
    const bool shown = HasViews() && m_curve;
    if (shown) {
        // EraseFeedback takes no kind, so it is set in the program first. The erasing comes before
        // the change, while the curve still has the points it was drawn with.
        Program().m_feedbackKind = kEditedFeedback;
        EraseFeedback();
    }
    change();
    Regenerate();
    if (shown)
        DrawFeedback(kEditedFeedback);
}

// Call this before the change, since it stores the whole list of user points as it stands. A new
// edit also drops the steps that Redo could have taken.
void CCurveDrawingMode::Remember() {
    m_undo.push_back(m_user.Points());
    m_redo.clear();
}

void CCurveDrawingMode::OnInstall() {
    if (!m_curve) {
        auto curve = std::make_unique<CCurve>();
        // A cyclic curve is closed from the start; the other kinds begin open.
        curve->m_closed = m_kind == CurveSymmetry::Cycle ? 1 : 0;
        // The object list takes ownership; m_curve only points to the curve there.
        m_curve = static_cast<CCurve*>(AppendObject(std::move(curve)));
    }
    m_curve->m_state = kStateDissolved;
    Program().m_editedObject = m_curve;
    ShowPromptId(kStrMakeSimpleCurve + static_cast<int>(m_kind));
    // An adjusted curve already has user points, so its control points are rebuilt from them at
    // once, and the full redraw also takes in the original that was marked deleted.
    if (m_adjusting) {
        Regenerate();
        RedrawAll();
    }
}

void CCurveDrawingMode::OnRemove() {
    if (!m_curve)
        return;
    if (HasViews()) {
        Program().m_feedbackKind = kEditedFeedback;
        EraseFeedback();
    }
    Regenerate();
    CCurve* curve = m_curve;
    // Once this is null, DrawOverlay draws nothing, so the redraw below shows the curve as an
    // ordinary object.
    m_curve = nullptr;
    if (Program().m_editedObject == curve)
        Program().m_editedObject = nullptr;
    const bool kept = m_user.Count() > 0;
    curve->m_state = kept ? kStatePicked : kStateDissolved;
    if (kept)
        RedrawObject(*curve);
    // An adjusted curve replaced the original even when all its points went.
    if (kept || m_adjusting)
        WriteSnapshot();
}

void CCurveDrawingMode::DrawOverlay() {
    if (!m_curve || !HasViews())
        return;
    CDrawDevice& device = Views().Device();
    device.SetRasterMode(FeedbackRasterMode(false));
    m_curve->DrawWireframe(device, kEditedMode);
    // Back to plain copying, so that later drawing does not inherit the feedback raster mode.
    device.SetRasterMode(kRasterCopy);
}

int CCurveDrawingMode::OnLeftDown(int flags, int x, int y) {
    if (flags & kRightButtonFlag)
        DeleteSelected();
    else
        AddPoint(x, y);
    return 0;
}

int CCurveDrawingMode::OnRightDown(int flags, int x, int y) {
    if (flags & kLeftButtonFlag)
        DeleteSelected();
    else
        SelectAt(x, y);
    return 0;
}

int CCurveDrawingMode::OnLeftUp(int flags, int /*x*/, int /*y*/) {
    // With the right button still down and a point selected, the selection survives, so the drag
    // can go on with that button. OnRightUp does the same for the left one.
    if (!((flags & kRightButtonFlag) && m_user.Selected() >= 0))
        m_user.ClearSelection();
    return 0;
}

int CCurveDrawingMode::OnRightUp(int flags, int /*x*/, int /*y*/) {
    if (!((flags & kLeftButtonFlag) && m_user.Selected() >= 0))
        m_user.ClearSelection();
    return 0;
}

int CCurveDrawingMode::OnDrag(int /*flags*/, int x, int y) {
    MoveSelectedTo(x, y);
    return 0;
}

void CCurveDrawingMode::AddPoint(int x, int y) {
    if (!HasViews() || !m_curve)
        return;
    m_moveRemembered = false;
    if (m_user.Full()) {
        m_user.ClearSelection();
        return;
    }
    Views().PrepareViewport();
    const CViewport& viewport = Views().Active();
    // The first point fixes the frame. If all points are deleted or undone, the next one takes a
    // new frame from the view active then.
    if (m_user.Count() == 0)
        SetUpFrame();
    const std::vector<Vec3f>& points = m_user.Points();
    if (const int k = HitUserPoint(x, y); k >= 0) {
        Remember();
        Edit([&] { m_user.InsertCopy(k); });
        BeginPointInput(viewport, points[static_cast<std::size_t>(k)]);
        return;
    }
    Vec3f g = points.empty() ? Vec3f{} : points.front();
    // A leg is numbered by its end point, so 0 is never a leg. The leg from point 1 to point 2 has
    // index 2, and inserting at 2 puts the new point between them.
    if (const int k = HitLeg(x, y); k > 0) {
        g = points[static_cast<std::size_t>(k)];
        BeginPointInput(viewport, g);
        PointFromPixel(x, y, g);
        Remember();
        Edit([&] { m_user.InsertAt(k, g); });
        return;
    }
    // The pixel is converted twice, starting from the first point in g and from the last in d, and
    // AddAtEnd gets both candidates. With no points yet, both start from zero.
    Vec3f d = points.empty() ? Vec3f{} : points.back();
    BeginPointInput(viewport, g);
    PointFromPixel(x, y, g);
    PointFromPixel(x, y, d);
    Remember();
    Edit([&] { m_user.AddAtEnd(g, d); });
    ShowCoordinates(points[static_cast<std::size_t>(m_user.Selected())]);
}

void CCurveDrawingMode::DeleteSelected() {
    m_moveRemembered = false;
    if (m_user.Selected() < 0)
        return;
    Remember();
    Edit([&] { m_user.RemoveSelected(); });
}

void CCurveDrawingMode::SelectAt(int x, int y) {
    m_moveRemembered = false;
    if (!HasViews())
        return;
    Views().PrepareViewport();
    // A miss passes -1, and the check below then skips the point input.
    m_user.Select(HitUserPoint(x, y));
    if (m_user.Selected() >= 0)
        BeginPointInput(Views().Active(),
                        m_user.Points()[static_cast<std::size_t>(m_user.Selected())]);
}

void CCurveDrawingMode::MoveSelectedTo(int x, int y) {
    if (m_user.Selected() < 0 || !HasViews())
        return;
    Views().PrepareViewport();
    Vec3f p = m_user.Points()[static_cast<std::size_t>(m_user.Selected())];
    const Vec3f before = p;
    PointFromPixel(x, y, p);
    if (p == before)
        return;
    // One drag makes one history entry, however many moves it has, holding the points before the
    // first real move. Each press resets the flag, so a press that adds a point and then drags it
    // leaves two entries.
    if (!m_moveRemembered) {
        Remember();
        m_moveRemembered = true;
    }
    Edit([&] { m_user.MoveSelected(p); });
}

// The snapshot ring would replace the list under the curve being drawn, so these step through
// the mode's own edits.
void CCurveDrawingMode::Undo() {
    if (m_undo.empty()) {
        Complain(kNoMoreUndo);
        return;
    }
    m_redo.push_back(m_user.Points());
    // Moved out first, because pop_back destroys the stored list.
    std::vector<Vec3f> points = std::move(m_undo.back());
    m_undo.pop_back();
    m_moveRemembered = false;
    Edit([&] { m_user.Assign(std::move(points)); });
}

void CCurveDrawingMode::Redo() {
    if (m_redo.empty()) {
        Complain(kNoMoreRedo);
        return;
    }
    // Pushed directly rather than through Remember, which would clear the redo steps still to
    // come.
    m_undo.push_back(m_user.Points());
    std::vector<Vec3f> points = std::move(m_redo.back());
    m_redo.pop_back();
    m_moveRemembered = false;
    Edit([&] { m_user.Assign(std::move(points)); });
}

}  // namespace orvane
