// The pick mode: picking objects with a click or a band, unpicking with the right button.
#include "interaction/pick_mode.h"

#include "display/viewport_set.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Turns left-button drags into picks and a right press into an unpick. A press starts a rubber
// band, drags stretch it, and a derived mode's button-up calls FinishBand, which erases it, runs a
// pass that draws named geometry and returns the hits. m_banding ties these steps together:
// FinishBand gives an empty result when no press started a band or OnRemove has already ended it.
void PickObjectsPass(CDrawDevice& device) {
    DrawForPick(device, Views().m_displayMode, 0);
}

}  // namespace

int CBandPickMode::OnLeftDown(int /*flags*/, int x, int y) {
    if (!HasViews())
        return 0;
    m_band.Start(m_viewport ? *m_viewport : Views().Active(), x, y);
    m_banding = true;
    return 0;
}

int CBandPickMode::OnDrag(int flags, int x, int y) {
    if (m_banding && (flags & 1))
        m_band.MoveCorner(x, y);
    return 0;
}

void CBandPickMode::OnRemove() {
    if (m_banding && HasViews())
        m_band.Erase();
    m_banding = false;
}

std::vector<PickHit> CBandPickMode::FinishBand(int room, void (*pass)(CDrawDevice&)) {
    if (!m_banding || !HasViews())
        return {};
    m_banding = false;
    m_band.Erase();
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    views.PrepareViewport();
    // Equal corners, such as (40, 40) twice, give true, and HitRecords then keeps one record.
    // DrawForPick goes from the list's tail back, so for objects that record is the newest one
    // hit.
    const bool firstOnly =
        ChoosePickRegion(device, m_band.x0(), m_band.y0(), m_band.x1(), m_band.y1());
    m_hitBuffer.assign(static_cast<std::size_t>(room), 0);
    device.BeginPick(m_hitBuffer.data(), room);
    pass(device);
    const int count = device.EndPick();
    // The records point into m_hitBuffer instead of copying names, so they hold only until the
    // next FinishBand refills it.
    return HitRecords(m_hitBuffer, count, firstOnly);
}

void CBandPickMode::Undo() {
    StepUndoRing(false);
}

void CBandPickMode::Redo() {
    StepUndoRing(true);
}

void CPickMode::OnInstall() {
    ShowPromptId(kStrPicking);
}

int CPickMode::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    const std::vector<PickHit> hits = FinishBand(kPickModeRoom, PickObjectsPass);
    if (hits.empty())
        return 0;
    for (const PickHit& hit : hits) {
        if (hit.count < 1)
            continue;
        CModelObject* object = NamedObject(hit.names[0]);
        // States 10 and 11 can be hit as well and end up shown, just as a picked object does.
        object->m_state = object->m_state == kStateShown ? kStatePicked : kStateShown;
        RedrawObject(*object);
    }
    WriteSnapshot();
    return 0;
}

int CPickMode::OnRightDown(int /*flags*/, int /*x*/, int /*y*/) {
    bool changed = false;
    for (CModelObject* object = ObjectList().First(); object; object = object->m_next) {
        if (object->m_state != kStatePicked)
            continue;
        object->m_state = kStateShown;
        RedrawObject(*object);
        changed = true;
    }
    if (changed)
        WriteSnapshot();
    return 0;
}

}  // namespace orvane
