// The tool offset: its kernels, the reference that visits every offset and the fast way.
#include "manufacturing/nc_tool_offset.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr float kStartHeight = -9999.0f;

int HalfWidth(double radius, double step, int cells) {
    const double half = std::floor(std::fabs(radius) / step);
    // Offsets reaching past the whole grid never count, so the window need not either.
    return static_cast<int>(std::min(half, static_cast<double>(std::max(cells - 1, 0))));
}

template <typename Value>
ToolKernel MakeKernel(double radius, double fineX, double fineY, const HeightMap& map,
                      Value value) {
    ToolKernel kernel;
    kernel.halfX = HalfWidth(radius, fineX, map.nx);
    kernel.halfY = HalfWidth(radius, fineY, map.ny);
    kernel.k.reserve(static_cast<std::size_t>(2 * kernel.halfX + 1) * (2 * kernel.halfY + 1));
    for (int dj = -kernel.halfY; dj <= kernel.halfY; ++dj) {
        for (int di = -kernel.halfX; di <= kernel.halfX; ++di) {
            const double x = di * fineX;
            const double y = dj * fineY;
            kernel.k.push_back(static_cast<float>(value(x * x + y * y)));
        }
    }
    return kernel;
}

void Negate(std::vector<float>& values) {
    for (float& v : values)
        v = -v;
}

// Runs apply as a maximum; a minimum is the negated maximum of the negated values, which IEEE
// arithmetic gives exactly.
template <typename Apply>
void ApplySigned(const ToolKernel& kernel, HeightMap& map, Apply apply) {
    if (!kernel.minimum) {
        apply(kernel, map);
        return;
    }
    ToolKernel negated = kernel;
    Negate(negated.k);
    Negate(map.h);
    apply(negated, map);
    Negate(map.h);
}

void MaxDirect(const ToolKernel& kernel, HeightMap& map) {
    const HeightMap source = map;
    for (int j = 0; j < map.ny; ++j) {
        for (int i = 0; i < map.nx; ++i) {
            float best = kStartHeight;
            for (int dj = std::max(-kernel.halfY, -j); dj <= std::min(kernel.halfY, map.ny - 1 - j);
                 ++dj) {
                for (int di = std::max(-kernel.halfX, -i);
                     di <= std::min(kernel.halfX, map.nx - 1 - i); ++di) {
                    const float v = source.At(i + di, j + dj) + kernel.At(di, dj);
                    if (v > best)
                        best = v;
                }
            }
            map.At(i, j) = best;
        }
    }
}

// The heights' maxima over square blocks of a side, block by block, row by row.
struct BlockMaxima {
    int side = 1;
    int columns = 0;
    std::vector<float> max;
    BlockMaxima(const HeightMap& map, int blockSide)
        : side(blockSide), columns((map.nx + blockSide - 1) / blockSide) {
        const int rows = (map.ny + blockSide - 1) / blockSide;
        max.assign(static_cast<std::size_t>(columns) * rows, -INFINITY);
        for (int j = 0; j < map.ny; ++j) {
            float* row = &max[static_cast<std::size_t>(j / side) * columns];
            for (int i = 0; i < map.nx; ++i)
                row[i / side] = std::max(row[i / side], map.At(i, j));
        }
    }
    float At(int bi, int bj) const { return max[static_cast<std::size_t>(bj) * columns + bi]; }
};

// Whether the kernel falls (or stays) away from the axis along every row and column: then no
// offset in a block adds more than the block's offset nearest to the axis.
bool FallsAwayFromTheAxis(const ToolKernel& kernel) {
    for (int dj = -kernel.halfY; dj <= kernel.halfY; ++dj)
        for (int di = -kernel.halfX; di <= kernel.halfX; ++di) {
            const int ni = di > 0 ? di - 1 : di < 0 ? di + 1 : 0;
            const int nj = dj > 0 ? dj - 1 : dj < 0 ? dj + 1 : 0;
            if (kernel.At(di, dj) > kernel.At(ni, dj) || kernel.At(di, dj) > kernel.At(di, nj))
                return false;
        }
    return true;
}

// The offset of [lo, hi] nearest to the axis at c.
int NearestOffset(int lo, int hi, int c) {
    return lo > c ? lo - c : hi < c ? hi - c : 0;
}

struct CellWindow {
    int i, j;            // the cell
    int x0, x1, y0, y1;  // its window, cut to the grid
};

// The best value found for a cell and the source cell that gave it.
struct Best {
    float value;
    int x = -1;
    int y = -1;
};

class CBlockSearch {
public:
    CBlockSearch(const ToolKernel& kernel, const HeightMap& source)
        : m_kernel(kernel), m_source(source), m_coarse(source, 16), m_fine(source, 4) {}

