// Placing T-lines with the mouse.
#include "interaction/placement/tline_mode.h"

#include <cstdio>
#include <memory>

#include "display/viewport.h"
#include "display/viewport_set.h"
#include "geometry/matrix_pair.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "model/tline.h"
#include "modelling/curve_shapes.h"
#include "shell/prompt.h"

namespace orvane {

// Places one T-line per press: Begin adds it to the object list, MoveTo shifts it with the
// pointer, and Finish picks it and writes the snapshot once the button that made it goes up. A
// non-null m_line means a line is in hand; until it is put down, further presses start nothing and
// Undo and Redo do nothing. The list owns the line, and m_line only refers to it.
std::string TLinePositionText(int axis, float position) {
    char text[64];
    std::snprintf(text, sizeof text, "    %c  %g", "XYZ"[axis < 0 || axis > 2 ? 0 : axis],
                  static_cast<double>(position));
    return text;
}

void CTLineMode::OnRemove() {
    // Replacing the mode in mid-drag puts the line down where it stands, so it still gets its
    // snapshot.
    if (m_line)
        Finish();
}

int CTLineMode::OnLeftDown(int /*flags*/, int x, int y) {
    Begin(1, x, y);
    // Begin zeroes m_button only when it makes a line, so 0 means this press made it. A right
    // press during a left drag leaves 1 in place, and its release is ignored.
    if (m_line && m_button == 0)
        m_button = 1;
    return 0;
}

int CTLineMode::OnRightDown(int /*flags*/, int x, int y) {
    Begin(0, x, y);
    if (m_line && m_button == 0)
        m_button = 2;
    return 0;
}

int CTLineMode::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    if (m_line && m_button == 1)
        Finish();
    return 0;
}

int CTLineMode::OnRightUp(int /*flags*/, int /*x*/, int /*y*/) {
    if (m_line && m_button == 2)
        Finish();
    return 0;
}

int CTLineMode::OnDrag(int /*flags*/, int x, int y) {
    if (m_line)
        MoveTo(x, y);
    return 0;
}

void CTLineMode::Undo() {
    if (!m_line)
        StepUndoRing(false);
}

void CTLineMode::Redo() {
    if (!m_line)
        StepUndoRing(true);
}

void CTLineMode::Begin(int screenDirection, int x, int y) {
    if (m_line || !HasViews() || !m_viewport || m_viewport->m_kind == k3DView)
        return;
    auto line = std::make_unique<CTLine>();
    line->m_axis = WorldAxisOfScreen(m_viewport->m_viewMatrix, screenDirection);
    m_line = static_cast<CTLine*>(AppendObject(std::move(line)));
    m_line->m_state = kStateShown;  // picked only once it is put down
    m_button = 0;
    MoveTo(x, y);
}

void CTLineMode::MoveTo(int x, int y) {
    Views().PrepareViewport(*m_viewport);
    const int axis = m_line->m_axis;
    Matrix4f frame = m_line->m_objectFrame.current;
    // Elements 12 to 14 hold the line's position, which also fixes the depth of the plane the
    // pixel is read on.
    Vec3f point{frame[12], frame[13], frame[14]};
    BeginPointInput(*m_viewport, point);
    PointFromPixel(x, y, point);
    // Only the coordinate along the line's axis follows the pointer; for axis 1 that is frame[13].
    frame[12 + axis] = point[axis];
    Set(m_line->m_objectFrame, frame);
    RedrawAll();
    // Comes after PointFromPixel, which shows all three coordinates in the prompt itself.
    ShowPrompt(TLinePositionText(axis, point[axis]));
}

void CTLineMode::Finish() {
    CTLine* line = m_line;
    m_line = nullptr;
    m_button = 0;
    line->m_state = kStatePicked;
    RedrawObject(*line);
    WriteSnapshot();
}

}  // namespace orvane
