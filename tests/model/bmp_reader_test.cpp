// The bitmap reader: 1, 4, 8 and 24 bits per pixel, RLE8 and RLE4, OS/2 headers into blue,
// green, red rows, and files it must refuse, with their reason, without reading outside them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "model/bmp_reader.h"

namespace orvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutInt32(Bytes& bytes, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}
void PutInt16(Bytes& bytes, std::int16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// A bitmap of width x height at `bits` whose palette entry i is (blue i, green 2i, red 255-i)
// and whose pixel (x, y) has the value (x + 2y) mod 2^bits (for 24 bits: blue x, green y, red 7;
// other bit counts above 8 have zero pixels and no palette).
Bytes MakeBitmap(int width, int height, int bits, std::int32_t compression = 0) {
    const int entries = bits <= 8 ? 1 << bits : 0;
    const int sourceRow = ((width * bits + 31) / 32) * 4;
    const int rows = height < 0 ? -height : height;
    Bytes bytes = {'B', 'M'};
    PutInt32(bytes, 54 + entries * 4 + sourceRow * rows);
    PutInt32(bytes, 0);
    PutInt32(bytes, 54 + entries * 4);
    PutInt32(bytes, 40);
    PutInt32(bytes, width);
    PutInt32(bytes, height);
    PutInt16(bytes, 1);
    PutInt16(bytes, static_cast<std::int16_t>(bits));
    PutInt32(bytes, compression);
    for (int i = 0; i < 5; ++i)
        PutInt32(bytes, 0);
    for (int i = 0; i < entries; ++i)
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(2 * i),
                                   static_cast<std::uint8_t>(255 - i), 0});
    for (int y = 0; y < rows; ++y) {
        Bytes row(static_cast<std::size_t>(sourceRow), 0);
        for (int x = 0; x < width; ++x) {
            if (bits == 24) {
                row[x * 3] = static_cast<std::uint8_t>(x);
                row[x * 3 + 1] = static_cast<std::uint8_t>(y);
                row[x * 3 + 2] = 7;
                continue;
            }
            if (entries == 0)
                continue;
            const int value = (x + 2 * y) % entries;
            const int bit = x * bits;
            row[bit / 8] |= static_cast<std::uint8_t>(value << (8 - bits - bit % 8));
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

TEST(BmpReader, ReadsEveryBitCountIntoPaddedBgrRows) {
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        const std::optional<Picture> picture = DecodeBitmap(MakeBitmap(5, 3, bits));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 5);
        EXPECT_EQ(picture->height, 3);
        EXPECT_EQ(picture->rowBytes, 16);
        ASSERT_EQ(picture->pixels.size(), 48u);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const std::uint8_t* bgr = picture->Pixel(x, y);
                if (bits == 24) {
                    EXPECT_EQ(bgr[0], x);
                    EXPECT_EQ(bgr[1], y);
                    EXPECT_EQ(bgr[2], 7);
                } else {
                    const int i = (x + 2 * y) % (1 << bits);
                    EXPECT_EQ(bgr[0], i);
                    EXPECT_EQ(bgr[1], 2 * i);
                    EXPECT_EQ(bgr[2], 255 - i);
                }
            }
        }
    }
}

TEST(BmpReader, TopDownFilesComeOutBottomRowFirst) {
    const std::optional<Picture> upright = DecodeBitmap(MakeBitmap(2, 3, 24));
    const std::optional<Picture> topDown = DecodeBitmap(MakeBitmap(2, -3, 24));
    ASSERT_TRUE(upright && topDown);
    EXPECT_EQ(topDown->height, 3);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(topDown->Pixel(0, y)[1], upright->Pixel(0, 2 - y)[1]);
}

