// Uniform bicubic B-spline surfaces: extended net, whole-surface grid, coefficients, offsets.
#include "geometry/bspline_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/cell_index.h"
#include "geometry/step_basis.h"

namespace orvane {
namespace {

// Turns a control net into surface points in stages: BuildSurfaceEvalNet adds the border rows and
// columns, FitGridSteps lowers steps that would overfill a grid, and EvaluateSurfaceGrid or
// PatchCoefficients slides a 4 x 4 window over the extended net, one window per patch. Both hand
// BlockProduct their own tables: forward differences for the grid, the plain basis for
// coefficients. OffsetSurfacePoint relies on the order in which PatchCoefficients pushed its
// results. Patch sums run in double and are rounded to float as results are stored.
struct Vec3d {
    double x = 0.0, y = 0.0, z = 0.0;

    Vec3d& operator+=(const Vec3d& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    void AddScaled(double c, const Vec3d& b) {
        x += c * b.x;
        y += c * b.y;
        z += c * b.z;
    }
    void AddScaled(double c, Vec3f b) { AddScaled(c, Vec3d{b.x, b.y, b.z}); }
    Vec3f ToFloat() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

using Table = double[4][4];

// F(h) x basis: rows give the value at 0 and the first three forward differences per step h of
// the polynomial whose power coefficients basis produces.
void ForwardDifferenceBasis(const Matrix4f& basis, double h, Table out) {
    const double h2 = h * h, h3 = h2 * h;
    // Row r holds the r-th difference at 0 of 1, t, t^2 and t^3. With h = 0.5, t^3 runs 0, 0.125,
    // 1, 3.375, so its differences start at 0.125, 0.75 and 0.75, which are h3, 6 * h3 and 6 * h3.
    const double f[4][4] = {
        {1, 0, 0, 0}, {0, h, h2, h3}, {0, 0, 2 * h2, 6 * h3}, {0, 0, 0, 6 * h3}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int n = 0; n < 4; ++n)
                sum += f[r][n] * basis(n, c);
            out[r][c] = sum;
        }
}

// D[a][k] = sum_r sum_j rowTable[a][r] colTable[k][j] P[r][j] for the 4x4 block at block.
void BlockProduct(const Table rowTable, const Table colTable, const Vec3f* block, int rowLength,
                  Vec3d d[4][4]) {
    // Summing over j first and keeping the result per row takes 64 + 64 scaled additions instead
    // of the 256 of the direct double sum.
    Vec3d t[4][4];
    for (int r = 0; r < 4; ++r) {
        const Vec3f* p = block + static_cast<long>(r) * rowLength;
        for (int k = 0; k < 4; ++k) {
            t[r][k] = {};
            for (int j = 0; j < 4; ++j)
                t[r][k].AddScaled(colTable[k][j], p[j]);
        }
    }
    for (int a = 0; a < 4; ++a)
        for (int k = 0; k < 4; ++k) {
            d[a][k] = {};
            for (int r = 0; r < 4; ++r)
                d[a][k].AddScaled(rowTable[a][r], t[r][k]);
        }
}

void CopyRow(const Vec3f* from, Vec3f* to, int count) {
    std::copy(from, from + count, to);
}

}  // namespace

bool BlockIsFinite(const PointGrid& g, int row, int col, int rows, int cols) {
    // Comparing with g.rows - rows avoids the sum row + rows, which could overflow for a huge row.
    // A 4 x 4 block in a net of 6 rows may start at rows 0 to 2.
    if (row < 0 || col < 0 || rows < 0 || cols < 0 || row > g.rows - rows || col > g.cols - cols)
        return false;
    for (int i = row; i < row + rows; ++i)
        for (int j = col; j < col + cols; ++j)
            if (!IsFinite(g.at(i, j)))
                return false;
    return true;
}

PointGrid BuildSurfaceEvalNet(const Vec3f* net, int nU, int nV, SplineEnds uEnds,
                              SplineEnds vEnds) {
    PointGrid out;
    if (nU <= 1 || nV <= 1)
        return out;
    std::vector<Vec3f> rows;  // the nU rows extended along V
    int mV = 0;
    for (int i = 0; i < nU; ++i) {
        const std::vector<Vec3f> row =
            BuildCurveEvalPoints(net + static_cast<long>(i) * nV, nV, 1, vEnds);
        mV = static_cast<int>(row.size());
        rows.insert(rows.end(), row.begin(), row.end());
    }
    auto row = [&](int i) { return rows.data() + static_cast<long>(i) * mV; };
    const bool frontRow = uEnds.closed || !uEnds.startFree;
    const bool backRow = !uEnds.closed && !uEnds.endFree;
    // Must equal the number of rows appended below, since dst advances through out.points with no
    // bounds check. Four rows become 7 when closed, 6 with both ends pinned and 4 with both free.
    const int mU = uEnds.closed ? nU + 3 : nU + (frontRow ? 1 : 0) + (backRow ? 1 : 0);
    out.rows = mU;
    out.cols = mV;
    out.points.resize(static_cast<size_t>(mU) * mV);
    Vec3f* dst = out.points.data();
    auto append = [&](const Vec3f* from, int count) {
        CopyRow(from, dst, count);
        dst += count;
    };
    auto appendPhantom = [&](const Vec3f* end, const Vec3f* next) {
        for (int j = 0; j < mV; ++j)
            dst[j] = Scale(end[j], 2.0f) - next[j];
        dst += mV;
    };
    if (uEnds.closed) {
        append(row(nU - 1), mV);
    } else if (frontRow) {
        appendPhantom(row(0), row(1));
    }
    append(row(0), nU * mV);
    if (uEnds.closed) {
        append(row(0), mV);
        append(row(1), mV);
    } else if (backRow) {
        appendPhantom(row(nU - 1), row(nU - 2));
    }
    return out;
}

namespace {

// steps*(spans) + 1 in std::size_t, steps below 1 counted as 1.
std::size_t LinePoints(int spans, int steps) {
    return static_cast<std::size_t>(std::max(steps, 1)) * static_cast<std::size_t>(spans) + 1;
}

}  // namespace

std::size_t SurfaceGridPoints(int mU, int mV, int uSteps, int vSteps) {
    if (mU < 4 || mV < 4)
        return 0;
    const std::size_t rows = LinePoints(mU - 3, uSteps);
    // At least 2, as there is one span or more, so the division below cannot be by zero.
    const std::size_t cols = LinePoints(mV - 3, vSteps);
    // Each factor is below 2^63; a product that would wrap saturates.
    if (rows > std::numeric_limits<std::size_t>::max() / cols)
        return std::numeric_limits<std::size_t>::max();
    return rows * cols;
}

GridSteps FitGridSteps(int mU, int mV, int uSteps, int vSteps) {
    if (SurfaceGridPoints(mU, mV, uSteps, vSteps) <= kMaxGridPoints)
        return {uSteps, vSteps};
    // Nets with fewer than 4 rows or columns count 0 points and have already returned, so both
    // span counts are at least 1.
    const std::size_t uSpans = static_cast<std::size_t>(mU - 3);
    const std::size_t vSpans = static_cast<std::size_t>(mV - 3);
    // The most steps along one direction for a given line length the other way.
    const auto most = [](std::size_t spans, std::size_t otherPoints, int wanted) {
        const std::size_t points = kMaxGridPoints / otherPoints;
        const std::size_t steps = points > 1 ? (points - 1) / spans : 0;
        return static_cast<int>(std::clamp<std::size_t>(steps, 1, std::max(wanted, 1)));
    };
    // Both scaled by the square root of the excess, then each raised as far as the other allows.
    const double scale = std::sqrt(static_cast<double>(kMaxGridPoints) /
                                   (static_cast<double>(LinePoints(mU - 3, uSteps)) *
                                    static_cast<double>(LinePoints(mV - 3, vSteps))));
    // One patch at 2047 x 2047 steps needs 2048 x 2048 points, four times the limit, so scale is
    // 0.5 and both steps become 1023: 1024 x 1024 points, exactly the limit.
    GridSteps fit{std::max(1, static_cast<int>(std::max(uSteps, 1) * scale)),
                  std::max(1, static_cast<int>(std::max(vSteps, 1) * scale))};
    fit.u = most(uSpans, LinePoints(mV - 3, fit.v), uSteps);
    // Uses the u just settled, not the scaled one; otherwise both directions could claim the same
    // spare room and exceed the limit together.
    fit.v = most(vSpans, LinePoints(mU - 3, fit.u), vSteps);
    // Steps below 1 stay as they are: they count as 1 and mean the control polygon.
    return {uSteps < 1 ? uSteps : fit.u, vSteps < 1 ? vSteps : fit.v};
}

int FitCurveSteps(int m, int steps) {
    if (m < 4 || steps < 1 || LinePoints(m - 3, steps) <= kMaxGridPoints)
        return steps;
    // The 1 taken off is the closing point: 1000 spans allow 1048575 / 1000 = 1048 steps, or
    // 1048001 points.
    return std::max(1, static_cast<int>((kMaxGridPoints - 1) / static_cast<std::size_t>(m - 3)));
}

PointGrid EvaluateSurfaceGrid(const Matrix4f& basis, const Vec3f* net, int mU, int mV, int uSteps,
                              int vSteps) {
    PointGrid grid;
    // Checking the size first also keeps the int products below in range.
    if (mU < 4 || mV < 4 || uSteps < 1 || vSteps < 1 ||
        SurfaceGridPoints(mU, mV, uSteps, vSteps) > kMaxGridPoints)
        return grid;
    grid.rows = uSteps * (mU - 3) + 1;
    grid.cols = vSteps * (mV - 3) + 1;
    grid.points.resize(static_cast<size_t>(grid.rows) * grid.cols);
    Table uTable, vTable;
    ForwardDifferenceBasis(basis, 1.0 / uSteps, uTable);
    ForwardDifferenceBasis(basis, 1.0 / vSteps, vTable);
    for (int p = 0; p + 3 < mU; ++p) {
        for (int q = 0; q + 3 < mV; ++q) {
            Vec3d d[4][4];
            BlockProduct(uTable, vTable, net + static_cast<long>(p) * mV + q, mV, d);
            // The last row of a patch is the first of the next, which writes it again from its own
            // start values, so rounding in the running sums does not carry over. With 4 steps,
            // patch 0 fills rows 0 to 4 and patch 1 rows 4 to 8.
            for (int i = 0; i <= uSteps; ++i) {
                Vec3f* out = &grid.at(p * uSteps + i, q * vSteps);
                Vec3d value = d[0][0], first = d[0][1], second = d[0][2];
                out[0] = value.ToFloat();
                for (int j = 1; j <= vSteps; ++j) {
                    // Lowest order first, so each sum takes the next difference before that is
                    // advanced. For t^3 with h = 1, (0, 1, 6) with constant 6 becomes (1, 7, 12),
                    // then (8, 19, 18), then value 27.
                    value += first;
                    first += second;
                    second += d[0][3];
                    out[j] = value.ToFloat();
                }
                // The same step along U, applied to the value and its three V differences
                // together; d[3] is constant over the patch.
                for (int k = 0; k < 4; ++k) {
                    d[0][k] += d[1][k];
                    d[1][k] += d[2][k];
                    d[2][k] += d[3][k];
                }
            }
        }
    }
    return grid;
}

std::vector<Vec3f> PatchCoefficients(const Matrix4f& basis, const Vec3f* net, int mU, int mV) {
    std::vector<Vec3f> c;
    if (mU < 4 || mV < 4)
        return c;
    Table b;
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col)
            b[r][col] = basis(r, col);
    c.reserve(static_cast<size_t>(mU - 3) * (mV - 3) * kCoefficientsPerPatch);
    for (int p = 0; p + 3 < mU; ++p) {
        for (int q = 0; q + 3 < mV; ++q) {
            Vec3d d[4][4];
            BlockProduct(b, b, net + static_cast<long>(p) * mV + q, mV, d);
            for (int a = 0; a < 4; ++a)
                for (int k = 0; k < 4; ++k)
                    c.push_back(d[a][k].ToFloat());
        }
    }
    return c;
}

Vec3f OffsetSurfacePoint(const Vec3f* coefficients, int strips, int patchesPerStrip, double u,
                         double v, double distance) {
    const int strip = NearestCellIndex(u, strips);
    const int patch = NearestCellIndex(v, patchesPerStrip);
    // Only the patch index is clamped, so outside the surface the border polynomial is extended:
    // with 3 strips, u = 3 gives strip 2 and s = 1, the far border, and u = 3.5 gives s = 1.5.
    const double s = u - strip, t = v - patch;
    const double sPow[4] = {1, s, s * s, s * s * s}, tPow[4] = {1, t, t * t, t * t * t};
    const double sDer[4] = {0, 1, 2 * s, 3 * s * s}, tDer[4] = {0, 1, 2 * t, 3 * t * t};
    const Vec3f* c =
        coefficients + (static_cast<long>(strip) * patchesPerStrip + patch) * kCoefficientsPerPatch;
    Vec3d position, du, dv;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            const Vec3f cab = c[a * 4 + b];
            position.AddScaled(sPow[a] * tPow[b], cab);
            du.AddScaled(sDer[a] * tPow[b], cab);
            dv.AddScaled(sPow[a] * tDer[b], cab);
        }
    Vec3d n{du.y * dv.z - du.z * dv.y, du.z * dv.x - du.x * dv.z, du.x * dv.y - du.y * dv.x};
    const double lengthSquared = n.x * n.x + n.y * n.y + n.z * n.z;
    // Where the tangents vanish or run parallel the cross product has no usable direction. Left as
    // it is, it is at most 1e-5 long, so the point moves by at most 1e-5 times distance.
    if (lengthSquared > 1e-10) {
        const double inverse = 1.0 / std::sqrt(lengthSquared);
        n = {n.x * inverse, n.y * inverse, n.z * inverse};
    }
    position.AddScaled(distance, n);
    return position.ToFloat();
}

void KnotRow(const Vec3f* net, int rowLength, int row, Vec3f* out) {
    const Vec3f* p = net + static_cast<long>(row) * rowLength;
    // Blending across U alone leaves control points along V: out holds those of the curve that the
    // surface follows at this knot. The rows before and after are read, so an outer row would
    // reach outside the net.
    for (int j = 0; j < rowLength; ++j)
        out[j] = KnotPoint(p[j - rowLength], p[j], p[j + rowLength]);
}

void KnotColumn(const Vec3f* net, int rows, int rowLength, int column, Vec3f* out) {
    for (int i = 0; i < rows; ++i) {
        const Vec3f* p = net + static_cast<long>(i) * rowLength + column;
        out[i] = KnotPoint(p[-1], p[0], p[1]);
    }
}

}  // namespace orvane
