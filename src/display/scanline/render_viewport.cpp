// The Shading and Rendering object pass of one viewport.
#include "display/scanline/render_viewport.h"

#include <vector>

#include "display/depth_buffer.h"
#include "display/interrupt.h"
#include "display/scanline/lighting.h"
#include "display/scanline/scan_scene.h"
#include "display/screen_device.h"
#include "display/viewport_set.h"
#include "model/object_list.h"

namespace orvane {
namespace {

// Shades a viewport line by line on the calling thread. RenderViewport sets up a scene from the
// device's current matrices and clip rectangle, then shades each line into two reused arrays,
// copies them to the picture and the depth buffer, and presents the result before the next line.
// PutLine writes straight into a screen device's pixels and falls back to SetPixel for other
// devices.
void PutLine(CDrawDevice& device, int x0, int y, const std::vector<Rgb>& pixels) {
    if (auto* screen = dynamic_cast<CScreenDevice*>(&device)) {
        CPixelBuffer& buffer = screen->Buffer();
        for (std::size_t k = 0; k < pixels.size(); ++k) {
            const int x = x0 + static_cast<int>(k);
            if (buffer.Contains(x, y))
                buffer.At(x, y) = PackPixel(pixels[k]);
        }
        return;
    }
    for (std::size_t k = 0; k < pixels.size(); ++k)
        device.SetPixel(static_cast<float>(x0 + static_cast<int>(k)), static_cast<float>(y),
                        pixels[k]);
}

}  // namespace

void RenderViewport(CViewportSet& views, PassKind pass) {
    CDrawDevice& device = views.Device();
    const ClipRect rect = device.Clip();
    if (rect.x1 < rect.x0 || rect.y1 < rect.y0)
        return;
    const Matrix4f view = device.TopMatrix();
    std::vector<PreparedLight> lights = PrepareLights(view);
    CScanScene scene(ObjectList().First(), view, device.Projection(), rect, pass);
    scene.SetLights(std::move(lights));
    CDepthBuffer& depthBuffer = device.DepthBuffer();
    // The clip rectangle includes both ends: x0 = 10 and x1 = 19 give 10 pixels.
    std::vector<Rgb> pixels(static_cast<std::size_t>(rect.x1 - rect.x0 + 1));
    std::vector<float> depths(pixels.size());
    for (int y = rect.y0; y <= rect.y1; ++y) {
        if (InterruptRequested())
            break;  // the lines drawn so far stay
        scene.ShadeLine(y, pixels, depths);
        PutLine(device, rect.x0, y, pixels);
        for (std::size_t k = 0; k < depths.size(); ++k) {
            // A depth of -1 means no surface at that pixel. It is not written, so the element
            // keeps its earlier value and the buffer has to be cleared before the pass.
            if (depths[k] != -1.0f)
                depthBuffer.At(rect.x0 + static_cast<int>(k), y, rect) = depths[k];
        }
        views.Present();
    }
}

}  // namespace orvane
