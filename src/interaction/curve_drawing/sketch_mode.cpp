// The freehand sketch: record the trail, show it, and make a curve of it on release.
#include "interaction/curve_drawing/sketch_mode.h"

#include <memory>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/feedback.h"
#include "interaction/mouse_routing.h"
#include "interaction/program.h"
#include "model/curve.h"
#include "model/object_list.h"

namespace orvane {

// A press stores the inverse of the drawing matrix and the first pixel, drags add pixels and draw
// the trail, and the release erases it, reduces the samples to vertices and appends a curve
// through that stored matrix. Samples stay in pixels until then, so the view at the press governs
// the whole stroke. Removing the mode during a stroke erases the trail and makes no curve.
int CSketchMode::OnLeftDown(int /*flags*/, int x, int y) {
    if (!HasViews())
        return 0;
    CViewportSet& views = Views();
    views.PrepareViewport();
    m_screenToModel = Inverse(views.Device().CombinedMatrix(), 4);
    m_samples.assign(1, {static_cast<float>(x), static_cast<float>(y)});
    m_stroking = true;
    return 0;
}

int CSketchMode::OnDrag(int flags, int x, int y) {
    if (!m_stroking || (flags & kLeftButtonFlag) == 0)
        return 0;
    // A full trail ignores further moves, but the stroke goes on and its release still uses the
    // samples taken.
    if (m_samples.size() >= static_cast<std::size_t>(kMaxSketchSamples))
        return 0;
    const SketchSample sample{static_cast<float>(x), static_cast<float>(y)};
    // A move that ends where the last one did adds no length to the trail.
    if (sample == m_samples.back())
        return 0;
    m_samples.push_back(sample);
    // Draws just the newest segment: with 5 samples it starts at index 3 and ends at 4.
    DrawTrail(m_samples.size() - 2, false);
    return 0;
}

int CSketchMode::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    if (!m_stroking)
        return 0;
    m_stroking = false;
    // Must come before the samples are cleared, since the trail is erased by drawing it again from
    // them.
    DrawTrail(0, true);
    const SketchVertices reduced = ReduceSketch(m_samples);
    m_samples.clear();
    // Too few vertices for a curve: nothing is appended and no snapshot is written.
    if (reduced.vertices.size() < 2)
        return 0;
    std::vector<Vec3f> vertices;
    for (SketchSample vertex : reduced.vertices)
        vertices.push_back(SketchPointToModel(m_screenToModel, vertex));
    auto curve = std::make_unique<CCurve>();
    curve->SetPoints(SketchControlPoints(vertices));
    curve->m_closed = reduced.closed ? 1 : 0;
    CModelObject* added = AppendObject(std::move(curve));
    RedrawObject(*added);
    WriteSnapshot();
    return 0;
}

void CSketchMode::OnRemove() {
    if (m_stroking)
        DrawTrail(0, true);
    m_stroking = false;
    m_samples.clear();
}

void CSketchMode::DrawTrail(std::size_t from, bool erase) {
    if (!HasViews() || !m_viewport || m_samples.size() < 2)
        return;
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    views.PrepareViewport(*m_viewport);
    device.SetRasterMode(FeedbackRasterMode(erase));
    device.BeginPrimitive(kPolyline);
    for (std::size_t i = from; i < m_samples.size(); ++i)
        device.PixelVertex(m_samples[i].x, m_samples[i].y);
    device.EndPrimitive();
    device.SetRasterMode(kRasterCopy);
    // Makes the active viewport current again, as the trail may have been drawn in another.
    views.PrepareViewport();
    views.Present();
}

void CSketchMode::Undo() {
    if (!m_stroking)
        StepUndoRing(false);
}

void CSketchMode::Redo() {
    if (!m_stroking)
        StepUndoRing(true);
}

}  // namespace orvane