TEST(BmpReader, RefusesWhatItCannotRead) {
    auto with = [](Bytes bytes, std::size_t at, std::int32_t value) {
        Bytes patch;
        PutInt32(patch, value);
        std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<long>(at));
        return bytes;
    };
    const Bytes good = MakeBitmap(5, 3, 8);
    Bytes notBm = good;
    notBm[0] = 'X';
    const std::vector<Bytes> bad = {
        Bytes{},
        notBm,
        MakeBitmap(5, 3, 16),
        MakeBitmap(5, 3, 32),
        MakeBitmap(5, 3, 24, 1),                    // run lengths of 24-bit pixels
        MakeBitmap(5, 3, 8, 3),                     // bit fields
        with(good, 18, 0),                          // no width
        with(good, 18, -5),                         // negative width
        with(good, 22, 0),                          // no height
        with(good, 18, 0x40000000),                 // rows far beyond the file
        with(good, 22, 0x7FFFFFFF),                 // height beyond the file
        with(good, 10, 0x7FFFFFF0),                 // pixel data beyond the end
        with(good, 10, -1),                         // negative pixel offset
        with(good, 14, 12),                         // read as OS/2: height 0
        with(good, 14, 0x7FFFFFFF),                 // header larger than the file
        with(MakeBitmap(60000, 1, 24), 22, 60000),  // more pixels than allowed or present
    };
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_FALSE(DecodeBitmap(bad[i])) << i;
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(DecodeBitmap(Bytes(good.begin(), good.begin() + static_cast<long>(cut))));
    EXPECT_FALSE(ReadBitmapFile(""));
    EXPECT_FALSE(ReadBitmapFile("/nonexistent/folder/x.bmp"));
}

TEST(BmpReader, APaletteCutShortLeavesTheMissingEntriesBlack) {
    Bytes bytes = MakeBitmap(4, 1, 8);
    // Keep two palette entries: pixel data right after them.
    Bytes shortFile(bytes.begin(), bytes.begin() + 54 + 8);
    shortFile.insert(shortFile.end(), bytes.end() - 4, bytes.end());
    shortFile[10] = 54 + 8;
    shortFile[11] = 0;
    const std::optional<Picture> picture = DecodeBitmap(shortFile);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixel(1, 0)[1], 2);  // entry 1
    EXPECT_EQ(picture->Pixel(3, 0)[2], 0);  // entry 3 is not in the file
}

Bytes With32(Bytes bytes, std::size_t at, std::int32_t value) {
    Bytes patch;
    PutInt32(patch, value);
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<long>(at));
    return bytes;
}

