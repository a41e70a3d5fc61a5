// The tool offset by blocks of the map, passing over the blocks and rows that cannot win.
#include "manufacturing/nc_fast_offset.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "manufacturing/nc_row_maxima.h"
#include "solids/pass_threads.h"

namespace orvane {

namespace {

constexpr float kLowest = -std::numeric_limits<float>::infinity();
// The heights are bounded in square blocks of kSide cells a side: a block whose highest height
// plus the kernel's highest value over the offsets it covers cannot beat the best is passed
// over with one look.
constexpr int kSide = 8;

// A block of the window, relative to the block of the cell, and the kernel's highest value
// over the offsets it covers. Kept small: the plans together hold about as many entries as the
// kernel has offsets.
struct BlockEntry {
    int bx = 0;
    int by = 0;
    float top = kLowest;
};

// The kernel's highest values over stretches of kSide offsets of a row (rows) and over squares
// of kSide x kSide offsets (squares): the stretch or square from (dx, dy) on, cut to the
// kernel, at [(dy + halfY) * wide + dx + halfX + kSide - 1] and
// [(dy + halfY + kSide - 1) * wide + dx + halfX + kSide - 1], wide = 2 halfX + kSide.
struct KernelTops {
    std::vector<float> rows;
    std::vector<float> squares;
};

KernelTops BlockTops(const ToolKernel& kernel) {
    const int w = 2 * kernel.halfX + 1;
    const int h = 2 * kernel.halfY + 1;
    const int wide = w + kSide - 1;
    KernelTops tops;
    tops.rows.reserve(static_cast<std::size_t>(wide) * h);
    for (int row = 0; row < h; ++row) {
        const std::vector<float> m =
            TrailingMaxima(&kernel.k[static_cast<std::size_t>(row) * w], w, kSide);
        tops.rows.insert(tops.rows.end(), m.begin(), m.end());
    }
    tops.squares.resize(static_cast<std::size_t>(wide) * (h + kSide - 1));
    std::vector<float> column(static_cast<std::size_t>(h));
    for (int x = 0; x < wide; ++x) {
        for (int row = 0; row < h; ++row)
            column[static_cast<std::size_t>(row)] =
                tops.rows[static_cast<std::size_t>(row) * wide + x];
        const std::vector<float> m = TrailingMaxima(column.data(), h, kSide);
        for (std::size_t y = 0; y < m.size(); ++y)
            tops.squares[y * wide + x] = m[y];
    }
    return tops;
}

// For a cell at (ax, ay) within its block, the blocks its window reaches, highest top first:
// once a block's top cannot win, no later block's can.
std::vector<BlockEntry> PlanBlocks(const ToolKernel& kernel, const std::vector<float>& squares,
                                   int ax, int ay) {
    const int wide = 2 * kernel.halfX + kSide;
    std::vector<BlockEntry> entries;
    const int reachX = kernel.halfX / kSide + 2;
    const int reachY = kernel.halfY / kSide + 2;
    for (int by = -reachY; by <= reachY; ++by) {
        const int dy = by * kSide - ay;  // the block's first row offset
        if (dy > kernel.halfY || dy + kSide - 1 < -kernel.halfY)
            continue;
        for (int bx = -reachX; bx <= reachX; ++bx) {
            const int dx = bx * kSide - ax;
            if (dx > kernel.halfX || dx + kSide - 1 < -kernel.halfX)
                continue;
            const float top =
                squares[static_cast<std::size_t>(dy + kernel.halfY + kSide - 1) * wide + dx +
                        kernel.halfX + kSide - 1];
            entries.push_back({bx, by, top});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BlockEntry& a, const BlockEntry& b) { return a.top > b.top; });
    return entries;
}

float Higher(float a, float b) {
    return a < b ? b : a;
}

// The highest of s[d] + k[d] for a <= d <= b, in four independent lanes (the maximum does not
// depend on the order).
float ScanMax(const float* s, const float* k, int a, int b) {
    float m0 = kLowest, m1 = kLowest, m2 = kLowest, m3 = kLowest;
    int d = a;
    for (; d + 3 <= b; d += 4) {
        m0 = Higher(m0, s[d] + k[d]);
        m1 = Higher(m1, s[d + 1] + k[d + 1]);
        m2 = Higher(m2, s[d + 2] + k[d + 2]);
        m3 = Higher(m3, s[d + 3] + k[d + 3]);
    }
    for (; d <= b; ++d)
        m0 = Higher(m0, s[d] + k[d]);
    return Higher(Higher(m0, m1), Higher(m2, m3));
}

// The source cell whose term gave a cell its value (x < 0: none).
struct Winner {
    int x = -1;
    int y = -1;
};

struct Best {
    float value;
    Winner at;
    void Offer(float v, Winner where) {
        if (v > value)
            *this = {v, where};
    }
};

// The highest height of every block of kSide x kSide cells (cut to the grid), with a border
// of blocks at the lowest height wide enough for every window, so that no look needs a check.
struct PaddedBlockMaxima {
    int padX = 0;
    int padY = 0;
    int stride = 0;
    std::vector<float> max;
    const float* At(int bx, int by) const {
        return max.data() + static_cast<std::ptrdiff_t>(by + padY) * stride + bx + padX;
    }
};

PaddedBlockMaxima SquareBlockMaxima(const HeightMap& map, const ToolKernel& kernel) {
    PaddedBlockMaxima blocks;
    blocks.padX = kernel.halfX / kSide + 2;
    blocks.padY = kernel.halfY / kSide + 2;
    const int columns = (map.nx + kSide - 1) / kSide;
    const int rows = (map.ny + kSide - 1) / kSide;
    blocks.stride = columns + 2 * blocks.padX;
    blocks.max.assign(static_cast<std::size_t>(blocks.stride) * (rows + 2 * blocks.padY), kLowest);
    for (int y = 0; y < map.ny; ++y) {
        float* row = const_cast<float*>(blocks.At(0, y / kSide));
        for (int x = 0; x < map.nx; ++x)
            row[x / kSide] = Higher(row[x / kSide], map.At(x, y));
    }
    return blocks;
}

class COffsetByBlocks {
public:
    COffsetByBlocks(const ToolKernel& kernel, const HeightMap& source, int threads)
        : m_kernel(kernel),
          m_source(source),
          m_blocks(SquareBlockMaxima(source, kernel)),
          m_rowBlocks(BlockMaxima(source, kSide, threads)),
          m_tops(BlockTops(kernel)),
          m_window(AlongColumnMaxima(AlongRowMaxima(source, kernel.halfX, threads), kernel.halfY,
                                     threads)) {
        for (int ay = 0; ay < kSide; ++ay)
            for (int ax = 0; ax < kSide; ++ax)
                m_plans.push_back(PlanBlocks(kernel, m_tops.squares, ax, ay));
    }

