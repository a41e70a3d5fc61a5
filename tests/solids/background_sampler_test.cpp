// The background picture behind a pass: the part FitPicture chooses lands where it says, rows
// the right way up whichever way the pass counts them, and the same bytes on every thread count.
#include <gtest/gtest.h>

#include <vector>

#include "model/bmp_reader.h"
#include "shell/progress.h"
#include "solids/background_sampler.h"
#include "solids/line_pass.h"
#include "solids/picture_sink.h"
#include "solids/pixel_shading.h"

namespace orvane {
namespace {

// A w x h picture whose pixel at column x, row y from the top has red x and green y.
Picture Gradient(int w, int h) {
    Picture picture;
    picture.width = w;
    picture.height = h;
    picture.rowBytes = (w * 3 + 3) / 4 * 4;
    picture.pixels.assign(static_cast<std::size_t>(picture.rowBytes) * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = picture.pixels.data() +
                              static_cast<std::size_t>(h - 1 - y) * picture.rowBytes + x * 3;
            p[2] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[0] = 7;
        }
    }
    return picture;
}

using Sampling = CBackgroundSampler::Sampling;

struct SampleCase {
    const char* name;
    int w, h;
    ClipRect rect;
    FitMode fit;
    bool rowsUp;
    Sampling sampling;
    int x, y;  // a pixel of the rectangle
    Rgb expected;
};

const Rgb kGrey = kShadeBackground;

const SampleCase kSamples[] = {
    // Auto fit of 200 x 100 into 300 x 300: the centred columns 50 .. 149 fill the viewport.
    {"auto fit, left edge",
     200,
     100,
     {0, 299, 0, 299},
     FitMode::AutoFit,
     false,
     Sampling::Nearest,
     0,
     0,
     {50, 0, 7}},
    {"auto fit, right edge",
     200,
     100,
     {0, 299, 0, 299},
     FitMode::AutoFit,
     false,
     Sampling::Nearest,
     299,
     299,
     {149, 99, 7}},
    {"auto fit bilinear, right edge",
     200,
     100,
     {0, 299, 0, 299},
     FitMode::AutoFit,
     false,
     Sampling::Bilinear,
     299,
     299,
     {149, 99, 7}},
    {"auto fit bilinear, middle",
     200,
     100,
     {0, 299, 0, 299},
     FitMode::AutoFit,
     false,
     Sampling::Bilinear,
     150,
     150,
     {100, 50, 7}},
    // Actual size in a rectangle that does not start at 0: one picture pixel per pixel.
    {"actual size, offset rectangle",
     20,
     10,
     {100, 139, 50, 69},
     FitMode::ActualSize,
     false,
     Sampling::Bilinear,
     113,
     58,
     {3, 3, 7}},
    {"actual size, outside the picture",
     20,
     10,
     {100, 139, 50, 69},
     FitMode::ActualSize,
     false,
     Sampling::Bilinear,
     105,
     58,
     kGrey},
    // A pass counting rows up the picture: its first line is the picture's bottom row.
    {"rows up, first line",
     20,
     10,
     {0, 19, 0, 9},
     FitMode::ActualSize,
     true,
     Sampling::Bilinear,
     4,
     0,
     {4, 9, 7}},
    {"rows up, last line",
     20,
     10,
     {0, 19, 0, 9},
     FitMode::ActualSize,
     true,
     Sampling::Nearest,
     4,
     9,
     {4, 0, 7}},
    // Fit to width of a short picture: centred rows, grey above and below.
    {"width, above the picture",
     20,
     10,
     {0, 39, 0, 39},
     FitMode::FitWidth,
     false,
     Sampling::Nearest,
     20,
     5,
     kGrey},
    {"width, inside the picture",
     20,
     10,
     {0, 39, 0, 39},
     FitMode::FitWidth,
     false,
     Sampling::Nearest,
     39,
     29,
     {19, 9, 7}},
};

TEST(BackgroundSampler, PutsThePlacedPartOfThePictureUnderEachPixel) {
    for (const SampleCase& c : kSamples) {
        const Picture picture = Gradient(c.w, c.h);
        const CBackgroundSampler sampler({&picture, c.fit}, c.rect, c.rowsUp, c.sampling, kGrey);
        EXPECT_EQ(sampler.BackgroundPixel(c.x, c.y), c.expected) << c.name;
        // A whole line gives the same colour at the same column.
        std::vector<Rgb> line(static_cast<std::size_t>(c.rect.x1 - c.rect.x0 + 1));
        sampler.BackgroundLine(c.rect.x0, c.y, line);
        EXPECT_EQ(line[static_cast<std::size_t>(c.x - c.rect.x0)], c.expected) << c.name;
    }
}

TEST(BackgroundSampler, WithoutAUsablePictureEveryPixelIsTheBackgroundColour) {
    Picture damaged = Gradient(8, 8);
    damaged.pixels.resize(10);  // a picture whose rows are not all there
    const Picture& cut = damaged;
    const Picture empty;
    for (const Picture* picture : {static_cast<const Picture*>(nullptr), &cut, &empty}) {
        const CBackgroundSampler sampler({picture, FitMode::FitWidthHeight}, {0, 9, 0, 9}, false,
                                         Sampling::Bilinear, kGrey);
        EXPECT_FALSE(sampler.Shows());
        EXPECT_EQ(sampler.BackgroundPixel(5, 5), kGrey);
    }
}

TEST(BackgroundSampler, AnEmptyScenePassShowsThePictureTheSameOnEveryThreadCount) {
    const Picture picture = Gradient(64, 48);
    ScanContext context;
    context.rect = {0, 99, 0, 79};
    context.pass = PassKind::Shading;
    context.background = {&picture, FitMode::FitWidthHeight};
    std::vector<std::vector<Rgb>> results;
    for (const int threads : {1, 4}) {
        context.threads = threads;
        CPictureSink sink(context.rect);
        CProgress progress;
        ASSERT_TRUE(RunLinePass(context, sink, progress, 7));
        results.push_back(sink.Pixels());
    }
    EXPECT_EQ(results[0], results[1]);
    const CBackgroundSampler sampler(context.background, context.rect, false, Sampling::Bilinear,
                                     kGrey);
    EXPECT_EQ(results[0][static_cast<std::size_t>(79 * 100 + 99)], sampler.BackgroundPixel(99, 79));
    EXPECT_EQ(results[0][0], (Rgb{0, 0, 7}));
}

}  // namespace
}  // namespace orvane
