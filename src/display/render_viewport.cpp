// The Shading and Rendering object pass of one viewport.
#include "display/render_viewport.h"

#include <algorithm>
#include <vector>

#include "display/depth_buffer.h"
#include "display/interrupt.h"
#include "display/screen_device.h"
#include "display/viewport_set.h"
#include "model/gem_library.h"
#include "model/light.h"
#include "model/object_list.h"
#include "solids/lighting.h"
#include "solids/scan_scene.h"

namespace orvane {
namespace {

void PutLine(CDrawDevice& device, int x0, int y, const std::vector<Rgb>& pixels) {
    if (auto* screen = dynamic_cast<CScreenDevice*>(&device)) {
        CPixelBuffer& buffer = screen->Buffer();
        if (y < 0 || y >= buffer.Height())
            return;
        const int first = std::max(x0, 0);
        const int last = std::min(x0 + static_cast<int>(pixels.size()), buffer.Width()) - 1;
        std::uint32_t* row = &buffer.At(0, y);
        for (int x = first; x <= last; ++x)
            row[x] = PackPixel(pixels[static_cast<std::size_t>(x - x0)]);
        return;
    }
    for (std::size_t k = 0; k < pixels.size(); ++k)
        device.SetPixel(static_cast<float>(x0 + static_cast<int>(k)), static_cast<float>(y),
                        pixels[k]);
}

// The visible depths of line y; a line the buffer holds unwrapped is written as one row.
void PutDepths(CDepthBuffer& buffer, const ClipRect& rect, int y,
               const std::vector<float>& depths) {
    if (static_cast<int>(depths.size()) <= buffer.Width()) {
        std::copy(depths.begin(), depths.end(), &buffer.At(rect.x0, y, rect));
        return;
    }
    for (std::size_t k = 0; k < depths.size(); ++k)
        buffer.At(rect.x0 + static_cast<int>(k), y, rect) = depths[k];
}

}  // namespace

void RenderViewport(CViewportSet& views, PassKind pass) {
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
    CScanScene scene(context);
    CDepthBuffer& depthBuffer = device.DepthBuffer();
    std::vector<Rgb> pixels(static_cast<std::size_t>(rect.x1 - rect.x0 + 1));
    std::vector<float> depths(pixels.size());
    for (int y = rect.y0; y <= rect.y1; ++y) {
        if (InterruptRequested())
            break;  // the lines drawn so far stay
        scene.ShadeLine(y, pixels, depths);
        PutLine(device, rect.x0, y, pixels);
        PutDepths(depthBuffer, rect, y, depths);
        views.Present();
    }
}

}  // namespace orvane
