// The outline builder: each span end of each row is one ring point; the pairs of neighbouring
// rows decide each point's successor, and the successors are followed round into rings.
#include "geometry/outline_builder.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace orvane {
namespace {

// Points are numbered 2 * span + side, spans counted over all rows; side 0 is the start.
std::size_t StartPoint(std::size_t span) {
    return 2 * span;
}
std::size_t EndPoint(std::size_t span) {
    return 2 * span + 1;
}

bool Overlap(const RowSpan& a, const RowSpan& b) {
    return a.start < b.end && b.start < a.end;
}

struct Components {
    std::vector<std::size_t> parent;  // union-find over the spans of both rows
    std::size_t Root(std::size_t i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    }
    void Join(std::size_t a, std::size_t b) { parent[Root(a)] = Root(b); }
};

// Links the points of one pair of rows: lower (row y, spans from lowBase) and upper (row y + 1,
// spans from highBase); either may be empty (below the first row, above the last).
void LinkRowPair(std::span<const RowSpan> lower, std::size_t lowBase,
                 std::span<const RowSpan> upper, std::size_t highBase,
                 std::vector<std::size_t>& next) {
    const std::size_t nl = lower.size();
    const std::size_t nu = upper.size();
    Components parts;
    parts.parent.resize(nl + nu);
    std::iota(parts.parent.begin(), parts.parent.end(), std::size_t{0});
    for (std::size_t i = 0, j = 0; i < nl && j < nu;) {
        if (Overlap(lower[i], upper[j]))
            parts.Join(i, nl + j);
        if (lower[i].end < upper[j].end)
            ++i;
        else
            ++j;
    }
    // Overlapping pieces are runs of neighbouring spans in each row, in the same order.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < nl || j < nu) {
        const bool lowFirst = j == nu || (i < nl && lower[i].start <= upper[j].start);
        const std::size_t root = parts.Root(lowFirst ? i : nl + j);
        std::size_t i1 = i;
        std::size_t j1 = j;
        while (i1 < nl && parts.Root(i1) == root)
            ++i1;
        while (j1 < nu && parts.Root(nl + j1) == root)
            ++j1;
        if (j1 == j) {  // a span of the lower row that the upper row does not continue
            next[EndPoint(lowBase + i)] = StartPoint(lowBase + i);
        } else if (i1 == i) {  // a span of the upper row that starts a piece
            next[StartPoint(highBase + j)] = EndPoint(highBase + j);
        } else {
            next[EndPoint(lowBase + i1 - 1)] = EndPoint(highBase + j1 - 1);
            next[StartPoint(highBase + j)] = StartPoint(lowBase + i);
            for (std::size_t k = j; k + 1 < j1; ++k)
                next[StartPoint(highBase + k + 1)] = EndPoint(highBase + k);
            for (std::size_t k = i; k + 1 < i1; ++k)
                next[EndPoint(lowBase + k)] = StartPoint(lowBase + k + 1);
        }
        i = i1;
        j = j1;
    }
}

}  // namespace

void MergeRowSpans(std::vector<RowSpan>& spans) {
    std::sort(spans.begin(), spans.end(),
              [](const RowSpan& a, const RowSpan& b) { return a.start < b.start; });
    std::size_t kept = 0;
    for (const RowSpan& span : spans) {
        if (!(span.end > span.start))
            continue;  // empty (or NaN) spans bound nothing
        if (kept > 0 && span.start <= spans[kept - 1].end)
            spans[kept - 1].end = std::max(spans[kept - 1].end, span.end);
        else
            spans[kept++] = span;
    }
    spans.resize(kept);
}

std::vector<SliceOutline> BuildOutlines(std::span<const std::vector<RowSpan>> rows) {
    std::vector<std::size_t> base(rows.size() + 1, 0);
    for (std::size_t y = 0; y < rows.size(); ++y)
        base[y + 1] = base[y] + rows[y].size();
    const std::size_t points = 2 * base.back();
    std::vector<std::size_t> next(points, SIZE_MAX);
    for (std::size_t y = 0; y <= rows.size(); ++y) {
        const std::span<const RowSpan> lower =
            y == 0 ? std::span<const RowSpan>() : std::span<const RowSpan>(rows[y - 1]);
        const std::span<const RowSpan> upper =
            y == rows.size() ? std::span<const RowSpan>() : std::span<const RowSpan>(rows[y]);
        LinkRowPair(lower, y == 0 ? 0 : base[y - 1], upper, y == rows.size() ? 0 : base[y], next);
    }
    std::vector<std::uint32_t> rowOf(base.back());
    for (std::size_t y = 0; y < rows.size(); ++y)
        std::fill(rowOf.begin() + base[y], rowOf.begin() + base[y + 1], y);
    std::vector<bool> used(points, false);
    std::vector<SliceOutline> outlines;
    for (std::size_t first = 0; first < points; ++first) {
        if (used[first])
            continue;
        SliceOutline ring;
        for (std::size_t p = first; p != SIZE_MAX && !used[p]; p = next[p]) {
            used[p] = true;
            const std::size_t span = p / 2;
            const std::uint32_t y = rowOf[span];
            const RowSpan& s = rows[y][span - base[y]];
            ring.points.push_back({p % 2 == 0 ? s.start : s.end, static_cast<float>(y)});
        }
        outlines.push_back(std::move(ring));
    }
    return outlines;
}

}  // namespace orvane
