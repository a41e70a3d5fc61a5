// The deformation tools' drags, undo and redo.
#include "interaction/deform/deform_tool.h"

#include <cmath>

#include "display/draw_device.h"
#include "display/viewport.h"
#include "display/viewport_set.h"
#include "geometry/tolerances.h"
#include "interaction/deform/drag_band.h"
#include "interaction/mouse_routing.h"
#include "interaction/picking.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "model/placed_object.h"
#include "model/point_set_object.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/toolkit.h"

namespace orvane {
namespace {

// Undo moves axisA this far below zero: the next drag starts a new deformation.
constexpr int kUndoneAxisOffset = 10;

// Light and TLine objects are left out, as is any object that is neither shown nor picked.
bool Deformable(const CModelObject& object) {
    const ObjectType type = object.TypeTag();
    return (object.m_state == kStateShown || object.m_state == kStatePicked) &&
           type != kTypeTLine && type != kTypeLight;
}

}  // namespace

// A negative axisA means that no deformation is in force, so the first drag has to choose the
// axes.
void CDeformTool::OnInstall() {
    m_state = 0;
    m_axes.axisA = -1;
    m_amount = m_baseAmount = m_undoneAmount = 0.0;
    ShowStatus();
}

void CDeformTool::OnRemove() {
    if (m_bandShown)
        DrawBandXor(true);
    m_state = 0;
    // An amount of zero means nothing was deformed or it was undone, so no undo step is recorded.
    if (m_amount != 0.0)
        WriteSnapshot();
}

// Without a view the given point comes back unchanged, which a drag then sees as no displacement
// from the origin.
Vec3f CDeformTool::WorldAt(int x, int y, Vec3f through) const {
    if (!HasViews() || !m_viewport)
        return through;
    CViewportSet& views = Views();
    views.PrepareViewport(*m_viewport);
    ViewportToWorld(views.Device(), m_pressAxis, x, y, through);
    return through;
}

int CDeformTool::OnLeftDown(int /*flags*/, int x, int y) {
    if (!HasViews())
        return 0;
    if (!m_viewport)
        m_viewport = &Views().Active();
    // The old band must go before m_origin changes, because erasing redraws the same geometry.
    if (m_bandShown)
        DrawBandXor(true);
    m_state = 1;
    m_pressAxis = PlaneAxis(*m_viewport);
    if (m_axes.axisA < 0) {
        // A new deformation: the press fixes the axes and signs on the first long enough drag.
        m_axes.axisN = m_pressAxis;
        m_origin = WorldAt(x, y, Vec3f{});
        m_drag.Begin(m_origin, m_viewport->m_gridStep);
    } else {
        // A further drag of the same deformation keeps its axes and takes only a new origin, on
        // the plane where the press axis coordinate is 0.
        Vec3f through = m_origin;
        through[m_pressAxis] = 0.0f;
        m_origin = WorldAt(x, y, through);
    }
    m_displacement = Vec3f{};
    // Drags add up: after a drag that ended at 30, one worth 15 gives 45.
    m_baseAmount = m_amount;
    DrawBandXor(false);
    ShowCoordinates(m_origin);
    return 0;
}

int CDeformTool::OnDrag(int flags, int x, int y) {
    if (m_state != 1 || (flags & kLeftButtonFlag) == 0 || !HasViews() || !m_viewport)
        return 0;
    Vec3f displacement;
    if (m_axes.axisA < 0) {
        displacement = m_drag.Locked(WorldAt(x, y, m_origin));
    } else {
        // Only movement along axisA counts once the axes are fixed, so the other two components
        // are cleared.
        displacement = WorldAt(x, y, m_origin) - m_origin;
        displacement[m_axes.axisN] = 0.0f;
        displacement[m_axes.axisB] = 0.0f;
    }
    // A move below the coincidence tolerance in all three components skips the costly deformation
    // and redraw.
    bool changed = false;
    for (int k = 0; k < 3; ++k)
        changed = changed || std::fabs(displacement[k] - m_displacement[k]) >= kCoincident;
    if (!changed)
        return 0;
    // Erased with the old displacement, before the new one is stored; otherwise the inverted
    // pixels would not cancel.
    DrawBandXor(true);
    m_displacement = displacement;
    if (m_axes.axisA < 0) {
        const int lock = m_drag.axis;
        // Until the drag has locked to an axis and moved along it, only the band is shown and
        // axisA stays negative.
        if (lock < 0 || m_displacement[lock] == 0.0f) {
            DrawBandXor(false);
            return 0;
        }
        // The two axes of the press plane, in cyclic order. With axisN = 2, a1 is 0 and a2 is 1: a
        // drag locked to 0 gives {0, 1, 2, 1} and one locked to 1 gives {1, 0, 2, -1}.
        const int a1 = (m_axes.axisN + 1) % 3;
        const int a2 = (m_axes.axisN + 2) % 3;
        if (lock == a1)
            m_axes = {a1, a2, m_axes.axisN, 1};
        else
            m_axes = {lock, a1, m_axes.axisN, -1};
        // A new deformation drops the undone one, so Undo can no longer bring that back. The
        // commit comes before DeformModel, which maps from the base points.
        m_undoneAmount = 0.0;
        CommitAll();
    }
    // The amount is worked out anew from the whole drag plus the amount at the press, so mouse
    // steps build up no error.
    m_amount = AmountFromDrag(m_displacement[m_axes.axisA], m_viewport->m_zoom,
                              m_origin[m_axes.axisA], m_origin[m_axes.axisB]) +
               m_baseAmount;
    DeformModel();
    m_bandShown = true;  // the redraw draws it as the overlay
    RedrawAll();
    ShowStatus();
    return 0;
}

// The band flag is cleared without an erasing pass because RedrawAll repaints the views. Nothing
// is deformed if the drag never fixed its axes.
int CDeformTool::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    if (m_state != 1)
        return 0;
    m_state = 0;
    m_displacement = Vec3f{};
    m_bandShown = false;
    if (m_axes.axisA >= 0)
        DeformModel();
    RedrawAll();
    return 0;
}

