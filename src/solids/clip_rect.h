// ClipRect: an inclusive rectangle of pixels, the clip of a drawing device and the rectangle a
// scan pass covers.
#pragma once

namespace orvane {

struct ClipRect {
    int x0 = -30000;
    int x1 = 30000;
    int y0 = -30000;
    int y1 = 30000;
    friend constexpr bool operator==(const ClipRect&, const ClipRect&) = default;
};

}  // namespace orvane