    // winner: the source cell that gave the last cell its value, if any; it becomes this cell's.
    float BestAt(int i, int j, int& winnerX, int& winnerY) const {
        const CellWindow w{i,
                           j,
                           std::max(i - m_kernel.halfX, 0),
                           std::min(i + m_kernel.halfX, m_source.nx - 1),
                           std::max(j - m_kernel.halfY, 0),
                           std::min(j + m_kernel.halfY, m_source.ny - 1)};
        Best best{kStartHeight};
        // A neighbour's winner usually wins here too, and the block round the cell is next best:
        // a high start lets most blocks be passed over.
        if (winnerX >= w.x0 && winnerX <= w.x1 && winnerY >= w.y0 && winnerY <= w.y1)
            Scan(w, winnerX, winnerX, winnerY, winnerY, best);
        Search(m_fine, w, i / 4, i / 4, j / 4, j / 4, best);
        Search(m_coarse, w, w.x0 / 16, w.x1 / 16, w.y0 / 16, w.y1 / 16, best);
        winnerX = best.x;
        winnerY = best.y;
        return best.value;
    }

private:
    // Every block of level in the block ranges that may beat best: its height bound plus the
    // kernel at its offset nearest the axis is an upper bound of all its terms (float sums keep
    // that order), so a block whose bound cannot beat best is passed over whole.
    void Search(const BlockMaxima& level, const CellWindow& w, int bx0, int bx1, int by0, int by1,
                Best& best) const {
        for (int bj = by0; bj <= by1; ++bj) {
            const int ylo = std::max(bj * level.side, w.y0);
            const int yhi = std::min(bj * level.side + level.side - 1, w.y1);
            const int dj = NearestOffset(ylo, yhi, w.j);
            for (int bi = bx0; bi <= bx1; ++bi) {
                const int xlo = std::max(bi * level.side, w.x0);
                const int xhi = std::min(bi * level.side + level.side - 1, w.x1);
                const float bound =
                    level.At(bi, bj) + m_kernel.At(NearestOffset(xlo, xhi, w.i), dj);
                if (!(bound > best.value))
                    continue;
                if (&level == &m_coarse)
                    Search(m_fine, w, xlo / 4, xhi / 4, ylo / 4, yhi / 4, best);
                else
                    Scan(w, xlo, xhi, ylo, yhi, best);
            }
        }
    }

    void Scan(const CellWindow& w, int xlo, int xhi, int ylo, int yhi, Best& best) const {
        for (int y = ylo; y <= yhi; ++y)
            for (int x = xlo; x <= xhi; ++x) {
                const float v = m_source.At(x, y) + m_kernel.At(x - w.i, y - w.j);
                if (v > best.value)
                    best = {v, x, y};
            }
    }

    const ToolKernel& m_kernel;
    const HeightMap& m_source;
    BlockMaxima m_coarse;
    BlockMaxima m_fine;
};

void MaxFast(const ToolKernel& kernel, HeightMap& map) {
    if (!FallsAwayFromTheAxis(kernel)) {
        MaxDirect(kernel, map);
        return;
    }
    const HeightMap source = map;
    const CBlockSearch search(kernel, source);
    for (int j = 0; j < map.ny; ++j) {
        int winnerX = -1;
        int winnerY = -1;
        for (int i = 0; i < map.nx; ++i)
            map.At(i, j) = search.BestAt(i, j, winnerX, winnerY);
    }
}

}  // namespace

ToolKernel BallKernel(double r, double c, double fineX, double fineY, const HeightMap& map) {
    const double radius = r + c;
    const double sign = radius < 0.0 ? -1.0 : 1.0;
    ToolKernel kernel = MakeKernel(radius, fineX, fineY, map, [&](double d2) {
        const double root = radius * radius - d2;
        return root >= 0.0 ? sign * std::sqrt(root) - r : sign * -999.0 - r;
    });
    kernel.minimum = radius < 0.0;
    return kernel;
}

ToolKernel FlatKernel(double r, double c, double fineX, double fineY, const HeightMap& map) {
    const double radius = r + c;
    return MakeKernel(radius, fineX, fineY, map, [&](double d2) {
        if (d2 > radius * radius)
            return -99.0;
        if (d2 <= r * r)
            return c;
        const double e = std::sqrt(d2) - r;
        return std::sqrt(std::max(0.0, c * c - e * e));
    });
}

void ApplyKernelDirect(const ToolKernel& kernel, HeightMap& map) {
    ApplySigned(kernel, map, MaxDirect);
}

void ApplyKernel(const ToolKernel& kernel, HeightMap& map) {
    ApplySigned(kernel, map, MaxFast);
}

void OffsetForTool(NcToolShape shape, double diameter, double offset, double fineX, double fineY,
                   HeightMap& map, bool direct) {
    const auto apply = direct ? ApplyKernelDirect : ApplyKernel;
    const double r = diameter / 2.0;
    if (shape == NcToolShape::BallPoint) {
        apply(BallKernel(r, offset, fineX, fineY, map), map);
        return;
    }
    if (offset < 0.0) {
        apply(BallKernel(0.0, offset, fineX, fineY, map), map);
        offset = 0.0;
    }
    apply(FlatKernel(r, offset, fineX, fineY, map), map);
}

}  // namespace orvane
