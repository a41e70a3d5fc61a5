// The XForm drags and their status lines.
#include "interaction/deform/xform_tool.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "display/draw_device.h"
#include "display/viewport.h"
#include "display/viewport_set.h"
#include "interaction/deform/drag_band.h"
#include "interaction/feedback.h"
#include "interaction/mouse_routing.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Turns a mouse drag into a move, scaling or rotation of the model and reports it in the prompt
// line. A press folds the previous drag's m_current into m_total and fixes the start point; each
// accepted drag event recomputes m_current from that start and hands it to the objects through
// Apply; the release writes an undo snapshot if something was dragged. m_state tells which button
// rules the drag, and so which axes it affects. A Shift-press from idle goes to m_picker instead,
// which gets the drag events until that button is released.
constexpr int kOriginNameIds[3] = {kStrWorldOrigin, kStrObjectAxis,
                                   kStrObjectOrigin};  // by originMode
constexpr float kMinimumChange = 0.0001f;

int OperationNameId(XformOp op) {
    switch (op) {
        case XformOp::Move:
            return kStrMoving;
        case XformOp::Size:
            return kStrSizing;
        case XformOp::Roll:
            return kStrRolling;
        case XformOp::Flip:
            return kStrFlipping;
    }
    return kStrMoving;
}

// Multiplies the rotations in X, Y, Z order and skips axes at zero, so zero degrees throughout
// gives the exact identity. Rotations about different axes do not commute: a Flip of 30 about X
// and 45 about Y depends on this order.
Matrix4f TurnAbout(Vec3f degrees) {
    Matrix4f m = Identity();
    for (int axis = 0; axis < 3; ++axis)
        if (degrees[axis] != 0.0f)
            m = Multiply(m, RotationAboutAxis(axis, kXformRadiansPerDegree * degrees[axis]));
    return m;
}

}  // namespace

// A factor of 1 is neutral for Size as 0 is for sums and angles, so the first Press can fold
// m_current into m_total without changing it.
void CXformTool::OnInstall() {
    m_state = 0;
    m_current = m_op == XformOp::Size ? Vec3f{1, 1, 1} : Vec3f{};
    m_total = m_current;
    ShowStatus();
}

void CXformTool::OnRemove() {
    ForEachObject(
        [](CModelObject& object) {
            if (object.m_state >= kStateTransientOffset &&
                object.m_state <= kStateTransientOffset + 1)
                object.m_state -= kStateTransientOffset;
        },
        -1, 0);
}

void CXformTool::Undo() {
    StepUndoRing(false);
}

void CXformTool::Redo() {
    StepUndoRing(true);
}

Vec3f CXformTool::WorldAt(int x, int y) const {
    Vec3f p;
    if (!HasViews() || !m_viewport)
        return p;
    CViewportSet& views = Views();
    views.PrepareViewport(*m_viewport);
    ViewportToWorld(views.Device(), m_planeAxis, x, y, p);
    return p;
}

// Shift counts only from idle, so it cannot interrupt a running drag. m_picker is a member and not
// the current mode, so the pressed viewport has to be handed to it here.
int CXformTool::OnLeftDown(int flags, int x, int y) {
    if (m_state == 0 && (flags & kShiftKeyFlag)) {
        m_state = 101;
        m_picker.m_viewport = m_viewport;
        return m_picker.OnLeftDown(flags, x, y);
    }
    return Press(1, x, y);
}

int CXformTool::OnRightDown(int flags, int x, int y) {
    if (m_state == 0 && (flags & kShiftKeyFlag)) {
        m_state = 102;
        m_picker.m_viewport = m_viewport;
        return m_picker.OnRightDown(flags, x, y);
    }
    return Press(2, x, y);
}

