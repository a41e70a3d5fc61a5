// FitPicture: where a background picture goes in a viewport, in one of five fit modes, for the
// wireframe repaint (copied with stretching) and for Shading and Rendering (sampled).
#pragma once

namespace orvane {

enum class FitMode : int {
    ActualSize = 0,      // no scaling, centred in the picture and in the viewport
    FitWidth = 1,        // the viewport's width, rows centred or cut
    FitHeight = 2,       // the viewport's height, columns centred or cut
    FitWidthHeight = 3,  // the whole picture stretched over the whole viewport
    AutoFit = 4,         // the whole viewport, from the largest centred part of its proportions
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PicturePlacement {
    PixelRect source;       // in the picture, rows from its top
    PixelRect destination;  // in the window
};

// The placement of a w x h picture in the viewport rectangle (left, top, W x H); integer
// divisions, truncated. Sides below 1 give empty rectangles.
PicturePlacement FitPicture(int w, int h, const PixelRect& viewport, FitMode mode);

}  // namespace orvane