    // winner: the winner of the cell before, which becomes this cell's. A neighbour's winner
    // is nearly always close to the best, so that most bounds fail at once.
    float CellValue(int i, int j, Winner& winner) const {
        Best best{Higher(kOffsetStartHeight, m_source.At(i, j) + m_kernel.At(0, 0)), {i, j}};
        if (winner.x >= 0) {
            Offer(i, j, winner, best);
            Offer(i, j, {winner.x + 1, winner.y}, best);  // on a slope the winner moves on
        }
        const float highest = m_window.At(i, j);
        const int cx = i / kSide;
        const int cy = j / kSide;
        const float* blocks = m_blocks.At(cx, cy);
        for (const BlockEntry& e :
             m_plans[static_cast<std::size_t>(j % kSide) * kSide + i % kSide]) {
            if (!(highest + e.top > best.value))
                break;
            if (blocks[static_cast<std::ptrdiff_t>(e.by) * m_blocks.stride + e.bx] + e.top >
                best.value)
                ScanBlock(i, j, cx + e.bx, cy + e.by, best);
        }
        winner = best.at;
        return best.value;
    }

private:
    // The term of source cell at (on the grid, or one column past it) for cell (i, j), when it
    // lies in the window.
    void Offer(int i, int j, Winner at, Best& best) const {
        if (at.x < m_source.nx && std::abs(at.x - i) <= m_kernel.halfX &&
            std::abs(at.y - j) <= m_kernel.halfY)
            best.Offer(m_source.At(at.x, at.y) + m_kernel.At(at.x - i, at.y - j), at);
    }

