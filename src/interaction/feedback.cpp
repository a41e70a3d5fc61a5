// Feedback drawing in raster modes: what a drag shows over the picture, and the rubber band.
#include "interaction/feedback.h"

#include <algorithm>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/picking.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "model/point_set_object.h"

namespace orvane {
namespace {

// Every point set of the object is visited, and a flag counts as picked only when it equals 1.
// Once one is found, the short circuit skips the search in the remaining sets.
bool HasPickedControlPoint(CModelObject& object) {
    bool picked = false;
    ForEachPointSet(object, [&picked](CPointSetObject& points) {
        const std::vector<std::int32_t>& flags = points.Flags();
        picked = picked || std::find(flags.begin(), flags.end(), 1) != flags.end();
    });
    return picked;
}

bool InFeedback(int kind, CModelObject& object) {
    switch (kind) {
        case kFeedbackPicked:
            return object.m_state == kStatePicked ||
                   (object.m_state == kStateShown && HasPickedControlPoint(object));
        case kFeedbackState100:
            return object.m_state == 100;
        case kFeedbackTransient:
            // The transient range overlaps the state-100 kind: an object in state 100 is drawn by
            // both passes, while one in state 9 is in neither.
            return object.m_state > 9;
        default:
            return false;
    }
}

void DrawFeedbackPass(int kind, int rasterMode) {
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    CModelObject* edited = Program().m_editedObject;
    views.ForEachShown([&](CViewport& viewport) {
        views.PrepareViewport(viewport);
        device.SetRasterMode(rasterMode);
        if (kind == kFeedbackPicked || kind == kFeedbackState100 || kind == kFeedbackTransient) {
            for (CModelObject* object = ObjectList().First(); object; object = object->m_next)
                if (InFeedback(kind, *object))
                    object->DrawWireframe(device, kQuickMode);
        } else if (edited) {
            edited->DrawWireframe(device, kEditedMode);
        }
    });
    // Copy mode and the default viewport setup come back before presenting, so that later drawing
    // does not inherit the feedback raster mode.
    device.SetRasterMode(kRasterCopy);
    views.PrepareViewport();
    views.Present();
}

}  // namespace

int FeedbackRasterMode(bool erase) {
    // Inverting the same pixels twice restores them, so drawing and erasing share one mode here.
    if (Views().m_displayMode >= 100)
        return kRasterInvert;
    return erase ? kRasterOr : kRasterAndNot;
}

void DrawFeedback(int kind) {
    Program().m_feedbackKind = kind;
    DrawFeedbackPass(kind, FeedbackRasterMode(false));
}

// Erasing redraws the objects as they are now, so call it before their geometry, states or picked
// flags change; otherwise the old lines stay on the picture.
void EraseFeedback() {
    DrawFeedbackPass(Program().m_feedbackKind, FeedbackRasterMode(true));
}

void CRubberBand::Start(CViewport& viewport, int x, int y) {
    m_viewport = &viewport;
    m_left = viewport.m_left;
    m_top = viewport.m_top;
    // The edges are inclusive pixels: left 100 and width 50 give right 149.
    m_right = viewport.m_left + viewport.m_width - 1;
    m_bottom = viewport.m_top + viewport.m_height - 1;
    m_x0 = m_x1 = x;
    m_y0 = m_y1 = y;
    m_shown = false;
}

void CRubberBand::MoveCorner(int x, int y) {
    Erase();
    // With the edges 100 and 149, x = 170 becomes 149. A viewport of zero width has its right edge
    // one below its left, and std::clamp needs ordered bounds, hence the inner max.
    m_x1 = std::clamp(x, m_left, std::max(m_left, m_right));
    m_y1 = std::clamp(y, m_top, std::max(m_top, m_bottom));
    Draw(false);
    m_shown = true;
}

void CRubberBand::Erase() {
    // Erasing a band that was never drawn would mark the picture in the inverting mode.
    if (!m_shown)
        return;
    Draw(true);
    m_shown = false;
}

void CRubberBand::Draw(bool erase) {
    if (!m_viewport || !HasViews())
        return;
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    views.PrepareViewport(*m_viewport);
    device.SetRasterMode(FeedbackRasterMode(erase));
    device.DeviceRectangle(static_cast<float>(m_x0), static_cast<float>(m_y0),
                           static_cast<float>(m_x1), static_cast<float>(m_y1));
    device.SetRasterMode(kRasterCopy);
    views.PrepareViewport();
    views.Present();
}

}  // namespace orvane
