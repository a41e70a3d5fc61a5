// The tool offset: its kernels, the reference that visits every offset and the fast way.
#include "manufacturing/nc_tool_offset.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>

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

// The maximum of each row over [i - half, i + half] (clipped to the row), by a monotonic queue.
std::vector<float> RunningRowMaxima(const HeightMap& map, int half) {
    std::vector<float> out(map.h.size());
    std::deque<int> queue;
    for (int j = 0; j < map.ny; ++j) {
        const float* row = &map.h[static_cast<std::size_t>(j) * map.nx];
        float* result = &out[static_cast<std::size_t>(j) * map.nx];
        queue.clear();
        int next = 0;
        for (int i = 0; i < map.nx; ++i) {
            for (; next <= std::min(i + half, map.nx - 1); ++next) {
                while (!queue.empty() && row[queue.back()] <= row[next])
                    queue.pop_back();
                queue.push_back(next);
            }
            while (queue.front() < i - half)
                queue.pop_front();
            result[i] = row[queue.front()];
        }
    }
    return out;
}

// For each kernel row, the largest value at a distance of t or more from the axis.
std::vector<float> KernelTailMaxima(const ToolKernel& kernel) {
    const int width = kernel.halfX + 1;
    std::vector<float> tails(static_cast<std::size_t>(2 * kernel.halfY + 1) * width);
    for (int dj = -kernel.halfY; dj <= kernel.halfY; ++dj) {
        float* tail = &tails[static_cast<std::size_t>(dj + kernel.halfY) * width];
        float running = -INFINITY;
        for (int t = kernel.halfX; t >= 0; --t) {
            running = std::max({running, kernel.At(t, dj), kernel.At(-t, dj)});
            tail[t] = running;
        }
    }
    return tails;
}

struct FastTables {
    std::vector<float> rowMaxima;  // per source cell, over the window's width
    std::vector<float> tails;      // per kernel row and distance
    std::vector<int> rowOrder;     // kernel rows, the most promising first
};

float BestAt(const ToolKernel& kernel, const HeightMap& source, const FastTables& tables, int i,
             int j) {
    const int width = kernel.halfX + 1;
    float best = kStartHeight;
    for (const int dj : tables.rowOrder) {
        const int jj = j + dj;
        if (jj < 0 || jj >= source.ny)
            continue;
        const float bound = tables.rowMaxima[static_cast<std::size_t>(jj) * source.nx + i];
        const float* tail = &tables.tails[static_cast<std::size_t>(dj + kernel.halfY) * width];
        const float* row = &source.h[static_cast<std::size_t>(jj) * source.nx];
        // Every term left has a height of at most bound and a kernel value of at most tail[t],
        // and rounding keeps that order, so none of them can beat best once their sum cannot.
        for (int t = 0; t <= kernel.halfX && bound + tail[t] > best; ++t) {
            if (i - t >= 0)
                best = std::max(best, row[i - t] + kernel.At(-t, dj));
            if (t > 0 && i + t < source.nx)
                best = std::max(best, row[i + t] + kernel.At(t, dj));
        }
    }
    return best;
}

void MaxFast(const ToolKernel& kernel, HeightMap& map) {
    FastTables tables;
    tables.rowMaxima = RunningRowMaxima(map, kernel.halfX);
    tables.tails = KernelTailMaxima(kernel);
    tables.rowOrder.resize(static_cast<std::size_t>(2 * kernel.halfY + 1));
    std::iota(tables.rowOrder.begin(), tables.rowOrder.end(), -kernel.halfY);
    const int width = kernel.halfX + 1;
    std::stable_sort(tables.rowOrder.begin(), tables.rowOrder.end(), [&](int a, int b) {
        return tables.tails[static_cast<std::size_t>(a + kernel.halfY) * width] >
               tables.tails[static_cast<std::size_t>(b + kernel.halfY) * width];
    });
    const HeightMap source = map;
    for (int j = 0; j < map.ny; ++j)
        for (int i = 0; i < map.nx; ++i)
            map.At(i, j) = BestAt(kernel, source, tables, i, j);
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
