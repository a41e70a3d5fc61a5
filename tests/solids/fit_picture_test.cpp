// FitPicture's five modes on pictures wider and taller than the viewport, worked out by hand.
#include <gtest/gtest.h>

#include "solids/fit_picture.h"

namespace orvane {
namespace {

// Rectangles read left, top, width, height. The source is in picture pixels and the destination in
// the viewport's coordinates, offset included.
struct FitCase {
    const char* name;
    int w, h;
    PixelRect viewport;
    FitMode mode;
    PixelRect source;
    PixelRect destination;
};

// AutoFit takes the larger of the two scales. For the huge picture that is 0.3 from the width, so
// 20000 / 0.3 = 66666 rows show after dropping the fraction, starting at (100000 - 66666) / 2 =
// 16667. FitWidth scales 200 x 100 by 1.5 to 300 x 150 and centres it at (300 - 150) / 2 = 75.
const FitCase kCases[] = {
    // The centred 100 x 100 part of a 200 x 100 picture fills a 300 x 300 viewport.
    {"auto fit, wide picture",
     200,
     100,
     {10, 20, 300, 300},
     FitMode::AutoFit,
     {50, 0, 100, 100},
     {10, 20, 300, 300}},
    {"auto fit, tall picture",
     100,
     200,
     {0, 0, 300, 150},
     FitMode::AutoFit,
     {0, 75, 100, 50},
     {0, 0, 300, 150}},
    {"actual size, cut and centred",
     200,
     100,
     {0, 0, 150, 300},
     FitMode::ActualSize,
     {25, 0, 150, 100},
     {0, 100, 150, 100}},
    {"width, short picture centred",
     200,
     100,
     {0, 0, 300, 300},
     FitMode::FitWidth,
     {0, 0, 200, 100},
     {0, 75, 300, 150}},
    {"width, tall picture cut",
     100,
     400,
     {0, 0, 300, 300},
     FitMode::FitWidth,
     {0, 150, 100, 100},
     {0, 0, 300, 300}},
    {"height, narrow picture centred",
     100,
     200,
     {0, 0, 300, 300},
     FitMode::FitHeight,
     {0, 0, 100, 200},
     {75, 0, 150, 300}},
    {"height, wide picture cut",
     400,
     100,
     {0, 0, 300, 300},
     FitMode::FitHeight,
     {150, 0, 100, 100},
     {0, 0, 300, 300}},
    {"width and height stretched",
     7,
     3,
     {5, 6, 300, 200},
     FitMode::FitWidthHeight,
     {0, 0, 7, 3},
     {5, 6, 300, 200}},
    // Products past 32 bits.
    {"auto fit, huge picture",
     100000,
     100000,
     {0, 0, 30000, 20000},
     FitMode::AutoFit,
     {0, 16667, 100000, 66666},
     {0, 0, 30000, 20000}},
    {"empty picture", 0, 100, {0, 0, 300, 300}, FitMode::AutoFit, {}, {}},
};

// Both rectangles are compared whole, so a wrong offset fails as surely as a wrong size. A picture
// with no width is expected to give two zero rectangles.
TEST(FitPicture, PlacesThePictureInEachMode) {
    for (const FitCase& c : kCases) {
        const PicturePlacement placement = FitPicture(c.w, c.h, c.viewport, c.mode);
        EXPECT_EQ(placement.source, c.source) << c.name;
        EXPECT_EQ(placement.destination, c.destination) << c.name;
    }
}

}  // namespace
}  // namespace orvane
