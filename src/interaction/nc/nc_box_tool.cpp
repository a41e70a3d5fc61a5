// The machining-box tool: the box drawn, its faces grabbed and dragged, and the box written
// back into the NC settings.
#include "interaction/nc/nc_box_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "display/draw_device.h"
#include "display/viewport.h"
#include "display/viewport_set.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/pick_mode.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "manufacturing/nc_settings.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/shell_services.h"

namespace orvane {

namespace {

// A scale this small would blow the box up past any view: it counts as 1.
constexpr float kSmallestScale = 1e-8f;

char AxisLetter(int axis) {
    return "XYZ"[axis];
}

// Any value but 1 reads corner2, so callers must pass a grabbed axis, not 0.
float FaceValue(int grabbed, int axis, const Vec3f& corner1, const Vec3f& corner2) {
    return grabbed == 1 ? corner1[axis] : corner2[axis];
}

}  // namespace

std::string NcBoxFacesText(const int grabbed[3], const Vec3f& corner1, const Vec3f& corner2) {
    int axes[3];
    int count = 0;
    // Walking the axes upward puts the lower one first. Grabbed {1, 0, 2} with corner1.x 10 and
    // corner2.z -2.5 yields X 10 and Z -2.5.
    for (int axis = 0; axis < 3; ++axis)
        if (grabbed[axis] != 0)
            axes[count++] = axis;
    char text[128];
    if (count >= 2) {
        std::snprintf(text, sizeof text, "        %c %.6g    %c %.6g", AxisLetter(axes[0]),
                      static_cast<double>(FaceValue(grabbed[axes[0]], axes[0], corner1, corner2)),
                      AxisLetter(axes[1]),
                      static_cast<double>(FaceValue(grabbed[axes[1]], axes[1], corner1, corner2)));
        return text;
    }
    if (count == 1) {
        std::snprintf(text, sizeof text, "     %c %.6g", AxisLetter(axes[0]),
                      static_cast<double>(FaceValue(grabbed[axes[0]], axes[0], corner1, corner2)));
        return text;
    }
    return {};
}

// The settings hold output units and the tool model units: at scale 25.4 a corner at 50.8 becomes
// 2. A scale of 0 counts as 1, which keeps the division defined. The settings are held by
// reference and must outlive the tool.
CNcBoxTool::CNcBoxTool(NcSettings& settings)
    : m_settings(settings),
      m_scale(std::fabs(settings.scale) < kSmallestScale ? 1.0f : settings.scale) {
    for (int k = 0; k < 3; ++k) {
        m_corner1[k] = settings.corner1[k] / m_scale;
        m_corner2[k] = settings.corner2[k] / m_scale;
    }
}

void CNcBoxTool::OnInstall() {
    RedrawAll();
}

void CNcBoxTool::OnRemove() {
    // Replaced by another command: the box goes, the settings stay as they were.
    m_shown = false;
    // m_shown is already false, so DrawOverlay returns early if this redraw reaches it.
    RedrawAll();
}

// The point starts at the box centre, so a coordinate the conversion leaves alone stays mid-box.
// The device is set to the pressed view for the conversion, then prepared again so that it does
// not stay on that view.
Vec3f CNcBoxTool::PressedPoint(int x, int y, int& planeAxis) const {
    planeAxis = PlaneAxis(*m_viewport);
    CViewportSet& views = Views();
    views.PrepareViewport(*m_viewport);
    Vec3f point;
    for (int k = 0; k < 3; ++k)
        point[k] = 0.5f * (m_corner1[k] + m_corner2[k]);
    ViewportToWorld(views.Device(), planeAxis, x, y, point);
    views.PrepareViewport();
    return point;
}

int CNcBoxTool::OnLeftDown(int /*flags*/, int x, int y) {
    if (!m_viewport || !HasViews())
        return 0;
    int planeAxis = 2;
    const Vec3f p = PressedPoint(x, y, planeAxis);
    const double reach = m_viewport->m_gridStep;
    // Only the two axes in the view's plane can be grabbed: plane axis 2 tests X and Y. A press
    // near a corner of the drawn outline grabs two faces. When both faces of an axis are within
    // reach, corner1 wins. Just the coordinate is compared, so a press in line with a face but
    // beyond its ends grabs it too.
    for (int axis : {(planeAxis + 1) % 3, (planeAxis + 2) % 3}) {
        if (std::fabs(m_corner1[axis] - p[axis]) < reach)
            m_grabbed[axis] = 1;
        else if (std::fabs(m_corner2[axis] - p[axis]) < reach)
            m_grabbed[axis] = 2;
    }
    return 0;
}

int CNcBoxTool::OnDrag(int flags, int x, int y) {
    if (!(flags & kLeftButtonFlag) || !m_viewport || !HasViews() ||
        std::all_of(std::begin(m_grabbed), std::end(m_grabbed), [](int g) { return g == 0; }))
        return 0;
    int planeAxis = 2;
    const Vec3f p = PressedPoint(x, y, planeAxis);
    // A grabbed face jumps to the pointer's coordinate, with no offset kept from the press.
    // Corners may cross here; they are sorted only when written back.
    for (int axis = 0; axis < 3; ++axis) {
        if (m_grabbed[axis] == 1)
            m_corner1[axis] = p[axis];
        else if (m_grabbed[axis] == 2)
            m_corner2[axis] = p[axis];
    }
    RedrawAll();
    ShowPrompt(NcBoxFacesText(m_grabbed, m_corner1, m_corner2));
    return 0;
}

int CNcBoxTool::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    // With no face grabbed, further moves leave the box alone, and Undo and Redo work again.
    std::fill(std::begin(m_grabbed), std::end(m_grabbed), 0);
    return 0;
}

