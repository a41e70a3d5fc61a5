// The bitmap reader: 1, 4, 8 and 24 bits per pixel into blue, green, red rows, and files it
// must refuse without reading outside them.
#include <gtest/gtest.h>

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
// and whose pixel (x, y) has the value (x + 2y) mod 2^bits (for 24 bits: blue x, green y, red 7).
Bytes MakeBitmap(int width, int height, int bits, std::int32_t compression = 0) {
    const int entries = bits == 24 ? 0 : 1 << bits;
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
        MakeBitmap(5, 3, 8, 1),                     // run-length compressed
        with(good, 18, 0),                          // no width
        with(good, 18, -5),                         // negative width
        with(good, 22, 0),                          // no height
        with(good, 18, 0x40000000),                 // rows far beyond the file
        with(good, 22, 0x7FFFFFFF),                 // height beyond the file
        with(good, 10, 0x7FFFFFF0),                 // pixel data beyond the end
        with(good, 10, -1),                         // negative pixel offset
        with(good, 14, 12),                         // core header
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

TEST(BmpReader, RandomDamageNeverCrashes) {
    std::mt19937 random(1234);
    for (int bits : {1, 4, 8, 24}) {
        const Bytes good = MakeBitmap(7, 5, bits);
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
