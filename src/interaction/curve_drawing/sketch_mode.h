// CSketchMode: Curve > Sketch, a freehand stroke with the left button becomes a curve.
#pragma once

#include <vector>

#include "geometry/matrix4f.h"
#include "interaction/curve_drawing/sketch_reduction.h"
#include "interaction/interaction_mode.h"

namespace orvane {

// Press, drag and release the left button: the trail is drawn while it grows (up to
// kMaxSketchSamples samples), then reduced and appended as a picked curve with one control
// point per vertex; the mode stays for the next stroke. Undo and Redo step through the
// snapshots.
class CSketchMode : public CInteractionMode {
public:
    int OnLeftDown(int flags, int x, int y) override;
    int OnDrag(int flags, int x, int y) override;
    int OnLeftUp(int flags, int x, int y) override;
    void OnRemove() override;
    void Undo() override;
    void Redo() override;

    const std::vector<SketchSample>& Samples() const { return m_samples; }

private:
    // Draws (or erases) the trail's segments from sample `from` on in the pressed viewport.
    void DrawTrail(std::size_t from, bool erase);

    bool m_stroking = false;
    std::vector<SketchSample> m_samples;
    Matrix4f m_screenToModel;
};

}  // namespace orvane