int CNcBoxTool::OnRightDown(int /*flags*/, int /*x*/, int /*y*/) {
    // A drag may have pulled one corner past the other, so each axis is sorted and returned to
    // output units: x of 8 and 3 at scale 2 is stored as 6 and 16.
    for (int k = 0; k < 3; ++k) {
        m_settings.corner1[k] = std::min(m_corner1[k], m_corner2[k]) * m_scale;
        m_settings.corner2[k] = std::max(m_corner1[k], m_corner2[k]) * m_scale;
    }
    // Installing the picking mode destroys this tool: nothing of it is touched after.
    InstallMode(std::make_unique<CPickMode>());
    PostCommand(kCmdMiscNcProgram);
    return 0;
}

void CNcBoxTool::Undo() {
    if (std::all_of(std::begin(m_grabbed), std::end(m_grabbed), [](int g) { return g == 0; }))
        StepUndoRing(false);
}

void CNcBoxTool::Redo() {
    if (std::all_of(std::begin(m_grabbed), std::end(m_grabbed), [](int g) { return g == 0; }))
        StepUndoRing(true);
}

void CNcBoxTool::DrawOverlay() {
    if (!m_shown || !HasViews())
        return;
    CDrawDevice& device = Views().Device();
    device.SetColor(kNcBoxColour);
    const Vec3f c[2] = {m_corner1, m_corner2};
    // Bits 1, 2 and 4 choose corner2 for x, y and z: corner(5) is corner2.x, corner1.y, corner2.z.
    auto corner = [&](int bits) {
        return Vec3f{c[bits & 1].x, c[(bits >> 1) & 1].y, c[(bits >> 2) & 1].z};
    };
    // The twelve edges: between corners that differ in one coordinate.
    for (int a = 0; a < 8; ++a)
        for (int bit = 1; bit < 8; bit <<= 1)
            if ((a & bit) == 0) {
                // Starting only from the end whose bit is clear draws each edge once: 8 * 3 / 2 =
                // 12.
                device.BeginPrimitive(kPolyline);
                device.Vertex(corner(a));
                device.Vertex(corner(a | bit));
                device.EndPrimitive();
            }
}

}  // namespace orvane
