// CBackgroundSampler: the colours a background picture gives the pixels of a rectangle, placed
// there by FitPicture; (200, 200, 200) outside the placement or without a picture.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "solids/clip_rect.h"
#include "solids/fit_picture.h"
#include "solids/rgb.h"

namespace orvane {

struct Picture;

// The background of a pass or a repaint: a picture (it must outlive its users) and how it is
// fitted to the rectangle. No picture: the plain background colour.
struct BackgroundPicture {
    const Picture* picture = nullptr;
    FitMode fit = FitMode::ActualSize;
    // Samples a side of each output pixel (a supersampled picture's factor): the picture is
    // fitted to the output pixels, so every factor shows it at the same place and size.
    int samples = 1;
};

class CBackgroundSampler {
public:
    enum class Sampling {
        Nearest,   // the wireframe repaint's copy with stretching
        Bilinear,  // Shading and Rendering
    };

    // The background fitted to rect; rowsUp when the rectangle's y runs up the picture (a file
    // scanned bottom row first), so its last line is the picture's top.
    CBackgroundSampler(const BackgroundPicture& background, const ClipRect& rect, bool rowsUp,
                       Sampling sampling, Rgb outside);

    // Whether any pixel shows the picture.
    bool Shows() const { return m_picture != nullptr; }
    const PicturePlacement& Placement() const { return m_placement; }

    // The colour at pixel (x, y) of the rectangle.
    Rgb BackgroundPixel(int x, int y) const;
    // BackgroundPixel of every pixel of line y from column x0 on.
    void BackgroundLine(int x0, int y, std::span<Rgb> pixels) const;

private:
    // Where a destination pixel takes its colour along one side: the first of the two source
    // pixels and the weight of the second.
    struct Tap {
        int first = 0;
        int second = 0;
        float weight = 0.0f;
    };
    static Tap MakeTap(int at, int destStart, int destLength, int srcStart, int srcLength,
                       Sampling sampling);
    // The colour at column of the two source rows upper and lower, v the weight of lower.
    Rgb Sample(const Tap& column, const std::uint8_t* upper, const std::uint8_t* lower,
               float v) const;

    const Picture* m_picture = nullptr;
    PicturePlacement m_placement;
    ClipRect m_rect;
    bool m_rowsUp = false;
    Sampling m_sampling = Sampling::Bilinear;
    Rgb m_outside;
    std::vector<Tap> m_columns;  // one per column of the destination
};

}  // namespace orvane
