// Black-and-white bitmaps traced into closed outline curves.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/bitmap_trace.h"
#include "interaction/program.h"
#include "interaction/temp_folder.h"
#include "model/bmp_reader.h"
#include "model/curve.h"
#include "model/object_list.h"

namespace orvane {
namespace {

// A 24-bit picture, white except the pixels dark() names.
template <class Dark>
Picture MakePicture(int w, int h, Dark dark) {
    Picture p;
    p.width = w;
    p.height = h;
    // Bitmap rows are padded to a multiple of four bytes: 6 pixels take 18 bytes and are stored in
    // 20. BitmapFile relies on this, as it copies the rows unchanged.
    p.rowBytes = ((w * 3 + 3) / 4) * 4;
    // Fills the padding bytes as well as the white pixels.
    p.pixels.assign(static_cast<size_t>(p.rowBytes) * h, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (dark(x, y))
                for (int k = 0; k < 3; ++k)
                    p.pixels[static_cast<size_t>(y) * p.rowBytes + x * 3 + k] = 0;
    return p;
}

// Appends the lowest byte first, the byte order of bitmap files: 0x12345678 becomes 78 56 34 12.
// The shift makes the result independent of the byte order of the machine.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The bytes of an uncompressed 24-bit bitmap file of picture.
std::vector<std::uint8_t> BitmapFile(const Picture& p) {
    std::vector<std::uint8_t> b = {'B', 'M'};
    // The file size counts both headers, 14 + 40 = 54 bytes, and the padded pixel rows.
    Put32(b, static_cast<std::uint32_t>(54 + p.pixels.size()));
    Put32(b, 0);
    // Offset of the pixel data, stored from byte 10 on. It fits in the lowest byte, which is why
    // the damaged file further down needs just that byte changed.
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(p.width));
    // A positive height means that rows are stored from the bottom up, so row 0 of the picture is
    // its lowest.
    Put32(b, static_cast<std::uint32_t>(p.height));
    Put16(b, 1);
    Put16(b, 24);
    // Compression 0: plain pixels without run lengths.
    Put32(b, 0);
    Put32(b, static_cast<std::uint32_t>(p.pixels.size()));
    // The resolution, in pixels per metre. It does not set the size of the curves: with the same
    // value here, a pixel becomes 1 unit in a picture 100 wide and 25 units in one 4 wide.
    Put32(b, 1000);
    Put32(b, 1000);
    Put32(b, 0);
    Put32(b, 0);
    b.insert(b.end(), p.pixels.begin(), p.pixels.end());
    return b;
}

TEST(BitmapTrace, OutlinesRunAroundDarkRegionsAndTheirHoles) {
    // A 3 x 3 ring around a light pixel, and one pixel touching it only at a corner.
    const Picture p = MakePicture(6, 5, [](int x, int y) {
        const bool ring = x >= 0 && x <= 2 && y >= 0 && y <= 2 && !(x == 1 && y == 1);
        return ring || (x == 3 && y == 3);
    });
    const std::vector<std::vector<Vec3f>> loops = TraceDarkOutlines(p);
    // Pixels that meet only at a corner are not joined. The ring and the lone pixel share the
    // point (3, 3) but give separate loops, and the hole adds the third.
    ASSERT_EQ(loops.size(), 3u);
    // Outer boundary of the ring, counter-clockwise from its lowest left corner.
    EXPECT_EQ(loops[0], (std::vector<Vec3f>{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}}));
    // The hole runs clockwise, the lone pixel counter-clockwise.
    EXPECT_EQ(loops[1], (std::vector<Vec3f>{{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}}));
    // Loops list corners only, so straight runs are merged, and the first point is not repeated at
    // the end.
    EXPECT_EQ(loops[2], (std::vector<Vec3f>{{3, 3, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}}));
    // A picture without dark pixels gives an empty list, not an outline of its border.
    EXPECT_TRUE(TraceDarkOutlines(MakePicture(4, 4, [](int, int) { return false; })).empty());
}

TEST(BitmapTrace, SquareImportsAsOneClosedCurveCentredAtTheOrigin) {
    CProgram program;
    testing::CTempFolder folder;
    const std::string path = folder.Path() + "square.bmp";
    {
        const std::vector<std::uint8_t> bytes = BitmapFile(MakePicture(
            100, 50, [](int x, int y) { return x >= 40 && x < 60 && y >= 15 && y < 35; }));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the import opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_EQ(ImportBitmap(path, ObjectList()).appended, 1);
    const auto* curve = dynamic_cast<const CCurve*>(ObjectList().First());
    ASSERT_NE(curve, nullptr);
    // The dark pixels cover x 40 to 60 and y 15 to 35, edges included. Less the picture's centre
    // (50, 25), at 1 unit per pixel, that is -10 to 10 both ways.
    EXPECT_EQ(curve->m_points,
              (std::vector<Vec3f>{{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}}));
    // The closing edge comes from this flag, as the four points do not return to the first.
    EXPECT_EQ(curve->m_closed, 1);
    EXPECT_EQ(curve->m_steps, 0);
    EXPECT_EQ(curve->m_cvsHidden, 1);
}

TEST(BitmapTrace, TheFrontAndRightPlanesTakeThePictureUpright) {
    CProgram program;
    testing::CTempFolder folder;
    const std::string path = folder.Path() + "square.bmp";
    {
        const std::vector<std::uint8_t> bytes =
            BitmapFile(MakePicture(4, 2, [](int x, int y) { return x == 3 && y == 1; }));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_EQ(ImportBitmap(path, ObjectList(), PicturePlane::XZ).appended, 1);
    // Appends to the same list, so the YZ curve follows the XZ one and is reached through m_next.
    ASSERT_EQ(ImportBitmap(path, ObjectList(), PicturePlane::YZ).appended, 1);
    const auto* front = static_cast<const CCurve*>(ObjectList().First());
    const auto* right = static_cast<const CCurve*>(front->m_next);
    // The pixel at the top right corner spans x 1 to 2 and row 1 to 2 of a 4 x 2 picture.
    EXPECT_EQ(front->m_points,
              (std::vector<Vec3f>{{25, 0, 0}, {50, 0, 0}, {50, 0, 25}, {25, 0, 25}}));
    // A pixel is 100 / 4 = 25 units. Column 3 to 4 less the centre 2 gives 25 to 50, here along y;
    // row 1 to 2 less the centre 1 gives 0 to 25, along z in both planes.
    EXPECT_EQ(right->m_points,
              (std::vector<Vec3f>{{0, 25, 0}, {0, 50, 0}, {0, 50, 25}, {0, 25, 25}}));
}

std::string Fixture(const std::string& name) {
    return std::string(ORVANE_TEST_DATA_DIR) + "/bitmap/" + name;
}

TEST(BitmapTrace, PicturesFromOtherProgramsTraceToTheSameCurves) {
    // One picture as ImageMagick and Pillow write it (tests/data/bitmap/make_fixtures.sh).
    CProgram program;
    // The plain 24-bit file goes into the program's list and serves as the reference for the
    // others.
    ASSERT_EQ(ImportBitmap(Fixture("plain24.bmp"), ObjectList()).error, "");
    std::vector<std::vector<Vec3f>> expected;
    for (const CModelObject* o = ObjectList().First(); o != nullptr; o = o->m_next)
        expected.push_back(static_cast<const CCurve*>(o)->m_points);
    // Guards the comparisons below: with no reference curves, files that import nothing would
    // match too.
    ASSERT_GE(expected.size(), 3u);
    for (const char* file :
         {"plain4.bmp", "rle8.bmp", "os2_4.bmp", "os2_24.bmp", "pillow8.bmp", "pillow1.bmp"}) {
        SCOPED_TRACE(file);
        // A fresh list per file, so that curves of the previous one are not counted again.
        CObjectList list;
        const ImportResult result = ImportBitmap(Fixture(file), list);
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.appended, static_cast<int>(expected.size()));
        std::vector<std::vector<Vec3f>> curves;
        for (const CModelObject* o = list.First(); o != nullptr; o = o->m_next)
            curves.push_back(static_cast<const CCurve*>(o)->m_points);
        // Exact equality, so the order of the curves, their starting points and their coordinates
        // must agree whatever the encoding.
        EXPECT_EQ(curves, expected);
    }
}

TEST(BitmapTrace, UnreadableFilesSayWhyAndImportNothing) {
    CProgram program;
    testing::CTempFolder folder;
    // A valid file apart from the one byte changed next, so the error can come from the offset
    // alone.
    std::vector<std::uint8_t> contradicting =
        BitmapFile(MakePicture(4, 4, [](int, int) { return true; }));
    contradicting[10] = 0;  // pixel data "at" the file header
    const struct {
        const char* file;
        std::vector<std::uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"text.bmp", {'B', 'M', ' ', 'n', 'o', 't'}, "This is not a Windows bitmap file!"},
        {"offset.bmp", contradicting,
         "The bitmap is damaged: its pixel data begins inside its headers!"},
    };
    // The first case starts with the right two letters but ends after six bytes, so the signature
    // by itself must not be enough to accept a file.
    for (const auto& c : cases) {
        const std::string path = folder.Path() + c.file;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        const ImportResult result = ImportBitmap(path, ObjectList());
        EXPECT_EQ(result.appended, 0);
        EXPECT_EQ(result.error, c.error);
    }
    const std::string missing = folder.Path() + "missing.bmp";
    // The message carries the full path and, in brackets, the system's own reason.
    EXPECT_EQ(ImportBitmap(missing, ObjectList()).error,
              "Cannot read the file " + missing + "! (No such file or directory)");
    // Checked once after the three failures: none may leave an object in the program's list.
    EXPECT_EQ(ObjectList().First(), nullptr);
}

}  // namespace
}  // namespace orvane