int CDeformTool::OnRightDown(int /*flags*/, int /*x*/, int /*y*/) {
    // A right press during a left drag is ignored, so the drag goes on; its release finds a state
    // other than 2 and changes nothing.
    if (m_state == 0)
        m_state = 2;
    return 0;
}

int CDeformTool::OnRightUp(int /*flags*/, int /*x*/, int /*y*/) {
    if (m_state == 2)
        m_state = 0;
    return 0;
}

// A nonzero m_amount means the deformation is in force and gets taken away; otherwise a nonzero
// m_undoneAmount is brought back. One of the two is zero after either branch, so repeated calls
// alternate.
void CDeformTool::Undo() {
    if (m_state == 1)
        return;  // not in the middle of a drag
    if (m_amount != 0.0) {
        m_undoneAmount = m_amount;
        m_undoneAxes = m_axes;
        m_undoneOrigin = m_origin;
        m_amount = 0.0;
        // Axes 0, 1 and 2 become -10, -9 and -8, all negative, so the next press starts afresh.
        // Redo needs no reverse step since it restores the saved axes.
        m_axes.axisA -= kUndoneAxisOffset;
        SwapAll();
        RedrawAll();
        ShowPromptId(kStrDeformUndone);
    } else if (m_undoneAmount != 0.0) {
        m_amount = m_undoneAmount;
        m_undoneAmount = 0.0;
        // A press since the Undo may have chosen a new plane; the deformation keeps its own.
        m_axes = m_undoneAxes;
        m_origin = m_undoneOrigin;
        SwapAll();
        RedrawAll();
        ShowPromptId(kStrDeformRedone);
    }
}

void CDeformTool::Redo() {
    Undo();
}

void CDeformTool::DeformModel() const {
    for (CModelObject* object = ObjectList().First(); object; object = object->m_next)
        if (Deformable(*object))
            DeformObject(*object);
}

// Every result is mapped from the base data and not from the current data, so calling this on each
// mouse move does not compound the deformation. At amount zero the base is copied back unmapped.
void CDeformTool::DeformObject(CModelObject& object) const {
    const bool whole = object.m_state == kStatePicked;
    const bool deformed = m_amount != 0.0;
    ForEachPointSet(object, [&](CPointSetObject& set) {
        const std::vector<std::int32_t>& flags = set.Flags();
        for (std::size_t i = 0; i < set.m_points.size(); ++i) {
            // The flag list may be shorter than the point list; points beyond its end count as not
            // picked.
            if (!whole && (i >= flags.size() || flags[i] != 1))
                continue;
            set.m_points[i] = deformed ? MapPoint(set.m_basePoints[i]) : set.m_basePoints[i];
        }
    });
    if (!whole)
        return;  // its frames were not committed with the edit: they stay as they are
    const auto map = [&](MatrixPair& pair) {
        pair.current = deformed ? MapFrame(pair.base) : pair.base;
    };
    map(object.m_objectFrame);
    map(object.m_mappingFrame);
    // Placed objects carry a third frame, which must follow the other two.
    if (auto* placed = dynamic_cast<CPlacedObject*>(&object))
        map(placed->m_placement);
}

void CDeformTool::ShowStatus() const {
    ShowPrompt(DeformStatusText(m_kind, m_amount));
}

Vec3f CDeformTool::MapPoint(Vec3f src) const {
    return DeformPoint(m_kind, m_axes, m_amount, src);
}

Matrix4f CDeformTool::MapFrame(const Matrix4f& src) const {
    return DeformFrame(m_kind, m_axes, m_amount, src);
}

double CDeformTool::AmountFromDrag(double d, double zoom, double originA, double originB) const {
    // The view matrix entry for axisN in the depth column is passed on with the drag; 1.0 stands
    // in when there is no viewport.
    const double viewDepthN = m_viewport ? m_viewport->m_viewMatrix(m_axes.axisN, 2) : 1.0;
    return orvane::AmountFromDrag(m_kind, m_axes, d, zoom, originA, originB, viewDepthN);
}

void CDeformTool::DrawOverlay() {
    if (!m_bandShown || !HasViews() || !m_viewport)
        return;
    DrawDragBand(Views().Device(), m_origin, m_displacement, m_viewport->m_gridStep, m_pressAxis);
}

void CDeformTool::DrawBandXor(bool erase) {
    // Drawing a band already shown would invert it away, and erasing a hidden one would make it
    // appear, so both calls are dropped.
    if (!HasViews() || !m_viewport || erase != m_bandShown)
        return;
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    views.ForEachShown([&](CViewport& viewport) {
        views.PrepareViewport(viewport);
        // The grid step is that of the pressed viewport in every view, not each view's own.
        DrawDragBand(device, m_origin, m_displacement, m_viewport->m_gridStep, m_pressAxis, erase);
    });
    views.PrepareViewport();
    views.Present();
    m_bandShown = !erase;
}

}  // namespace orvane
