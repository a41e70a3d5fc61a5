// The outline builder against shapes whose rings are known (a block, a block with a hole, a U
// whose arms join, two pieces side by side), and the simplification and corner restoration
// of sampled edges.
#include "geometry/outline_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/outline_simplify.h"

namespace orvane {
namespace {

double SignedArea(const SliceOutline& o) {
    double twice = 0.0;
    for (std::size_t i = 0; i < o.points.size(); ++i) {
        const OutlinePoint& a = o.points[i];
        const OutlinePoint& b = o.points[(i + 1) % o.points.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2.0;
}

// Rows drawn as text, one string per row (row 0 first); '#' is inside, a cell is one unit.
std::vector<std::vector<RowSpan>> RowsOf(const std::vector<std::string>& picture) {
    std::vector<std::vector<RowSpan>> rows;
    for (const std::string& line : picture) {
        std::vector<RowSpan> row;
        for (std::size_t x = 0; x < line.size(); ++x) {
            if (line[x] == '#')
                row.push_back({static_cast<float>(x), static_cast<float>(x + 1)});
        }
        MergeRowSpans(row);
        rows.push_back(row);
    }
    return rows;
}

TEST(OutlineBuilder, EveryBoundaryBecomesOneRingOfTheRightArea) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        std::vector<double> areas;  // signed, in ring order of size: outer positive, holes negative
    };
    // The rings join span ends of neighbouring rows, so a shape of n rows is n - 1 units high.
    const Case cases[] = {
        {"block", {"####", "####", "####"}, {8.0}},
        {"block with a hole", {"#####", "#...#", "#...#", "#####"}, {15.0, -3.0}},
        {"U whose arms join above", {"#...#", "#...#", "#####"}, {7.0}},
        {"arms that split below", {"#####", "#...#", "#...#"}, {7.0}},
        {"two pieces", {"##..##", "##..##"}, {2.0, 2.0}},
        {"single row", {"###"}, {0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = RowsOf(c.picture);
        const std::vector<SliceOutline> rings = BuildOutlines(rows);
        ASSERT_EQ(rings.size(), c.areas.size());
        std::vector<double> got;
        std::size_t points = 0;
        for (const SliceOutline& ring : rings) {
            got.push_back(SignedArea(ring));
            points += ring.points.size();
        }
        std::size_t ends = 0;
        for (const auto& row : rows)
            ends += 2 * row.size();
        EXPECT_EQ(points, ends);  // every span end is on exactly one ring
        std::sort(got.begin(), got.end(), std::greater<>());
        std::vector<double> want = c.areas;
        std::sort(want.begin(), want.end(), std::greater<>());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9);
    }
}

TEST(OutlineBuilder, TouchingSpansMergeIntoOnePiece) {
    std::vector<RowSpan> row{{3, 5}, {0, 3}, {7, 9}, {8, 10}, {12, 12}};
    MergeRowSpans(row);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].start, 0.0f);
    EXPECT_EQ(row[0].end, 5.0f);
    EXPECT_EQ(row[1].start, 7.0f);
    EXPECT_EQ(row[1].end, 10.0f);
}

TEST(OutlineSimplify, StraightRunsCollapseAndCornersStay) {
    // A 40 x 30 rectangle sampled on every row: its sides carry a point per row.
    std::vector<std::vector<RowSpan>> rows(30, std::vector<RowSpan>{{0.0f, 40.0f}});
    std::vector<SliceOutline> rings = BuildOutlines(rows);
    ASSERT_EQ(rings.size(), 1u);
    const double area = SignedArea(rings[0]);
    SimplifyOutline(rings[0], kOutlineTolerance);
    EXPECT_EQ(rings[0].points.size(), 4u);
    EXPECT_NEAR(SignedArea(rings[0]), area, 1e-6);
}

TEST(OutlineSimplify, RepeatedPointsGoAndBendsBeyondTheToleranceStay) {
    SliceOutline o{{{0, 0}, {0.000001f, 0}, {10, 0}, {10, 0.5f}, {20, 1}, {20, 10}, {0, 10}}};
    SimplifyOutline(o, kOutlineTolerance);
    // (10, 0.5) is 0.25 off the chord from (10, 0) to (20, 1): it stays; the near-repeat goes.
    ASSERT_EQ(o.points.size(), 6u);
    EXPECT_EQ(o.points[1].x, 10.0f);
    EXPECT_EQ(o.points[2].y, 0.5f);
}

TEST(OutlineCorners, ACutCornerGetsItsPointBack) {
    // A square whose top-right corner the sampling cut to a short edge from (100, 98.5) to
    // (99, 99.5): the two long sides meet again at (100, 99.5).
    SliceOutline o{{{0, 0}, {100, 0}, {100, 98.5f}, {99, 99.5f}, {0, 99.5f}}};
    RestoreCorners(o);
    ASSERT_EQ(o.points.size(), 4u);
    EXPECT_NEAR(o.points[2].x, 100.0f, 1e-4);
    EXPECT_NEAR(o.points[2].y, 99.5f, 1e-4);
}

TEST(OutlineCorners, AShortEdgeContinuingTheOneBeforeIsDropped) {
    SliceOutline o{{{0, 0}, {100, 0}, {100, 50}, {100, 51}, {0, 51}}};
    RestoreCorners(o);
    ASSERT_EQ(o.points.size(), 4u);
    EXPECT_EQ(o.points[2].x, 100.0f);
    EXPECT_EQ(o.points[2].y, 51.0f);
}

TEST(OutlineCorners, ShortEdgesBetweenShortEdgesStay) {
    SliceOutline o{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    RestoreCorners(o);
    EXPECT_EQ(o.points.size(), 4u);
}

}  // namespace
}  // namespace orvane
