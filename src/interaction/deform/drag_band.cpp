// Marker and drag line of the transform tools.
#include "interaction/deform/drag_band.h"

#include "display/draw_device.h"
#include "interaction/feedback.h"

namespace orvane {

// Marks a press point with a two-armed cross and draws the drag from it as a line, all in the
// raster mode chosen by erase; erasing needs the same origin, drag and grid step as drawing.
void DrawDragBand(CDrawDevice& device, Vec3f origin, Vec3f drag, float gridStep, int planeAxis,
                  bool erase) {
    device.SetRasterMode(FeedbackRasterMode(erase));
    // Half on each side: a grid step of 10 reaches from -5 to +5.
    const float arm = gridStep * 0.5f;
    for (int k = 0; k < 3; ++k) {
        if (k == planeAxis)
            continue;
        Vec3f from = origin;
        Vec3f to = origin;
        from[k] -= arm;
        to[k] += arm;
        device.BeginPrimitive(kPolyline);
        device.Vertex(from);
        device.Vertex(to);
        device.EndPrimitive();
    }
    device.BeginPrimitive(kPolyline);
    device.Vertex(origin);
    device.Vertex(origin + drag);
    device.EndPrimitive();
    device.SetRasterMode(kRasterCopy);
}

}  // namespace orvane
