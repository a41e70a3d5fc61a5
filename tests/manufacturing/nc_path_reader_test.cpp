// Reading an NC program back as a path: the program written for a block read back to the same
// moves, rapid and cutting moves told apart, the scale, and damaged input (no G-code, a cut-off
// last line, absurd numbers, an endless line) read as far as it goes, bounded.
#include "manufacturing/nc_path_reader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "manufacturing/nc_program.h"
#include "shell/file_sink.h"

namespace orvane {
namespace {

TEST(NcPathReader, ReadsTheMovesOfAWrittenProgram) {
    NcSettings s;
    s.corner1 = {0, 0, -3};
    s.corner2 = {3, 0, 0};
    s.fineX = s.fineY = 0.5f;
    s.passes = NcPasses::FineCut;
    const HeightMap map{7, 1, {-1, -1, -1, -2, -1, 0.5f, -1}};
    CFileSink sink;
    WriteNcProgram(map, PlanNcGrid(s), s, sink);
    ASSERT_TRUE(sink.Commit());
    const NcPath path = ParseNcPath(sink.Text(), 2.0);  // halved by the scale
    // " X0 Y0 Z2", " Z-1", " X1", " X1.5 Z-2", " X2 Z-1", " Z2", " X3", " Z-1", " Z2"
    const std::vector<Vec3f> expected = {{0, 0, 1},      {0, 0, -0.5f},    {0.5f, 0, -0.5f},
                                         {0.75f, 0, -1}, {1, 0, -0.5f},    {1, 0, 1},
                                         {1.5f, 0, 1},   {1.5f, 0, -0.5f}, {1.5f, 0, 1}};
    ASSERT_EQ(path.points.size(), expected.size());
    const bool rapid[] = {true, false, false, false, false, false, true, false, false};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(path.points[k].at, expected[k]) << k;
        EXPECT_EQ(path.points[k].rapid, rapid[k]) << k;
    }
    EXPECT_EQ(path.skippedValues, 0u);
}

TEST(NcPathReader, DamagedInputIsReadAsFarAsItGoes) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t points;
        std::size_t skipped;
    };
    const Case cases[] = {
        {"not G-code", "solid ring\nfacet normal 0 0 1\n", 0, 0},
        {"cut-off last line", "G01\n X1 Y2\n Z-0.", 2, 0},
        {"absurd numbers", " X1e300 Ynan Z2\n X-inf Y1e7000\n Xjunk\n", 3, 5},
        {"binary", std::string("\0\xff X\x01\n\n  \n X\x01\n", 14), 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NcPath path = ParseNcPath(c.text, 1.0);
        EXPECT_EQ(path.points.size(), c.points);
        EXPECT_EQ(path.skippedValues, c.skipped);
        for (const NcPathPoint& p : path.points)
            for (int a = 0; a < 3; ++a)
                EXPECT_TRUE(std::isfinite(p.at[a]));
    }
    // A scale of 0 counts as 1.
    EXPECT_EQ(ParseNcPath(" X4\n", 0.0).points.at(0).at.x, 4.0f);
}

TEST(NcPathReader, EndlessLineAndEndlessPathAreBounded) {
    CNcPathParser parser(1.0);
    const std::string chunk(1 << 20, '1');
    parser.Feed(" X");
    for (int k = 0; k < 100; ++k)  // 100 MB of one line
        parser.Feed(chunk);
    parser.Feed("\n Y5\n");
    NcPath path = parser.Finish();
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_EQ(path.skippedValues, 1u);  // 4095 digits: too large a coordinate
    EXPECT_EQ(path.points[1].at, Vec3f(0, 5, 0));

    CNcPathParser many(1.0);
    std::string lines;
    for (int k = 0; k < 1000; ++k)
        lines += " X1\n";
    for (std::size_t fed = 0; fed <= kMaxNcPathPoints; fed += 1000)
        many.Feed(lines);
    path = many.Finish();
    EXPECT_EQ(path.points.size(), kMaxNcPathPoints);
    EXPECT_TRUE(path.truncated);
}

}  // namespace
}  // namespace orvane