int CXformTool::Press(int state, int x, int y) {
    if (!HasViews())
        return 0;
    if (m_state != 0) {
        // The second button of a Size drag scales the two axes of the drawing plane.
        if (m_op == XformOp::Size && m_state != 3) {
            m_state = 3;
            // Reapplies the factors found so far, now through SizeAxesBy because m_state is no
            // longer 1. The axes are chosen anew at the next accepted drag event.
            if (m_dragged)
                Apply();
            RedrawAll();
            ShowStatus();
        }
        return 0;
    }
    if (!m_viewport)
        m_viewport = &Views().Active();
    m_state = state;
    m_dragged = false;
    CommitAll();
    // The order matters: WorldAt reads m_planeAxis, and m_drag begins at the point WorldAt
    // returns.
    m_planeAxis = PlaneAxis(*m_viewport);
    m_start = WorldAt(x, y);
    m_drag.Begin(m_start, m_viewport->m_gridStep);
    m_vector = Vec3f{};
    switch (m_op) {
        case XformOp::Move:
            m_total += m_current;
            m_current = Vec3f{};
            break;
        case XformOp::Size:
            // After a drag by 2 the next press makes the total 2 and the current factor 1;
            // dragging to 1.5 then shows 3 <-- 1.5.
            for (int k = 0; k < 3; ++k)
                m_total[k] *= m_current[k];
            m_current = Vec3f{1, 1, 1};
            break;
        case XformOp::Flip:
        case XformOp::Roll:
            // Angles add up only while the plane axis stays the same. Rolls of 30 and 15 degrees
            // in one plane show 45 <-- 15; a press in a view with another plane axis restarts the
            // total from zero.
            if (m_planeAxis == m_lastAxis)
                m_total += m_current;
            else
                m_total = Vec3f{};
            m_current = Vec3f{};
            m_lastAxis = m_planeAxis;
            break;
    }
    ShowCoordinates(m_start);
    return 0;
}

int CXformTool::OnDrag(int flags, int x, int y) {
    if (m_state > 100)
        return m_picker.OnDrag(flags, x, y);
    if (m_state == 0 || !m_viewport || (flags & (kLeftButtonFlag | kRightButtonFlag)) == 0)
        return 0;
    const Vec3f point = WorldAt(x, y);
    // The right button frees Move and Flip from the axis lock: they take the whole displacement in
    // the drawing plane, with the component along m_planeAxis cleared.
    const bool free = m_state == 2 && (m_op == XformOp::Move || m_op == XformOp::Flip);
    Vec3f vector = m_drag.Locked(point);
    if (free) {
        vector = point - m_start;
        vector[m_planeAxis] = 0.0f;
    }
    // The comparison is with the last accepted vector, not the last event, so small steps
    // accumulate: in a free Move a step of 0.00006 is ignored, and a second one, 0.00012 in all,
    // is applied. A locked drag also waits while m_drag.axis is negative.
    bool changed = false;
    for (int k = 0; k < 3; ++k)
        changed = changed || std::fabs(vector[k] - m_vector[k]) >= kMinimumChange;
    if (!changed || (!free && m_drag.axis < 0))
        return 0;
    m_vector = vector;
    const int lock = m_drag.axis;
    const float grid = m_viewport->m_gridStep;
    switch (m_op) {
        case XformOp::Move:
            m_current = vector;
            break;
        case XformOp::Size: {
            if (std::fabs(m_start[lock]) < kSizeMinimumStart)
                return 0;  // too close to the origin to scale from
            const float f = static_cast<float>(SizeFactor(m_start[lock], vector[lock]));
            m_current = Vec3f{1, 1, 1};
            // With plane axis 2, lock 0 and f 1.5, state 1 gives (1.5, 1.5, 1.5), state 2 gives
            // (1.5, 1, 1) and state 3 gives (1.5, 1.5, 1).
            for (int k = 0; k < 3; ++k) {
                const bool scaled = m_state == 1 || (m_state == 2 && k == lock) ||
                                    (m_state == 3 && k != m_planeAxis);
                if (scaled)
                    m_current[k] = f;
            }
            break;
        }
        case XformOp::Roll:
            m_current = Vec3f{};
            m_current[m_planeAxis] =
                static_cast<float>(RollDegrees(lock, m_planeAxis, m_start, vector[lock], grid));
            break;
        case XformOp::Flip: {
            const float towards = m_viewport->m_viewMatrix(m_planeAxis, 2);
            m_current = Vec3f{};
            for (int along = 0; along < 3; ++along) {
                if (along == m_planeAxis || vector[along] == 0.0f)
                    continue;
                if (m_state == 1 && along != lock)
                    continue;
                // The three axis numbers sum to 3, so this is the remaining one: with plane axis
                // 2, dragging along X (0) flips about Y (1). A right-button drag can fill two
                // axes.
                const int about = 3 - m_planeAxis - along;
                m_current[about] = static_cast<float>(
                    FlipDegrees(about, along, m_planeAxis, towards, vector[along], grid));
            }
            break;
        }
    }
    m_dragged = true;
    Apply();
    RedrawAll();
    ShowStatus();
    return 0;
}

