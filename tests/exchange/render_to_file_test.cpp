// Render to file: the bitmap's byte layout, the colour picture streamed in bands (the same bytes
// on any number of threads), the outline drawing, and what a stopped or failed run leaves.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "exchange/bmp_writer.h"
#include "exchange/outline_drawing.h"
#include "exchange/render_to_file.h"
#include "model/bmp_reader.h"
#include "shell/progress.h"
#include "solids/scan_fixtures.h"
#include "support/scripted_progress.h"

namespace orvane {
namespace {

using testing::CLinkedObjects;
using testing::CScriptedProgress;
using testing::Sphere;

// Joins four bytes, lowest first: 0x81 0x02 0x00 0x00 gives 129 + 2 * 256 = 641. The top byte is
// widened to unsigned before its shift, because a byte of 128 or more shifted by 24 as an int
// would run into the sign bit. There is no bounds check, so at + 3 must lie inside the vector.
std::uint32_t Little32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Binary mode keeps line-end bytes untranslated. A file that cannot be opened gives an empty
// vector and no error, so callers check the size or the content.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a folder of its own, named after the test, so that tests running side by side do
// not overwrite each other's pictures.
class RenderToFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("orvane-render-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left. The test that counts directory entries depends
        // on starting with an empty folder.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // A sphere of radius 2, seen from the front at 2 units per half height.
    RenderFileResult Render(RenderFileSettings settings, CProgress& progress, int threads = 1,
                            bool withSphere = true, Vec3f at = {}) {
        // The scene takes only the head of this chain, so the chain has to stay alive until
        // RenderToFile returns.
        CLinkedObjects chain;
        if (withSphere) {
            auto sphere = Sphere(2.0f);
            sphere->MoveBy(at, 0, 1);
            chain.Add(std::move(sphere));
        }
        ScanContext scene;
        scene.objects = chain.First();
        scene.threads = threads;
        // The tests never create the folder "none", so no material files found there can change
        // the expected colours.
        scene.materialFolder = (m_folder / "none").string() + "/";
        return RenderToFile(scene, {Identity(), 5.0f, 1.0f}, settings, progress);
    }
    RenderFileSettings Settings(const char* name, int w, int h, int a = 1) const {
        RenderFileSettings s;
        s.fileName = (m_folder / name).string();
        s.width = w;
        s.height = h;
        s.antialias = a;
        return s;
    }

    std::filesystem::path m_folder;
};

TEST(BmpWriter, RowsArePaddedAndTheSizeFieldCountsTheFiller) {
    CFileSink sink;
    // 641 pixels take 1923 bytes, which is not a multiple of four, so every row needs one filler
    // byte and takes 1924.
    CBmpWriter writer(sink, 641, 2);
    const std::vector<Rgb> row(641, Rgb{10, 20, 30});
    writer.WriteRow(row);
    writer.WriteRow(row);
    ASSERT_TRUE(writer.Finish());
    ASSERT_TRUE(sink.Commit());
    const std::vector<std::uint8_t> bytes(sink.Text().begin(), sink.Text().end());
    // 54 is the 14-byte file header plus the 40-byte info header; with two rows the file has 54 +
    // 3848 = 3902 bytes.
    ASSERT_EQ(bytes.size(), 54u + 2 * 1924u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Little32At(bytes, 2), 54u + 2 * 1924u);
    // Offset 10 holds where the pixels start, 14 the info header's size, 18 and 22 the width and
    // height, 38 and 42 the pixels per metre.
    EXPECT_EQ(Little32At(bytes, 10), 54u);
    EXPECT_EQ(Little32At(bytes, 14), 40u);
    EXPECT_EQ(Little32At(bytes, 18), 641u);
    EXPECT_EQ(Little32At(bytes, 22), 2u);
    EXPECT_EQ(Little32At(bytes, 38), 1000u);
    EXPECT_EQ(Little32At(bytes, 42), 1000u);
    EXPECT_EQ(bytes[28], 24);
    // Blue, green, red, then one filler byte at the end of the row.
    EXPECT_EQ(bytes[54], 30);
    EXPECT_EQ(bytes[55], 20);
    EXPECT_EQ(bytes[56], 10);
    // Bytes 0 to 1922 of the row are colour and 1923 is the filler, so the next row's first blue
    // byte lies at 1924.
    EXPECT_EQ(bytes[54 + 1923], 0);
    EXPECT_EQ(bytes[54 + 1924], 30);
}

TEST(BmpWriter, SizesWhoseFileSizePasses32BitsAreRefused) {
    struct Case {
        std::uint32_t w, h;
        bool fits;
    };
    // 30000 x 30000 needs about 2.7e9 bytes, too many for a signed 32-bit number but not for an
    // unsigned one. 40000 x 40000 needs 4.8e9 and passes 4294967295. A million squared needs 3e12,
    // which would wrap to about 2.1e9 in 32 bits and seem to fit, so the limit has to be tested
    // before any narrowing.
    for (const Case& c : {Case{1, 1, true}, Case{30000, 30000, true}, Case{40000, 40000, false},
                          Case{1000000, 1000000, false}, Case{0, 5, false}}) {
        EXPECT_EQ(BmpFileBytes(c.w, c.h).has_value(), c.fits) << c.w << " x " << c.h;
    }
    // The settings check has to refuse the same size as BmpFileBytes, so that the user hears of it
    // before a render starts. An empty text means no problem.
    RenderFileSettings settings;
    settings.width = 40000;
    settings.height = 40000;
    EXPECT_FALSE(RenderSettingsProblem(settings).empty());
    settings.width = 640;
    settings.height = 480;
    EXPECT_TRUE(RenderSettingsProblem(settings).empty());
}

TEST_F(RenderToFileTest, AntiAlias3WritesTheOutputSizeFromThreeTimesTheSamples) {
    CScriptedProgress progress;
    const RenderFileResult result = Render(Settings("a.bmp", 640, 480, 3), progress);
    ASSERT_EQ(result.status, RenderFileStatus::Written) << result.error;
    EXPECT_EQ(result.rows, 480u);
    const std::vector<std::uint8_t> bytes = FileBytes(m_folder / "a.bmp");
    // Three samples each way make 1920 x 1440 samples, yet the file keeps 640 x 480 pixels. A row
    // is 640 * 3 = 1920 bytes and needs no filler.
    ASSERT_EQ(bytes.size(), 54u + 480u * 1920u);
    const std::optional<Picture> picture = DecodeBitmap(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 480);
    // A corner shows the background, the middle the sphere.
    EXPECT_EQ(picture->Pixel(0, 0)[0], 200);
    EXPECT_NE(picture->Pixel(320, 240)[0], 200);
    // The progress never passes 100% and ends there.
    ASSERT_FALSE(progress.fractions.empty());
    for (double f : progress.fractions)
        EXPECT_LE(f, 1.0);
    // Exact equality is meant: the last report has to be 1.0 itself, not a sum of steps that comes
    // close to it.
    EXPECT_EQ(progress.fractions.back(), 1.0);
}

TEST_F(RenderToFileTest, TheBackgroundPictureLiesAtTheSamePlaceWhateverTheAntiAlias) {
    // A 20 x 10 picture of one colour, in actual size and stretched, in a 40 x 40 file.
    Picture picture;
    picture.width = 20;
    picture.height = 10;
    picture.rowBytes = 60;
    picture.pixels.resize(600);
    // With a single colour, averaging samples inside the picture changes nothing, so a difference
    // between the files can only come from where its edges fall.
    for (std::size_t k = 0; k < picture.pixels.size(); k += 3) {
        picture.pixels[k] = 30;  // blue, green, red
        picture.pixels[k + 1] = 90;
        picture.pixels[k + 2] = 150;
    }
    for (const FitMode fit : {FitMode::ActualSize, FitMode::FitWidth}) {
        std::vector<std::vector<std::uint8_t>> files;
        // Each factor writes over the same b.bmp, so the bytes are collected before the next turn.
        for (const int factor : {1, 2, 3}) {
            ScanContext scene;
            scene.materialFolder = (m_folder / "none").string() + "/";
            scene.background = {&picture, fit};
            CSilentProgress progress;
            const RenderFileSettings settings = Settings("b.bmp", 40, 40, factor);
            ASSERT_EQ(RenderToFile(scene, {Identity(), 5.0f, 1.0f}, settings, progress).status,
                      RenderFileStatus::Written);
            files.push_back(FileBytes(m_folder / "b.bmp"));
        }
        const std::optional<Picture> written = DecodeBitmap(files[0]);
        ASSERT_TRUE(written);
        // Actual size: the picture's 20 x 10 pixels in the middle, grey round them.
        const int inside = fit == FitMode::ActualSize ? 10 : 0;
        // In actual size the picture covers columns 10 to 29 and rows 15 to 24. Fitted to the
        // width it doubles to 40 x 20 and covers all columns and rows 10 to 29. Column 10 or 0 is
        // therefore its first column.
        EXPECT_EQ(written->Pixel(inside, 20)[2], 150);
        EXPECT_EQ(written->Pixel(20, 15)[1], 90);
        EXPECT_EQ(written->Pixel(20, 5)[0], 200);
        // The pixel just outside: column 9 is left of the picture in actual size, and row 35 is
        // above the stretched one. Row 5, checked before, is below both.
        EXPECT_EQ(written->Pixel(inside == 0 ? 20 : 9, inside == 0 ? 35 : 20)[0], 200);
        // Whole files are compared. An edge shifted by a single sample would mix grey into the
        // border pixels and show up here.
        EXPECT_TRUE(files[1] == files[0]) << "anti-alias 2";
        EXPECT_TRUE(files[2] == files[0]) << "anti-alias 3";
    }
}

TEST_F(RenderToFileTest, TheTopOfTheViewIsTheLastRowOfTheFile) {
    CSilentProgress progress;
    // The half height of 5 units is 30 pixels, so a unit is 6. Moved up by 3, the sphere has its
    // centre near row 48 and a radius of 12 rows, which puts row 50 inside it and row 5 far below.
    ASSERT_EQ(Render(Settings("up.bmp", 80, 60), progress, 1, true, {0, 3, 0}).status,
              RenderFileStatus::Written);
    const std::optional<Picture> picture = ReadBitmapFile((m_folder / "up.bmp").string());
    ASSERT_TRUE(picture);
    // The sphere sits above the centre: the file's bottom rows hold only background.
    EXPECT_EQ(picture->Pixel(40, 5)[0], 200);
    EXPECT_NE(picture->Pixel(40, 50)[0], 200);
}

TEST_F(RenderToFileTest, EveryThreadCountWritesTheSameBytes) {
    CSilentProgress progress;
    ASSERT_EQ(Render(Settings("one.bmp", 150, 110, 2), progress, 1).status,
              RenderFileStatus::Written);
    const std::vector<std::uint8_t> one = FileBytes(m_folder / "one.bmp");
    // 110 rows do not divide evenly by 3 or 7, so uneven shares of the work are covered too.
    for (int threads : {2, 3, 7}) {
        ASSERT_EQ(Render(Settings("many.bmp", 150, 110, 2), progress, threads).status,
                  RenderFileStatus::Written);
        EXPECT_EQ(FileBytes(m_folder / "many.bmp"), one) << threads << " threads";
    }
}

TEST_F(RenderToFileTest, AStoppedRenderLeavesAValidPictureOfTheRowsWritten) {
    for (int threads : {1, 4}) {
        CScriptedProgress progress(20);
        const RenderFileResult result = Render(Settings("stop.bmp", 90, 100), progress, threads);
        ASSERT_EQ(result.status, RenderFileStatus::Stopped);
        // The stop has to fall inside the picture. With no rows or all 100 the checks below would
        // say nothing about a partial file.
        ASSERT_GT(result.rows, 0u);
        ASSERT_LT(result.rows, 100u);
        const std::vector<std::uint8_t> bytes = FileBytes(m_folder / "stop.bmp");
        // A row of 90 pixels is 270 bytes and two of filler. The size and height fields have to
        // match the rows really written, not the 100 asked for, or a reader would look for pixels
        // past the end.
        EXPECT_EQ(bytes.size(), 54u + result.rows * 272u);
        EXPECT_EQ(Little32At(bytes, 2), bytes.size());
        const std::optional<Picture> picture = DecodeBitmap(bytes);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->height, static_cast<int>(result.rows));
    }
}

TEST_F(RenderToFileTest, AnEarlierFileSurvivesARunThatWritesNothing) {
    {
        // The inner block closes the stream, so the old text is on disk before the render starts.
        std::ofstream old(m_folder / "keep.bmp");
        old << "earlier";
    }
    CSilentProgress progress;
    progress.Cancel();  // stopped before the first row
    // Cancelled, unlike Stopped, means that no row was written, so the earlier file must stay as
    // it was.
    EXPECT_EQ(Render(Settings("keep.bmp", 50, 50), progress).status, RenderFileStatus::Cancelled);
    const std::vector<std::uint8_t> bytes = FileBytes(m_folder / "keep.bmp");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "earlier");
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder))
        ++left;
    EXPECT_EQ(left, 1u);  // no temporary file left behind
}

