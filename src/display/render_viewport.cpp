// The Shading and Rendering object pass of one viewport.
#include "display/render_viewport.h"

#include "display/draw_colours.h"
#include "display/draw_device.h"
#include "display/screen_sink.h"
#include "display/viewport_set.h"
#include "model/gem_library.h"
#include "model/light.h"
#include "model/object_list.h"
#include "solids/line_pass.h"

namespace orvane {

// Gathers the device's clip rectangle, matrices and the program's objects, gems and lights into
// one ScanContext, which RunLinePass scans into a CScreenSink. The device must already be prepared
// for the viewport, as its current state defines the picture.
void RenderViewport(CViewportSet& views, PassKind pass, CProgress& progress) {
    CDrawDevice& device = views.Device();
    const ClipRect rect = device.Clip();
    if (rect.x1 < rect.x0 || rect.y1 < rect.y0)
        return;
    ScanContext context;
    context.objects = ObjectList().First();
    context.gems = &GemLibrary();
    context.view = device.TopMatrix();
    context.lights = PrepareLights(LightRing(), context.view);
    context.projection = device.Projection();
    context.rect = rect;
    context.pass = pass;
    context.background = views.Background();
    context.pool = &views.PassPool();
    CScreenSink sink(views, rect);
    try {
        if (!RunLinePass(context, sink, progress))
            sink.ClearLinesLeft(kBackgroundColour);
    } catch (...) {
        // The remaining lines are cleared here too, before the exception goes on to the caller.
        sink.ClearLinesLeft(kBackgroundColour);
        throw;
    }
}

}  // namespace orvane