// The headers and palette of MakeBitmap at bits with run-length compression, then data.
Bytes RunLengthBitmap(int width, int height, int bits, const Bytes& data) {
    Bytes bytes = MakeBitmap(width, height, bits, bits == 8 ? 1 : 2);
    bytes.resize(54 + (std::size_t{1} << bits) * 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// The palette indices of a picture decoded from MakeBitmap's palette (entry i has blue i).
std::vector<std::vector<int>> Indices(const Picture& picture) {
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            rows[static_cast<std::size_t>(y)].push_back(picture.Pixel(x, y)[0]);
    return rows;
}

TEST(BmpReader, RunLengthPixelsAreDecodedWithTheirEscapes) {
    // RLE4, 6 x 2: a run of alternating nibbles, a single pixel, end of line; an absolute run
    // of three, a move right by one (the skipped pixel takes entry 0), a run, end of bitmap.
    const std::optional<Picture> rle4 = DecodeBitmap(RunLengthBitmap(
        6, 2, 4, {5, 0x12, 1, 0x70, 0, 0, 0, 3, 0x34, 0x50, 0, 2, 1, 0, 2, 0x9A, 0, 1}));
    ASSERT_TRUE(rle4);
    EXPECT_EQ(Indices(*rle4),
              (std::vector<std::vector<int>>{{1, 2, 1, 2, 1, 7}, {3, 4, 5, 0, 9, 10}}));
    // RLE8, 5 x 3: an absolute run of three padded to a word, a run clipped at the right edge,
    // end of line, a move right by two, a run, the last row left blank by the end of bitmap.
    const std::optional<Picture> rle8 = DecodeBitmap(
        RunLengthBitmap(5, 3, 8, {0, 3, 200, 201, 202, 0, 4, 9, 0, 0, 0, 2, 2, 0, 2, 77, 0, 1}));
    ASSERT_TRUE(rle8);
    EXPECT_EQ(Indices(*rle8), (std::vector<std::vector<int>>{
                                  {200, 201, 202, 9, 9}, {0, 0, 77, 77, 0}, {0, 0, 0, 0, 0}}));
}

Bytes Fixture(const std::string& name) {
    std::ifstream in(std::string(ORVANE_TEST_DATA_DIR) + "/bitmap/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BmpReader, RunLengthAndOs2FilesMatchTheirUncompressedTwinsPixelForPixel) {
    // tests/data/bitmap/make_fixtures.sh wrote each pair of one picture with ImageMagick.
    const struct {
        const char* file;
        const char* twin;
    } pairs[] = {
        {"rle8.bmp", "plain4.bmp"},     {"os2_4.bmp", "plain4.bmp"},
        {"os2_24.bmp", "plain24.bmp"},  {"plain4.bmp", "plain24.bmp"},
        {"pillow8.bmp", "plain24.bmp"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.file);
        const Bytes file = Fixture(p.file);
        ASSERT_FALSE(file.empty());
        const std::optional<Picture> picture = DecodeBitmap(file);
        const std::optional<Picture> twin = DecodeBitmap(Fixture(p.twin));
        ASSERT_TRUE(picture && twin);
        EXPECT_EQ(picture->width, 13);
        EXPECT_EQ(picture->height, 7);
        EXPECT_EQ(picture->pixels, twin->pixels);
    }
}

TEST(BmpReader, HeadersThatContradictTheFileAreRefusedWithTheirReason) {
    const Bytes good = MakeBitmap(5, 3, 8);
    Bytes noPlanes = good;
    noPlanes[26] = 0;
    Bytes topDownRuns = RunLengthBitmap(2, 1, 8, {2, 1, 0, 1});
    topDownRuns = With32(topDownRuns, 22, -1);
    const struct {
        const char* name;
        Bytes bytes;
        BitmapFault::Kind kind;
    } cases[] = {
        {"pixel offset 0", With32(good, 10, 0), BitmapFault::PixelsInHeader},
        {"pixel offset inside the information header", With32(good, 10, 40),
         BitmapFault::PixelsInHeader},
        {"0 planes", noPlanes, BitmapFault::BadPlanes},
        {"a counted palette past the pixel offset", With32(With32(good, 46, 256), 10, 54 + 8),
         BitmapFault::PaletteOverlaps},
        {"a palette of no entry", With32(good, 10, 54), BitmapFault::PaletteOverlaps},
        {"more colours than the file holds before its pixels", With32(good, 46, 100000),
         BitmapFault::PaletteOverlaps},
        {"no width", With32(good, 18, 0), BitmapFault::BadSize},
        {"absurd width", With32(good, 18, 0x40000000), BitmapFault::TooLarge},
        {"rows beyond the end", With32(good, 22, 4), BitmapFault::CutShort},
        {"16 bits per pixel", MakeBitmap(5, 3, 16), BitmapFault::Unsupported},
        {"top-down run lengths", topDownRuns, BitmapFault::Unsupported},
        {"runs without their end", RunLengthBitmap(4, 2, 8, {4, 1, 0, 0}),
         BitmapFault::BadRunLength},
        {"an absolute run past the data", RunLengthBitmap(4, 1, 8, {0, 4, 1, 2}),
         BitmapFault::BadRunLength},
        {"a move past the data", RunLengthBitmap(4, 1, 8, {0, 2, 1}), BitmapFault::BadRunLength},
        {"not BM", Bytes{'B', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0},
         BitmapFault::NotBitmap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapFault fault;
        EXPECT_FALSE(DecodeBitmap(c.bytes, &fault));
        EXPECT_EQ(fault.kind, c.kind);
    }
    BitmapFault fault;
    EXPECT_FALSE(ReadBitmapFile("/nonexistent/folder/x.bmp", &fault));
    EXPECT_EQ(fault.kind, BitmapFault::CannotOpen);
    EXPECT_TRUE(DecodeBitmap(good, &fault));
    EXPECT_EQ(fault.kind, BitmapFault::None);
}

TEST(BmpReader, RandomDamageNeverCrashes) {
    std::mt19937 random(1234);
    const std::vector<Bytes> goods = {
        MakeBitmap(7, 5, 1),
        MakeBitmap(7, 5, 4),
        MakeBitmap(7, 5, 8),
        MakeBitmap(7, 5, 24),
        RunLengthBitmap(6, 2, 4, {5, 0x12, 1, 0x70, 0, 0, 0, 3, 0x34, 0x50, 0, 2, 1, 0, 0, 1}),
        RunLengthBitmap(5, 3, 8, {0, 3, 200, 201, 202, 0, 4, 9, 0, 0, 0, 2, 2, 0, 2, 77, 0, 1})};
    for (const Bytes& good : goods) {
        for (int round = 0; round < 500; ++round) {
            Bytes damaged = good;
            for (int k = 0; k < 4; ++k)
                damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
            if (std::optional<Picture> picture = DecodeBitmap(damaged)) {
                EXPECT_EQ(picture->pixels.size(),
                          static_cast<std::size_t>(picture->rowBytes) * picture->height);
            }
        }
    }
}

}  // namespace
}  // namespace orvane
