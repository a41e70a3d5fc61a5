// The Cut & Paste placing mode.
#include "interaction/copy/paste_mode.h"

#include "display/viewport_set.h"
#include "interaction/feedback.h"
#include "interaction/mouse_routing.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "modelling/copy_operations.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {

// A placement lasts from a left press to its release: the press pastes a set of the clones at the
// point under the mouse, drags move that set, and the release, or removal of the mode, finishes it
// and writes one snapshot. m_placing marks this span and makes Undo and Redo do nothing during it.
// The clones stay with the mode, so the next press can paste another set.
CPasteMode::CPasteMode(std::vector<std::unique_ptr<CModelObject>> clones)
    : m_clones(std::move(clones)) {}

void CPasteMode::OnInstall() {
    ShowPromptId(kStrCopying);
}

void CPasteMode::OnRemove() {
    if (m_placing)
        Finish();
}

Vec3f CPasteMode::PointAt(int x, int y) const {
    Vec3f p;
    Views().PrepareViewport();
    PointFromPixel(x, y, p);
    return p;
}

int CPasteMode::OnLeftDown(int /*flags*/, int x, int y) {
    if (!HasViews() || m_placing || m_clones.empty())
        return 0;
    Views().PrepareViewport();
    BeginPointInput(Views().Active(), Vec3f{});
    m_offset = PointAt(x, y);
    PasteSet(ObjectList(), m_clones, m_offset);
    m_placing = true;
    DrawFeedback(kFeedbackState100);
    return 0;
}

int CPasteMode::OnDrag(int flags, int x, int y) {
    if (!m_placing || (flags & kLeftButtonFlag) == 0)
        return 0;
    const Vec3f offset = PointAt(x, y);
    // Mouse moves that snap to the same point end here, without erasing and drawing again.
    if (offset == m_offset)
        return 0;
    // The picture is taken off while the objects still stand where it was drawn.
    EraseFeedback();
    m_offset = offset;
    MovePlacing(ObjectList(), m_offset);
    DrawFeedback(kFeedbackState100);
    return 0;
}

int CPasteMode::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    if (m_placing)
        Finish();
    return 0;
}

void CPasteMode::Finish() {
    m_placing = false;
    EraseFeedback();
    for (CModelObject* placed : FinishPlacing(ObjectList()))
        RedrawObject(*placed);
    // Written last, so the snapshot holds the finished placement.
    WriteSnapshot();
}

void CPasteMode::Undo() {
    if (!m_placing)
        StepUndoRing(false);
}

void CPasteMode::Redo() {
    if (!m_placing)
        StepUndoRing(true);
}

}  // namespace orvane
