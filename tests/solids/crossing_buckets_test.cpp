// The crossing buckets of a node: whatever order and place the spans of a line come in, each
// column lists exactly its crossings, latest first, and a new line starts empty; the columns
// the buckets cover grow from the first span both ways without losing what they hold.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "solids/crossing_buckets.h"

namespace orvane {
namespace {

struct Span {
    int first;
    int last;
};

// The depths listed at column x, in list order.
std::vector<float> ListAt(const CCrossingBuckets& buckets, int x) {
    std::vector<float> depths;
    for (std::int32_t k = buckets.Head(x); k >= 0; k = buckets.Crossing(k).next)
        depths.push_back(buckets.Crossing(k).depth);
    return depths;
}

TEST(CrossingBuckets, EveryColumnListsItsSpansLatestFirstOverLinesThatWidenBothWays) {
    constexpr int kX0 = 10;
    constexpr int kX1 = 1000;
    // Lines of spans: one far right then further left and right, one that covers the whole
    // rectangle, single columns at both ends, and spans inside what is already covered.
    const std::vector<std::vector<Span>> lines = {
        {{900, 905}, {880, 890}, {903, 950}, {10, 12}, {999, 1000}},
        {{500, 500}},
        {{10, 1000}, {400, 420}, {415, 416}},
        {{600, 610}, {20, 30}, {605, 606}},
        {},
        {{990, 1000}, {10, 10}},
    };
    CCrossingBuckets buckets;
    buckets.SetColumns(kX0, kX1);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        SCOPED_TRACE(line);
        buckets.BeginLine();
        std::vector<std::vector<float>> expected(kX1 - kX0 + 1);
        int first = kNoColumn;
        int last = -kNoColumn;
        float depth = 0.0f;
        for (const Span& span : lines[line]) {
            buckets.AddSpan(span.first, span.last, depth, 1.0f, 1, nullptr);
            for (int x = span.first; x <= span.last; ++x) {
                auto& list = expected[static_cast<std::size_t>(x - kX0)];
                list.insert(list.begin(), depth + static_cast<float>(x - span.first));
            }
            first = std::min(first, span.first);
            last = std::max(last, span.last);
            depth += 10000.0f;
        }
        EXPECT_EQ(buckets.FirstColumn(), first);
        EXPECT_EQ(buckets.LastColumn(), last);
        for (int x = first; x <= last; ++x)
            ASSERT_EQ(ListAt(buckets, x), expected[static_cast<std::size_t>(x - kX0)]) << x;
    }
    buckets.Release();
    buckets.BeginLine();
    buckets.AddSpan(40, 41, 5.0f, 0.0f, -1, nullptr);
    EXPECT_EQ(ListAt(buckets, 41), std::vector<float>{5.0f});
}

}  // namespace
}  // namespace orvane