int CXformTool::OnLeftUp(int flags, int x, int y) {
    if (m_state == 101) {
        m_state = 0;
        return m_picker.OnLeftUp(flags, x, y);
    }
    return m_state > 100 ? 0 : Release();
}

int CXformTool::OnRightUp(int flags, int x, int y) {
    if (m_state == 102) {
        m_state = 0;
        return m_picker.OnRightUp(flags, x, y);
    }
    return m_state > 100 ? 0 : Release();
}

// Either button's release ends the drag, so after a two-button Size the second release finds state
// 0 and does nothing. The state is cleared before the redraw because DrawOverlay draws nothing at
// 0. m_current stays for the next Press to fold into the total.
int CXformTool::Release() {
    if (m_state == 0)
        return 0;
    m_state = 0;
    m_vector = Vec3f{};
    RedrawAll();
    if (m_dragged)
        WriteSnapshot();
    m_dragged = false;
    return 0;
}

// Passes the whole change since the press, not the step since the last event, so repeated calls in
// one drag must start from the objects' base and not compound.
void CXformTool::Apply() const {
    const Matrix4f turn = TurnAbout(m_current);
    const Vec3f current = m_current;
    const int mode = m_originMode;
    const XformOp op = m_op;
    const bool uniform = m_state == 1;
    ForEachObject(
        [&](CModelObject& object) {
            if (object.m_state != kStateShown && object.m_state != kStatePicked)
                return;
            const bool whole = object.m_state == kStatePicked;
            switch (op) {
                case XformOp::Move:
                    object.MoveBy(current, mode, whole);
                    break;
                case XformOp::Size:
                    // State 1 sets all three factors alike, so x stands for them all.
                    if (uniform)
                        object.SizeBy(current.x, mode, whole);
                    else
                        object.SizeAxesBy(current, mode, whole);
                    break;
                case XformOp::Flip:
                case XformOp::Roll:
                    object.ApplyMatrix(turn, mode, whole);
                    break;
            }
        },
        -1, 0);
}

void CXformTool::ShowStatus() const {
    const char* origin = LoadResourceString(kOriginNameIds[m_originMode]);
    const char* name = LoadResourceString(OperationNameId(m_op));
    char text[512];
    switch (m_op) {
        case XformOp::Move: {
            const Vec3f sum = m_total + m_current;
            std::snprintf(
                text, sizeof text,
                "<%s> %s...   X %.6g   Y %.6g   Z %.6g    <--    X %.6g   Y %.6g   Z %.6g", origin,
                name, sum.x, sum.y, sum.z, m_current.x, m_current.y, m_current.z);
            break;
        }
        case XformOp::Size: {
            Vec3f product;
            for (int k = 0; k < 3; ++k)
                product[k] = m_total[k] * m_current[k];
            std::snprintf(
                text, sizeof text,
                "<%s> %s...   X %.4g   Y %.4g   Z %.4g    <--    X %.4g   Y %.4g   Z %.4g", origin,
                name, product.x, product.y, product.z, m_current.x, m_current.y, m_current.z);
            break;
        }
        case XformOp::Roll:
        case XformOp::Flip: {
            // The two axes of the drawing plane: plane axis 2 gives 0 and 1, X and Y. A Flip about
            // both shows just the totals.
            const int a = (m_planeAxis + 1) % 3;
            const int b = (m_planeAxis + 2) % 3;
            const bool two = m_op == XformOp::Flip && m_current[a] != 0.0f && m_current[b] != 0.0f;
            if (two) {
                std::snprintf(text, sizeof text, "<%s> %s...   %c %.3g  %c %.3g", origin, name,
                              'X' + a, m_total[a] + m_current[a], 'X' + b,
                              m_total[b] + m_current[b]);
                break;
            }
            // Roll turns about the plane axis itself. Flip names the axis that turned, or b when
            // both are zero, so right after installation it shows Y at 0.
            int axis = m_planeAxis;
            if (m_op == XformOp::Flip)
                axis = m_current[a] != 0.0f ? a : b;
            std::snprintf(text, sizeof text, "<%s> %s...   %c   %.3g    <--    %.3g", origin, name,
                          'X' + axis, m_total[axis] + m_current[axis], m_current[axis]);
            break;
        }
    }
    ShowPrompt(text);
}

void CXformTool::DrawOverlay() {
    if (m_state == 0 || !m_viewport || !HasViews())
        return;
    DrawDragBand(Views().Device(), m_start, m_vector, m_viewport->m_gridStep, m_planeAxis);
}

}  // namespace orvane
