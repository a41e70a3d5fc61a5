// The tool offset: the fast way against the direct kernel, bit for bit, on random height maps
// (and maps with heights that are not numbers, equal heights, zeros of both signs, cliffs, the
// float range's ends and single rows and columns) for every tool shape and sign of offset, on
// one thread and on several, the kernels' values, and a hemisphere milled with a ball tool
// whose path keeps the tool radius from the surface.
#include "manufacturing/nc_tool_offset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace orvane {
namespace {

HeightMap RandomMap(int nx, int ny, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-0.3f, 0.3f);
    HeightMap map{nx, ny, {}};
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            map.h.push_back(std::sin(0.3f * i) * std::cos(0.2f * j) - 2.0f + noise(random));
    // A step and a deep pit, where the window's best value sits far from the cell.
    for (int j = 0; j < ny; ++j)
        for (int i = nx / 2; i < nx; ++i)
            map.At(i, j) -= 1.5f;
    map.At(nx / 3, ny / 3) = -30.0f;
    return map;
}

struct OffsetCase {
    NcToolShape shape;
    double diameter;
    double offset;
    double fineX;
    double fineY;
};

class ToolOffsetMatchesDirect : public ::testing::TestWithParam<OffsetCase> {};

// The cells whose bits differ.
int DifferingBits(const HeightMap& a, const HeightMap& b) {
    EXPECT_EQ(a.h.size(), b.h.size());
    int differing = 0;
    for (std::size_t k = 0; k < std::min(a.h.size(), b.h.size()); ++k)
        differing += std::memcmp(&a.h[k], &b.h[k], sizeof(float)) != 0;
    return differing;
}

// The map offset the fast way on threads (fast) and by the direct kernel.
struct BothWays {
    HeightMap fast;
    HeightMap direct;
};

BothWays OffsetBothWays(const OffsetCase& c, const HeightMap& source, int threads) {
    BothWays out{source, source};
    OffsetForTool(c.shape, c.diameter, c.offset, c.fineX, c.fineY, out.fast, false, threads);
    OffsetForTool(c.shape, c.diameter, c.offset, c.fineX, c.fineY, out.direct, true);
    return out;
}

// Cells where the fast way differs from the direct kernel, on threads.
int DifferingCells(const OffsetCase& c, const HeightMap& source, int threads) {
    const BothWays both = OffsetBothWays(c, source, threads);
    // The offset did something: a flat map would hide a kernel that is never applied.
    EXPECT_NE(both.fast.h, source.h);
    return DifferingBits(both.fast, both.direct);
}

TEST_P(ToolOffsetMatchesDirect, OnRandomMaps) {
    const OffsetCase c = GetParam();
    // Sizes off the fast way's blocks of 8, and a grid narrower than the tool.
    const int sizes[][2] = {{37, 29}, {83, 61}, {5, 70}};
    for (unsigned seed = 1; seed <= 3; ++seed) {
        for (const auto& size : sizes) {
            const HeightMap source = RandomMap(size[0], size[1], seed);
            for (int threads : {1, 3})
                EXPECT_EQ(DifferingCells(c, source, threads), 0)
                    << "seed " << seed << ", " << size[0] << " x " << size[1] << ", " << threads
                    << " threads";
        }
    }
}

// Heights that are not numbers never win in the direct kernel; infinite ones do.
TEST_P(ToolOffsetMatchesDirect, OnMapsWithHeightsThatAreNotNumbers) {
    HeightMap source = RandomMap(41, 33, 7);
    source.At(3, 4) = NAN;
    source.At(20, 20) = NAN;
    source.At(21, 20) = -INFINITY;
    source.At(30, 10) = INFINITY;
    EXPECT_EQ(DifferingCells(GetParam(), source, 1), 0);
}

// Maps where a bound or a guess is easily wrong: heights on a coarse ladder (many equal terms),
// zeros of both signs, a cliff higher than the kernel's outside value (terms outside the tool
// win), the float range's ends, and maps no wider than one cell.
HeightMap HardMap(int kind) {
    HeightMap map = RandomMap(kind == 4 ? 1 : 23, kind == 5 ? 1 : 19, 11 + kind);
    for (std::size_t k = 0; k < map.h.size(); ++k) {
        float& h = map.h[k];
        if (kind == 0)
            h = std::round(h * 4.0f) / 4.0f;
        else if (kind == 1)
            h = k % 3 == 0 ? -0.0f : (k % 3 == 1 ? 0.0f : -0.25f);
        else if (kind == 2 && k % 23 > 15)
            h += 1500.0f;
        else if (kind == 3)
            h = k % 5 == 0 ? 3e38f : (k % 5 == 1 ? -3e38f : (k % 5 == 2 ? 1e-42f : h));
    }
    return map;
}