TEST_F(RenderToFileTest, AnUnwritableNameIsReportedWithTheSystemsReason) {
    CSilentProgress progress;
    // The subfolder does not exist and the render is not expected to create it, so opening the
    // file fails.
    RenderFileSettings settings = Settings("no-such-folder/x.bmp", 10, 10);
    const RenderFileResult result = Render(settings, progress);
    EXPECT_EQ(result.status, RenderFileStatus::Unwritable);
    EXPECT_FALSE(result.error.empty());
    // An empty name is a fault of the settings and not of the system, hence Refused and not
    // Unwritable.
    settings.fileName.clear();
    EXPECT_EQ(Render(settings, progress).status, RenderFileStatus::Refused);
}

// The black (crease) pixels of an outline drawing.
int BlackPixels(const Picture& picture) {
    // Only the first channel is compared, which is enough for a drawing in black, white and greys;
    // anything darker than half counts as black.
    int black = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            black += picture.Pixel(x, y)[0] < 128 ? 1 : 0;
    return black;
}

TEST_F(RenderToFileTest, OutlineDrawings) {
    CSilentProgress progress;
    RenderFileSettings settings = Settings("outline.bmp", 120, 100);
    settings.kind = PictureKind::OutlineDrawing;
    ASSERT_EQ(Render(settings, progress, 1, false).status, RenderFileStatus::Written);
    std::optional<Picture> picture = ReadBitmapFile(settings.fileName);
    ASSERT_TRUE(picture);
    EXPECT_EQ(BlackPixels(*picture), 0) << "an empty model is white";

    // Same file name as the empty drawing, so the picture has to be read again after each render.
    ASSERT_EQ(Render(settings, progress).status, RenderFileStatus::Written);
    picture = ReadBitmapFile(settings.fileName);
    ASSERT_TRUE(picture);
    const int coarse = BlackPixels(*picture);
    // The silhouette: black where the sphere's rim crosses the middle row (radius 2 of a half
    // height of 5 units: 20 pixels from the centre), white in the corner.
    const auto darkNear = [&](int x0, int y) {
        // Allows two columns either way, so the rim may lie at columns 38 to 42 or 78 to 82. The
        // lambda refers to the picture variable and sees whatever it holds at the time of the
        // call.
        for (int x = x0 - 2; x <= x0 + 2; ++x)
            if (picture->Pixel(x, y)[0] < 128)
                return true;
        return false;
    };
    EXPECT_TRUE(darkNear(60 - 20, 50));
    EXPECT_TRUE(darkNear(60 + 20, 50));
    EXPECT_EQ(picture->Pixel(2, 2)[0], 255);

    settings.sensitivity = 100;
    ASSERT_EQ(Render(settings, progress).status, RenderFileStatus::Written);
    picture = ReadBitmapFile(settings.fileName);
    ASSERT_TRUE(picture);
    EXPECT_GT(BlackPixels(*picture), coarse) << "sensitivity 100 draws more creases than 10";
}

