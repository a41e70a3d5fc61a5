// The tool offset: its kernels, the reference that visits every offset, and the choice of way.
#include "manufacturing/nc_tool_offset.h"

#include <algorithm>
#include <cmath>

#include "manufacturing/nc_fast_offset.h"

namespace orvane {

namespace {

// Raises or lowers each cell of the height map to where the tool's tip may go, by combining the
// cells around it with a kernel of the tool's shape. OffsetForTool picks the kernels; MakeKernel
// fills them over a window that HalfWidth sizes from the radius and the map, so a kernel belongs
// to a map of that size. ApplySigned then turns a minimum into a maximum, so that MaxDirect and
// MaxByBlocks need only one direction. The map is changed in place.
int HalfWidth(double radius, double step, int cells) {
    const double half = std::floor(std::fabs(radius) / step);
    // Offsets reaching past the whole grid never count, so the window need not either.
    return static_cast<int>(std::min(half, static_cast<double>(std::max(cells - 1, 0))));
}

// value receives the squared distance from the tool's axis, so it can tell cells outside the
// radius without a root. The loops push row by row, the order ToolKernel::At indexes.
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
    // For terms 4 and 6 the maximum of -4 and -6 is -4, which negates back to the minimum 4. The
    // caller's kernel is const, so a copy is negated, while the map is negated in place and must
    // be turned back afterwards.
    ToolKernel negated = kernel;
    Negate(negated.k);
    Negate(map.h);
    apply(negated, map);
    Negate(map.h);
}

void MaxDirect(const ToolKernel& kernel, HeightMap& map) {
    // Every window needs the heights from before the offset, so they are read from a copy while
    // map is overwritten.
    const HeightMap source = map;
    for (int j = 0; j < map.ny; ++j) {
        for (int i = 0; i < map.nx; ++i) {
            float best = kOffsetStartHeight;
            // The bounds cut the window to the grid: at j = 0, dj starts at 0.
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

}  // namespace

ToolKernel BallKernel(double r, double c, double fineX, double fineY, const HeightMap& map) {
    const double radius = r + c;
    const double sign = radius < 0.0 ? -1.0 : 1.0;
    ToolKernel kernel = MakeKernel(radius, fineX, fineY, map, [&](double d2) {
        const double root = radius * radius - d2;
        // With r = 0.5 and c = 0 the axis gives 0 and a cell 0.3 away gives 0.4 - 0.5 = -0.1, so
        // that neighbour counts only when it is over 0.1 higher. The window's corners lie outside
        // the ball and get a value far on the losing side.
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
        // Rounding near the outer edge can make e slightly larger than c; the clamp keeps the root
        // from becoming NaN. With r = 0.5 and c = 0.2, d = 0.62 gives e = 0.12 and a height of
        // 0.16.
        return std::sqrt(std::max(0.0, c * c - e * e));
    });
}

void ApplyKernelDirect(const ToolKernel& kernel, HeightMap& map) {
    ApplySigned(kernel, map, MaxDirect);
}

void ApplyKernel(const ToolKernel& kernel, HeightMap& map, int threads) {
    ApplySigned(kernel, map,
                [threads](const ToolKernel& k, HeightMap& m) { MaxByBlocks(k, m, threads); });
}

void OffsetForTool(NcToolShape shape, double diameter, double offset, double fineX, double fineY,
                   HeightMap& map, bool direct, int threads) {
    const auto apply = [direct, threads](const ToolKernel& kernel, HeightMap& m) {
        if (direct)
            ApplyKernelDirect(kernel, m);
        else
            ApplyKernel(kernel, m, threads);
    };
    const double r = diameter / 2.0;
    if (shape == NcToolShape::BallPoint) {
        apply(BallKernel(r, offset, fineX, fineY, map), map);
        return;
    }
    if (offset < 0.0) {
        // A negative offset first lowers the surface with a ball of radius |offset| and r = 0: at
        // -0.2, level ground drops by 0.2. Setting offset to 0 then keeps FlatKernel's c from
        // being negative and the offset from being applied twice.
        apply(BallKernel(0.0, offset, fineX, fineY, map), map);
        offset = 0.0;
    }
    apply(FlatKernel(r, offset, fineX, fineY, map), map);
}

}  // namespace orvane
