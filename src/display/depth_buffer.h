// CDepthBuffer: one float32 depth per pixel of a viewport, for shading and point snapping.
#pragma once

#include <vector>

#include "display/draw_device.h"

namespace orvane {

class CDepthBuffer {
public:
    // Sizes below 1 become 1, so every lookup has an element.
    CDepthBuffer(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Sets the elements of clip to -1 when clip fits in the buffer, otherwise every element.
    void Clear(const ClipRect& clip);
    // Element ((y - y0) mod height) x width + ((x - x0) mod width), x0 and y0 of clip.
    float& At(int x, int y, const ClipRect& clip);

private:
    int m_width;
    int m_height;
    std::vector<float> m_depths;
};

}  // namespace orvane