    // The terms of block (bx, by) within the window of cell (i, j), in the block's rows whose
    // highest height plus the kernel's highest value over them may beat best.
    void ScanBlock(int i, int j, int bx, int by, Best& best) const {
        const int wide = 2 * m_kernel.halfX + kSide;
        // Row y's stretch tops from the block's first column offset on.
        const std::ptrdiff_t topsColumn = bx * kSide - i + m_kernel.halfX + kSide - 1;
        const int x0 = std::max({bx * kSide, i - m_kernel.halfX, 0});
        const int x1 = std::min({bx * kSide + kSide - 1, i + m_kernel.halfX, m_source.nx - 1});
        const int y0 = std::max({by * kSide, j - m_kernel.halfY, 0});
        const int y1 = std::min({by * kSide + kSide - 1, j + m_kernel.halfY, m_source.ny - 1});
        const int width = 2 * m_kernel.halfX + 1;
        for (int y = y0; y <= y1; ++y) {
            const float top =
                m_tops.rows[static_cast<std::size_t>((y - j + m_kernel.halfY) * wide + topsColumn)];
            if (!(m_rowBlocks.Row(y)[bx] + top > best.value))
                continue;
            const float* s = m_source.h.data() + static_cast<std::size_t>(y) * m_source.nx + i;
            const float* k =
                &m_kernel
                     .k[static_cast<std::size_t>(y - j + m_kernel.halfY) * width + m_kernel.halfX];
            const float v = ScanMax(s, k, x0 - i, x1 - i);
            if (!(v > best.value))
                continue;
            int d = x0 - i;
            while (!(s[d] + k[d] == v))
                ++d;
            best = {v, {i + d, y}};
        }
    }

    const ToolKernel& m_kernel;
    const HeightMap& m_source;
    PaddedBlockMaxima m_blocks;  // the highest height of every block
    RowBlockMaxima m_rowBlocks;  // the highest height of every block's stretch of a row
    KernelTops m_tops;
    HeightMap m_window;                            // the highest height of each cell's whole window
    std::vector<std::vector<BlockEntry>> m_plans;  // by the cell's place in its block
};

// Whether some kernel value is -0: only then can a zero maximum be -0 (a sum is -0 only when
// both terms are), and the sign it takes depends on the order the terms come in.
bool HasNegativeZero(const ToolKernel& kernel) {
    return std::any_of(kernel.k.begin(), kernel.k.end(),
                       [](float v) { return v == 0.0f && std::signbit(v); });
}

// A zero maximum as the direct kernel leaves it: -0 and +0 compare equal, so its best keeps the
// first zero term in its order, row by row.
float FirstZeroTerm(const ToolKernel& kernel, const HeightMap& source, int i, int j) {
    for (int dj = std::max(-kernel.halfY, -j); dj <= std::min(kernel.halfY, source.ny - 1 - j);
         ++dj)
        for (int di = std::max(-kernel.halfX, -i); di <= std::min(kernel.halfX, source.nx - 1 - i);
             ++di) {
            const float v = source.At(i + di, j + dj) + kernel.At(di, dj);
            if (v == 0.0f)
                return v;
        }
    return 0.0f;
}

}  // namespace

void MaxByBlocks(const ToolKernel& kernel, HeightMap& map, int threads) {
    if (map.h.empty())
        return;
    // A height that is not a number never beats the best in the direct kernel: as the lowest
    // height it never does here either, and it keeps every maximum and bound a number.
    HeightMap source = map;
    for (float& h : source.h)
        if (std::isnan(h))
            h = kLowest;
    const int count = PassThreadCount(threads, map.ny);
    const COffsetByBlocks offset(kernel, source, count);
    const bool signedZeros = HasNegativeZero(kernel);
    ForEveryRow(map.ny, count, [&](int j) {
        Winner winner;
        for (int i = 0; i < map.nx; ++i) {
            const float value = offset.CellValue(i, j, winner);
            map.At(i, j) =
                signedZeros && value == 0.0f ? FirstZeroTerm(kernel, source, i, j) : value;
        }
    });
}

}  // namespace orvane
