// Cell indices of coordinates: inside, on the lines, beyond the grid, beyond int's range and not
// a number, for the strict lookup and for the one that takes the nearest cell.
#include "geometry/cell_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane {
namespace {

TEST(CellIndex, EveryCoordinateGivesACellOfTheGridOrNone) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double c;
        int strict;   // CellIndex among 4 cells
        int nearest;  // NearestCellIndex among 4 cells
    };
    const Case cases[] = {
        {0.0, 0, 0},    {0.5, 0, 0},     {1.0, 1, 1},   {3.999, 3, 3},
        {4.0, -1, 3},   {-0.001, -1, 0}, {-3e9, -1, 0}, {3e9, -1, 3},
        {1e300, -1, 3}, {-kInf, -1, 0},  {kInf, -1, 3}, {std::nan(""), -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellIndex(c.c, 4), c.strict) << c.c;
        EXPECT_EQ(NearestCellIndex(c.c, 4), c.nearest) << c.c;
    }
}

}  // namespace
}  // namespace orvane