TEST_P(ToolOffsetMatchesDirect, OnHardMaps) {
    const char* names[] = {"ladder",     "signed zeros", "cliff",
                           "float ends", "one column",   "one row"};
    for (int kind = 0; kind < 6; ++kind) {
        const HeightMap source = HardMap(kind);
        for (int threads : {1, 3}) {
            const BothWays both = OffsetBothWays(GetParam(), source, threads);
            EXPECT_EQ(DifferingBits(both.fast, both.direct), 0)
                << names[kind] << ", " << threads << " threads";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolOffsetMatchesDirect,
    ::testing::Values(OffsetCase{NcToolShape::BallPoint, 1.0, 0.0, 0.1, 0.1},
                      OffsetCase{NcToolShape::BallPoint, 0.8, 0.25, 0.1, 0.07},
                      OffsetCase{NcToolShape::BallPoint, 0.4, -0.5, 0.1, 0.1},  // R < 0
                      OffsetCase{NcToolShape::BallPoint, 9.0, 0.0, 0.2, 0.2},   // past the grid
                      OffsetCase{NcToolShape::FlatEnd, 1.0, 0.0, 0.1, 0.1},
                      OffsetCase{NcToolShape::FlatEnd, 1.0, 0.3, 0.05, 0.1},
                      OffsetCase{NcToolShape::FlatEnd, 0.6, -0.2, 0.1, 0.1},
                      // An offset of -0: the flat face's value is -0.
                      OffsetCase{NcToolShape::FlatEnd, 0.6, -0.0, 0.1, 0.1}));

TEST(ToolKernel, ValuesOfBallAndFlatEnd) {
    const HeightMap map{100, 100, std::vector<float>(10000, 0.0f)};
    const ToolKernel ball = BallKernel(0.5, 0.0, 0.1, 0.1, map);
    EXPECT_EQ(ball.halfX, 5);
    EXPECT_FALSE(ball.minimum);
    EXPECT_FLOAT_EQ(ball.At(0, 0), 0.0f);
    EXPECT_NEAR(ball.At(3, 0), std::sqrt(0.25 - 0.09) - 0.5, 1e-6);
    EXPECT_NEAR(ball.At(4, 4), -999.5, 1e-3);  // outside the ball
    const ToolKernel shrink = BallKernel(0.0, -0.25, 0.1, 0.1, map);
    EXPECT_TRUE(shrink.minimum);
    EXPECT_EQ(shrink.halfX, 2);
    EXPECT_NEAR(shrink.At(0, 0), -0.25, 1e-6);
    EXPECT_NEAR(shrink.At(2, 0), -0.15, 1e-6);
    EXPECT_NEAR(shrink.At(2, 2), 999.0, 1e-3);
    const ToolKernel flat = FlatKernel(0.5, 0.25, 0.1, 0.1, map);
    EXPECT_EQ(flat.halfX, 7);
    EXPECT_FLOAT_EQ(flat.At(5, 0), 0.25f);                // on the flat face
    EXPECT_NEAR(flat.At(6, 0), std::sqrt(0.0525), 1e-6);  // on the quarter circle
    EXPECT_NEAR(flat.At(7, 0), 0.15, 1e-6);
    EXPECT_FLOAT_EQ(flat.At(7, 7), -99.0f);
    // Cut to the grid: offsets past it never count.
    const HeightMap narrow{3, 2, std::vector<float>(6, 0.0f)};
    const ToolKernel cut = BallKernel(0.5, 0.0, 0.1, 0.1, narrow);
    EXPECT_EQ(cut.halfX, 2);
    EXPECT_EQ(cut.halfY, 1);
}

// A hemisphere of radius 3 on a base 2 below its centre, sampled at 0.05: after the offset,
// every ball centre (tip + r) keeps at least r from the hemisphere and the base, within a step,
// and touches the apex.
TEST(ToolOffset, BallPathOverAHemisphereNeverGouges) {
    constexpr double kStep = 0.05;
    constexpr double kSphere = 3.0;
    constexpr double kBase = -2.0;
    constexpr double kR = 0.5;
    constexpr int kN = 161;  // -4 .. 4
    HeightMap map{kN, kN, {}};
    auto coordinate = [](int i) { return -4.0 + i * kStep; };
    for (int j = 0; j < kN; ++j) {
        for (int i = 0; i < kN; ++i) {
            const double x = coordinate(i);
            const double y = coordinate(j);
            const double d2 = kSphere * kSphere - x * x - y * y;
            map.h.push_back(static_cast<float>(d2 > 0 ? std::max(std::sqrt(d2), kBase) : kBase));
        }
    }
    OffsetForTool(NcToolShape::BallPoint, 2 * kR, 0.0, kStep, kStep, map);
    double worst = 1e9;
    for (int j = 0; j < kN; ++j) {
        for (int i = 0; i < kN; ++i) {
            const double x = coordinate(i);
            const double y = coordinate(j);
            const double z = map.At(i, j) + kR;  // the ball's centre
            // Below the equator the nearest part is the wall the hemisphere stands on.
            const double toSphere =
                z >= 0 ? std::sqrt(x * x + y * y + z * z) - kSphere : std::hypot(x, y) - kSphere;
            worst = std::min({worst, toSphere, z - kBase});
        }
    }
    EXPECT_GE(worst, kR - kStep);
    EXPECT_NEAR(map.At(kN / 2, kN / 2), kSphere, 1e-4);
}

}  // namespace
}  // namespace orvane
