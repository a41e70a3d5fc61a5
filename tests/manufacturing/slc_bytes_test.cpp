// The slice file's bytes for a small hand-made layer stack, field by field: header text and its
// closing characters, reserved block, sampling table, a skipped leading empty layer, a layer with
// one counted outline (a two-point one is neither written nor counted) and the termination.
#include "manufacturing/slc_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "shell/file_sink.h"

namespace orvane {
namespace {

void PutU32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutF32(std::string& s, float v) {
    PutU32(s, std::bit_cast<std::uint32_t>(v));
}

SliceGrid SmallGrid() {
    SliceGrid g;
    g.nx = 158;
    g.ny = 158;
    g.nz = 10;
    g.offX = 2000.0;
    g.offY = 2000.0;
    g.offZ = 0.0;
    g.ex = 0.00635;
    g.ey = 0.00635;
    g.ez = 0.1;
    return g;
}

std::string Written(const SliceGrid& grid, const std::vector<std::vector<SliceOutline>>& layers) {
    CFileSink sink;
    CSlcWriter writer(sink, grid);
    writer.WriteHeader();
    for (const auto& layer : layers)
        writer.WriteSlcLayer(layer);
    writer.WriteTermination();
    EXPECT_TRUE(sink.Commit());
    return sink.Text();
}

TEST(SlcBytes, ASmallStackMatchesTheHandMadeFile) {
    const SliceOutline triangle{{{0, 0}, {10, 0}, {0, 10}}};
    const SliceOutline twoPoints{{{3, 3}, {4, 4}}};
    const std::string got = Written(SmallGrid(), {{}, {twoPoints}, {triangle, twoPoints}, {}});

    std::string want =
        "-SLCVER 2.0 -UNIT MM -TYPE PART -PACKAGE Orvane 3.01 -EXTENTS "
        "12.7,13.7033,12.7,13.7033,0,1 \r\n\x1a";
    want += std::string(256, ' ');
    want += '\x01';
    PutF32(want, 0.0f);
    PutF32(want, 0.1f);
    PutF32(want, 0.0f);
    PutF32(want, 0.0f);
    PutF32(want, 0.0f);  // the first layer with an outline, at Z 0
    PutU32(want, 1);
    PutU32(want, 4);
    PutU32(want, 0);
    for (const auto& [x, y] : {std::pair{12.7f, 12.7f}, std::pair{12.7635f, 12.7f},
                               std::pair{12.7f, 12.7635f}, std::pair{12.7f, 12.7f}}) {
        PutF32(want, x);
        PutF32(want, y);
    }
    // The empty layer after it still counts: the termination is two layers up.
    PutF32(want, 0.2f);
    PutU32(want, 0xFFFFFFFFu);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "byte " << i;
}

TEST(SlcBytes, FloatsWhoseLowByteIsACarriageReturnAreWrittenUnchanged) {
    // Z = ez exactly on the first layer without the automatic Z offset and offZ 1.
    const float z = std::bit_cast<float>(std::uint32_t{0x3F80000D});
    SliceGrid g = SmallGrid();
    g.autoZ = false;
    g.offZ = 1.0;
    g.ez = z;
    const std::string bytes = Written(g, {{SliceOutline{{{0, 0}, {10, 0}, {0, 10}}}}});
    const std::size_t layer = bytes.find('\x1a') + 1 + 256 + 1 + 16;
    EXPECT_EQ(static_cast<unsigned char>(bytes[layer]), 0x0D);
    EXPECT_EQ(bytes.substr(layer, 4), std::string("\x0D\x00\x80\x3F", 4));
}

TEST(SlcBytes, TheHeaderNamesInchesForAnInchOutput) {
    SliceGrid g = SmallGrid();
    g.inch = true;
    EXPECT_EQ(SlcHeaderText(g).substr(0, 30), "-SLCVER 2.0 -UNIT INCH -TYPE P");
}

}  // namespace
}  // namespace orvane
