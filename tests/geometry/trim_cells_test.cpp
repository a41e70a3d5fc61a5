// Trimmed cells on hand-made loops: islands, cuts along and across cell lines, the state carried
// along each line, loops crossing many cells, and the loops that bound nothing.
#include "geometry/trim_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace orvane {
namespace {

// The closing edge from the last point back to the first is implied by the flag, so the first
// point is not repeated at the end of the list.
TrimPath Closed(std::vector<TrimPoint> points) {
    return {true, std::move(points)};
}
// An open loop bounds part of the grid only when it enters and leaves across the border, which is
// why the valid ones below start and end beyond the grid. The side to the left of its direction is
// kept.
TrimPath Open(std::vector<TrimPoint> points) {
    return {false, std::move(points)};
}

// A regular polygon around a centre; counter-clockwise keeps its inside.
TrimPath Circle(double cx, double cy, double r, int n, bool counterClockwise) {
    TrimPath path{true, {}};
    for (int k = 0; k < n; ++k) {
        // Negating the angle reverses the order of the points without moving the polygon. k stops
        // at n - 1 because the path is closed, so the point at angle 0 occurs once.
        const double a = 2 * M_PI * k / n * (counterClockwise ? 1 : -1);
        path.points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return path;
}

// The kinds line by line: one string per v index, one letter per u index (O, W, C).
std::vector<std::string> KindLines(const TrimCellMap& map) {
    // cellCols counts cells along y and cellRows along x, so j picks the string and i the letter.
    // The first string is the line nearest y = 0, which makes an expected table read upside down
    // against a drawing with y upwards.
    std::vector<std::string> lines;
    for (int j = 0; j < map.cellCols; ++j) {
        std::string line;
        for (int i = 0; i < map.cellRows; ++i) {
            const TrimCellKind kind = map.Kind(i, j);
            line += kind == TrimCellKind::kOutside ? 'O' : kind == TrimCellKind::kWhole ? 'W' : 'C';
        }
        lines.push_back(line);
    }
    return lines;
}

// The kept area in cells; cut cells add their polygons' signed areas, so holes run clockwise.
double KeptArea(const TrimCellMap& map) {
    // A whole cell counts 1 by its kind and must bring no polygons of its own, or it would count
    // twice. A cut cell counts by its polygons alone: a full square with a clockwise 0.6 x 0.6
    // island gives 1 - 0.36 = 0.64.
    double area = 0;
    for (int i = 0; i < map.cellRows; ++i) {
        for (int j = 0; j < map.cellCols; ++j) {
            if (map.Kind(i, j) == TrimCellKind::kWhole)
                area += 1;
            for (const TrimPolygon& polygon : map.Polygons(i, j))
                area += SignedArea(polygon);
        }
    }
    return area;
}

// One row of the table below. Coordinates are in grid units: cell (i, j) spans x from i to i + 1
// and y from j to j + 1. There is one cell fewer than grid points each way, so rows = 3 and cols =
// 4 give three strings of two letters.
struct Case {
    // Also the suffix of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    int rows, cols;  // grid points
    std::vector<TrimPath> loops;
    std::vector<std::string> kinds;  // expected, per v line
    double area;                     // expected kept area in cells
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TrimCellsTable : public ::testing::TestWithParam<Case> {};

TEST_P(TrimCellsTable, KindsAndKeptArea) {
    const Case& c = GetParam();
    const TrimCellMap map = TrimCells(c.loops, c.rows, c.cols);
    EXPECT_EQ(KindLines(map), c.kinds);
    // The bound is tight enough to show whether a point close to a cell line counts as lying on
    // it. In RunAlongACellLineKeepsTheCellsOnItsLeft the point at y = 1.000004, taken as written,
    // would cost about 8e-6 of the expected area 6.
    EXPECT_NEAR(KeptArea(map), c.area, 1e-9);
    // A loop that merely cuts nothing is not a left-out loop: the one running along the border and
    // facing out passes here too.
    EXPECT_TRUE(map.leftOutLoops.empty());
    // Polygons are in the cell's own coordinates, from 0 to 1 each way whatever the cell's place
    // in the grid. The comparison has no tolerance, and a coordinate that is not a number fails it
    // as well.
    for (const TrimCutCell& cut : map.cuts) {
        for (const TrimPolygon& polygon : cut.polygons) {
            for (const TrimPoint p : polygon) {
                EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << cut.cell;
            }
        }
    }
}

// The area of the polygon that Circle builds, not of a true circle: 64 triangles of r * r * sin(2
// pi / 64) / 2 each, about 34.16 where the circle would have 34.21. The 64 and 3.3 must stay equal
// to the arguments in the two circle cases.
const double kCircleArea = 0.5 * 64 * 3.3 * 3.3 * std::sin(2 * M_PI / 64);

INSTANTIATE_TEST_SUITE_P(
    Loops, TrimCellsTable,
    ::testing::Values(Case{"NoLoopsKeepEverything", 3, 4, {}, {"WW", "WW", "WW"}, 6},
                      Case{"ClockwiseIslandIsAHoleInAWholeCell",
                           4,
                           4,
                           {Closed({{1.2, 1.2}, {1.2, 1.8}, {1.8, 1.8}, {1.8, 1.2}})},
                           {"WWW", "WCW", "WWW"},
                           9 - 0.36},
                      Case{"IslandOfAnOutsideCellIsKeptAlone",
                           4,
                           3,
                           {Open({{4, 0.5}, {-1, 0.5}}),
                            Closed({{1.2, 1.2}, {1.8, 1.2}, {1.8, 1.8}, {1.2, 1.8}})},
                           {"CCC", "OCO"},
                           1.5 + 0.36},
                      Case{"OpenLoopAcrossKeepsItsLeft",
                           4,
                           4,
                           {Open({{-1, 1.5}, {4, 1.5}})},
                           {"OOO", "CCC", "WWW"},
                           4.5},
                      Case{"RunAlongACellLineKeepsTheCellsOnItsLeft",
                           4,
                           4,
                           {Open({{-1, 1}, {0.5, 1.000004}, {4, 1}})},
                           {"OOO", "CCC", "WWW"},
                           6},
                      Case{"RunAlongACellLineTheOtherWay",
                           4,
                           4,
                           {Open({{4, 1}, {-1, 1}})},
                           {"CCC", "OOO", "OOO"},
                           3},
                      Case{"RunAlongTheGridBorderFacingOutCutsNothing",
                           3,
                           3,
                           {Open({{3, 0}, {-1, 0}})},
                           {"WW", "WW"},
                           4},
                      Case{"StartStateFromTheFirstCellsLeftSideInTheFirstLine",
                           5,
                           4,
                           {Closed({{1.5, -1}, {2.5, -1}, {2.5, 0.5}, {1.5, 0.5}})},
                           {"OCCO", "OOOO", "OOOO"},
                           0.5},
                      Case{"StartStateFromTheFirstCellsLowerSideBeyondTheFirstLine",
                           5,
                           5,
                           {Closed({{1.5, 1.5}, {2.5, 1.5}, {2.5, 2.5}, {1.5, 2.5}})},
                           {"OOOO", "OCCO", "OCCO", "OOOO"},
                           1},
                      Case{"ClockwiseLoopOverFourCellsKeepsTheRest",
                           5,
                           5,
                           {Closed({{1.5, 1.5}, {1.5, 2.5}, {2.5, 2.5}, {2.5, 1.5}})},
                           {"WWWW", "WCCW", "WCCW", "WWWW"},
                           15},
                      Case{"DiamondThroughCellCorners",
                           5,
                           5,
                           {Closed({{2, 1}, {3, 2}, {2, 3}, {1, 2}})},
                           {"OOOO", "OCCO", "OCCO", "OOOO"},
                           2},
                      Case{"ClockwiseLoopTouchingTheBorderOfOneCell",
                           2,
                           2,
                           {Closed({{0.5, 0}, {0.3, 0.5}, {0.7, 0.5}})},
                           {"C"},
                           0.9},
                      Case{"LoopCrossingManyCells",
                           11,
                           11,
                           {Circle(5.2, 4.7, 3.3, 64, true)},
                           {"OOOOOOOOOO", "OOOCCCCCOO", "OOCCWWWCCO", "OCCWWWWWCO", "OCWWWWWWCO",
                            "OCCWWWWWCO", "OOCWWWWCCO", "OOCCCCCCOO", "OOOOOOOOOO", "OOOOOOOOOO"},
                           kCircleArea},
                      Case{"ClockwiseLoopCrossingManyCells",
                           11,
                           11,
                           {Circle(5.2, 4.7, 3.3, 64, false)},
                           {"WWWWWWWWWW", "WWWCCCCCWW", "WWCCOOOCCW", "WCCOOOOOCW", "WCOOOOOOCW",
                            "WCCOOOOOCW", "WWCOOOOCCW", "WWCCCCCCWW", "WWWWWWWWWW", "WWWWWWWWWW"},
                           100 - kCircleArea},
                      Case{"TwoOpenLoopsLeaveABand",
                           3,
                           5,
                           {Open({{-1, 0.5}, {3, 0.5}}), Open({{3, 3.5}, {-1, 3.5}})},
                           {"CC", "WW", "WW", "CC"},
                           6}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(TrimCells, CutCellPolygonsRunCounterClockwiseFromTheirPieces) {
    // Across cell (0, 1) at y = 0.5, then the border from (1, 0.5) round to (0, 0.5).
    const std::vector<TrimPath> loops{Open({{-1, 1.5}, {2, 1.5}})};
    // Two by three grid points make the two cells (0, 0) and (0, 1), one above the other.
    const TrimCellMap map = TrimCells(loops, 2, 3);
    const TrimPolygon expected{{0, 0.5}, {1, 0.5}, {1, 1}, {0, 1}};
    // A fatal check, because the next line indexes the list. The comparison there is exact and
    // includes the starting point: the loop's y = 1.5 becomes 0.5 inside cell (0, 1).
    ASSERT_EQ(map.Polygons(0, 1).size(), 1u);
    EXPECT_EQ(map.Polygons(0, 1)[0], expected);
    // Cell (0, 0) lies wholly to the right of the loop, so it is outside and has no polygon.
    EXPECT_TRUE(map.Polygons(0, 0).empty());

    // A whole cell with a clockwise island: the square first, then the island.
    const std::vector<TrimPath> island{Closed({{0.25, 0.25}, {0.25, 0.75}, {0.75, 0.75}})};
    const TrimCellMap one = TrimCells(island, 2, 2);
    ASSERT_EQ(one.Polygons(0, 0).size(), 2u);
    EXPECT_EQ(one.Polygons(0, 0)[0], (TrimPolygon{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(one.Polygons(0, 0)[1], (TrimPolygon{{0.25, 0.25}, {0.25, 0.75}, {0.75, 0.75}}));
}

TEST(TrimCells, PiecesOfTwoLoopsInOneCellJoinAlongTheBorder) {
    // Two vertical cuts through one cell keep the band between them: one polygon of both pieces.
    const std::vector<TrimPath> loops{Open({{0.25, 2}, {0.25, -1}}), Open({{0.75, -1}, {0.75, 2}})};
    // The first loop runs down at x = 0.25 and keeps what is towards +x, the second runs up at x =
    // 0.75 and keeps what is towards -x. What both keep is a band 0.5 wide and 1 high.
    const TrimCellMap map = TrimCells(loops, 2, 2);
    ASSERT_EQ(map.Polygons(0, 0).size(), 1u);
    EXPECT_NEAR(SignedArea(map.Polygons(0, 0)[0]), 0.5, 1e-12);
    // The four points are the two ends of each piece. A cell corner taken in by mistake while
    // joining along the border would raise the count.
    EXPECT_EQ(map.Polygons(0, 0)[0].size(), 4u);
}

TEST(TrimCells, LoopsThatBoundNothingAreLeftOutAndListed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The order matters: the expected list names loops by their position here, 0 to 3 for the bad
    // ones, and the valid hole comes last to show that it still takes effect after them.
    const std::vector<TrimPath> loops{
        Open({{-1, 0.5}, {1.5, 0.5}}),                 // from the border inwards
        Open({{0.5, 0.5}, {1.5, 1.5}}),                // both ends inside
        Closed({{0.2, 0.2}, {0.8, 0.8}}),              // two points enclose nothing
        Closed({{0.2, 0.2}, {nan, 0.8}, {0.8, 0.2}}),  // not a number
        Closed({{0.2, 0.2}, {0.2, 0.8}, {0.8, 0.8}}),  // a valid hole
    };
    const TrimCellMap map = TrimCells(loops, 3, 3);
    EXPECT_EQ(map.leftOutLoops, (std::vector<int>{0, 1, 2, 3}));
    // Only the hole cuts a cell. The first two loops pass through other cells as well, which would
    // show as further 'C' letters if their pieces were kept.
    EXPECT_EQ(KindLines(map), (std::vector<std::string>{"CW", "WW"}));
    // The hole is a right triangle with legs of 0.6, so it removes 0.6 * 0.6 / 2 = 0.18.
    EXPECT_NEAR(KeptArea(map), 4 - 0.18, 1e-12);
}

// Points far beyond any grid (a damaged file) lie in no cell; the sanitizer build catches a
// cell index taken from them.
TEST(TrimCells, LoopsFarOffTheGridCutNoCell) {
    const std::vector<TrimPath> loops{
        Closed({{1e30, 1e30}, {-1e30, 1e30}, {-1e30, -1e30}}),
        Open({{-1e300, 0.5}, {1e300, 0.5}}),
    };
    const TrimCellMap map = TrimCells(loops, 3, 3);
    EXPECT_EQ(map.kinds.size(), 4u);
    // Kinds are not compared here, only that no cell gathers more than one polygon. The second
    // loop's end points are far away, but its line y = 0.5 does pass over the grid.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j)
            EXPECT_LE(map.Polygons(i, j).size(), 1u);
    }
}

// A damaged file's coordinate beyond int's range, or not a number, in either direction: an
// island beside it lies in no cell (no cell index is taken from it), a non-finite one is left out.
TEST(TrimCells, CoordinatesBeyondIntOrNotANumberLieInNoCell) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Both finite values exceed a 32-bit int, yet doubles near 3e9 are less than a millionth
    // apart, so the offsets 0.2 and 0.8 added to them still make a proper square.
    const double values[] = {-3e9, 3e9, std::nan(""), kInf, -kInf};
    for (const double value : values) {
        for (const bool alongV : {false, true}) {
            // Puts the tested value into one coordinate and an ordinary in-grid number into the
            // other, so that a check of x alone or y alone would not be enough.
            auto at = [&](double off, double in) {
                return alongV ? TrimPoint{in, value + off} : TrimPoint{value + off, in};
            };
            // Swapping the axes mirrors the square: it runs counter-clockwise along u and
            // clockwise along v, so both a kept island and a hole are tried.
            const std::vector<TrimPath> loops{
                Closed({at(0.2, 0.2), at(0.8, 0.2), at(0.8, 0.8), at(0.2, 0.8)})};
            const TrimCellMap map = TrimCells(loops, 3, 3);
            SCOPED_TRACE(std::to_string(value) + (alongV ? " in v" : " in u"));
            EXPECT_TRUE(map.cuts.empty());
            EXPECT_EQ(KindLines(map), (std::vector<std::string>{"WW", "WW"}));
            // A finite loop off the grid is valid and goes unlisted, while NaN and the infinities
            // put loop 0 on the list.
            EXPECT_EQ(map.leftOutLoops,
                      std::isfinite(value) ? std::vector<int>{} : std::vector<int>{0});
        }
    }
}

TEST(TrimCells, GridsWithoutCellsGiveAnEmptyMap) {
    const std::vector<TrimPath> loops{Closed({{0.2, 0.2}, {0.2, 0.8}, {0.8, 0.8}})};
    // A cell needs two grid points each way, so a single row, a single column and no points at all
    // each give no cells, even with a valid loop.
    for (const auto& [rows, cols] : {std::pair{1, 5}, std::pair{5, 1}, std::pair{0, 0}}) {
        const TrimCellMap map = TrimCells(loops, rows, cols);
        EXPECT_TRUE(map.kinds.empty());
        EXPECT_TRUE(map.cuts.empty());
    }
}

TEST(TrimCells, PathsFromStoredPairsAreScaled) {
    const std::vector<float> uv{2, 4, 6, 8, 1};  // the odd last value is ignored
    const TrimPath path = TrimPathFromPairs(true, uv, 2, 4);
    EXPECT_TRUE(path.closed);
    // The last two arguments divide x and y: (2 / 2, 4 / 4) is (1, 1) and (6 / 2, 8 / 4) is (3,
    // 2).
    EXPECT_EQ(path.points, (std::vector<TrimPoint>{{1, 1}, {3, 2}}));
}

}  // namespace
}  // namespace orvane