// The RGB rows of a PNG file, top row first; empty when it cannot be read.
std::vector<std::uint8_t> PngPixels(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // Set between the two libpng calls: it selects 8-bit RGB output, and PNG_IMAGE_SIZE computes
    // the buffer size from it.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    // Written only on success. After a failure the caller's zeros remain, and its size assertions
    // stop the test before it indexes an empty vector.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

TEST_F(RenderToFileTest, APngNameWritesThePicturesOfTheBitmapTopRowFirst) {
    CSilentProgress progress;
    ASSERT_EQ(Render(Settings("p.bmp", 80, 60, 2), progress, 3, true, {0, 3, 0}).status,
              RenderFileStatus::Written);
    // The capital suffix also shows that the format is chosen from the name without regard to
    // case.
    ASSERT_EQ(Render(Settings("p.PNG", 80, 60, 2), progress, 3, true, {0, 3, 0}).status,
              RenderFileStatus::Written);
    const std::optional<Picture> bmp = ReadBitmapFile((m_folder / "p.bmp").string());
    ASSERT_TRUE(bmp);
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> png = PngPixels((m_folder / "p.PNG").string(), width, height);
    ASSERT_EQ(width, 80);
    ASSERT_EQ(height, 60);
    int differing = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            // The bitmap's row 0 is the bottom one, so PNG row 10 is compared with bitmap row 49.
            // The channels are reversed as well: red is p[0] but b[2].
            const std::uint8_t* b = bmp->Pixel(x, 59 - y);
            const std::uint8_t* p = &png[static_cast<std::size_t>((y * 80 + x) * 3)];
            differing += (p[0] != b[2] || p[1] != b[1] || p[2] != b[0]) ? 1 : 0;
        }
    }
    // The same view scanned from the other end: the same picture but for rounding at edges.
    EXPECT_LT(differing, 80 * 60 / 100);
    EXPECT_NE(png[static_cast<std::size_t>((10 * 80 + 40) * 3)], 200) << "the sphere is on top";
}

TEST(OutlineBend, StraightIsNoBendAndACornerIsOne) {
    // Taken as slopes, equal values run straight on, while 1 and -1 meet at a right angle and give
    // the full 1. A slope of 1e20 against a flat one is nearly a right angle too, and such a steep
    // value must not spoil the result.
    EXPECT_NEAR(Bend(0.5, 0.5), 0.0, 1e-12);
    EXPECT_NEAR(Bend(1.0, -1.0), 1.0, 1e-12);
    EXPECT_GT(Bend(1e20, 0.0), 0.99);
}

}  // namespace
}  // namespace orvane
