// CImageSink: where a pass of lines puts each finished line (the screen's viewport, a picture
// in memory, a file writer), so Shading and Rendering need not know where pictures go.
#pragma once

#include <span>

#include "solids/rgb.h"

namespace orvane {

class CImageSink {
public:
    virtual ~CImageSink() = default;
    // Line y is finished: pixels and depths run across the pass's rectangle from its first
    // column, depth -1 where nothing is visible. Lines come in increasing order, on the thread
    // that drives the pass; the spans are valid only during the call.
    virtual void PutLine(int y, std::span<const Rgb> pixels, std::span<const float> depths) = 0;
};

}  // namespace orvane
