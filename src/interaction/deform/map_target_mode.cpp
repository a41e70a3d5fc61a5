// Picking the target of a mapping, and the ProjMap direction tool.
#include "interaction/deform/map_target_mode.h"

#include <utility>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/commands/mapping_dialogs.h"
#include "interaction/feedback.h"
#include "interaction/mode_manager.h"
#include "interaction/picking.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/uv_mapping.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/shell_services.h"

namespace orvane {

// Runs two short mouse interactions that end by leaving their own mode. The first remembers a
// curve or surface on press and maps the model onto it on release. The second tracks a dragged
// line, turns its end points into world positions on release, and stores their difference in the
// kept Project Mapping settings before it posts the command that reads them.
void CMapTargetMode::OnInstall() {
    ShowPromptId(m_kind == MappingKind::UvMap ? kStrPickUvMapTarget : kStrPickProjMapTarget);
}

int CMapTargetMode::OnLeftDown(int /*flags*/, int x, int y) {
    CModelObject* hit = HasViews() ? PickObjectAt(x, y, 0) : nullptr;
    const bool target =
        hit != nullptr && (hit->TypeTag() == kTypeCurve || hit->TypeTag() == kTypeSurface);
    // A press on anything else clears the target, so the release that follows does nothing.
    m_target = target ? hit : nullptr;
    return 0;
}

int CMapTargetMode::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    // The target is taken and cleared in one step, so a second release without a press cannot map
    // again. The release position plays no part.
    CModelObject* target = std::exchange(m_target, nullptr);
    if (target == nullptr || m_viewport == nullptr)
        return 0;
    {
        // The inner block ends the busy state before the snapshot and the redraw.
        const CBusyScope busy;
        const ProjMapSettings& settings =
            Program().KeptDialogSettings<CProjMapRequest>().m_settings;
        MapOntoTarget(ObjectList(), *target, m_viewport->m_viewMatrix, m_kind, settings);
    }
    WriteSnapshot();
    SwapMode(nullptr, 1);
    RedrawAll();
    return 0;
}

int CProjDirectionTool::OnLeftDown(int /*flags*/, int x, int y) {
    m_held = true;
    // Both ends start at the press, and no line is drawn until the first drag.
    m_x0 = m_x1 = x;
    m_y0 = m_y1 = y;
    return 0;
}

int CProjDirectionTool::OnDrag(int flags, int x, int y) {
    if (!m_held || (flags & 1) == 0)
        return 0;
    // The old line is erased with its old end point before that changes; on the first drag m_shown
    // is false and this does nothing.
    DrawLine(true);
    m_x1 = x;
    m_y1 = y;
    DrawLine(false);
    return 0;
}

int CProjDirectionTool::OnLeftUp(int /*flags*/, int x, int y) {
    if (!m_held)
        return 0;
    DrawLine(true);
    m_held = false;
    m_x1 = x;
    m_y1 = y;
    if (m_viewport != nullptr && HasViews()) {
        const Matrix4f& view = m_viewport->m_viewMatrix;
        const ViewAxes axes = ViewAxesOf(view);
        CViewportSet& views = Views();
        views.PrepareViewport(*m_viewport);
        Vec3f from;
        Vec3f to;
        // Both pixels are converted on a plane across the view's depth axis, so their difference
        // lies in the view plane.
        ViewportToWorld(views.Device(), axes.d, m_x0, m_y0, from);
        ViewportToWorld(views.Device(), axes.d, m_x1, m_y1, to);
        views.PrepareViewport();
        ProjMapSettings& settings = Program().KeptDialogSettings<CProjMapRequest>().m_settings;
        settings.direction = ProjDirection::Arbitrary;
        // The components are in view axes, not world x, y and z: a line going 3 along the
        // horizontal axis and -1 along the vertical gives {3, -1, 0}.
        settings.arbitrary = {to[axes.h] - from[axes.h], to[axes.v] - from[axes.v], 0.0f};
    }
    SwapMode(nullptr, 0);
    // Posted last, so the new direction is already stored when the command runs.
    Toolkit().PostCommand(kCmdDeformProjMap);
    return 0;
}

void CProjDirectionTool::DrawLine(bool erase) {
    // Drawing inverts pixels, so a call that would repeat the present state is dropped.
    if (!HasViews() || m_viewport == nullptr || erase != m_shown)
        return;
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    views.PrepareViewport(*m_viewport);
    device.SetRasterMode(FeedbackRasterMode(erase));
    device.MoveTo(static_cast<float>(m_x0), static_cast<float>(m_y0));
    device.LineTo(static_cast<float>(m_x1), static_cast<float>(m_y1));
    device.SetRasterMode(kRasterCopy);
    views.PrepareViewport();
    views.Present();
    m_shown = !erase;
}

}  // namespace orvane
