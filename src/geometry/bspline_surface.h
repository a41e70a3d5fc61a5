// Uniform bicubic B-spline surfaces over a rectangular net: the extended net,
// the whole-surface grid, power-basis patch coefficients, offset points and knot rows.
// Patch evaluation by forward differencing lives in patch_eval.h.
#pragma once

#include <cstddef>
#include <vector>

#include "geometry/bspline_curve.h"
#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

// An array of rows of points: element (i, j) is points[i * cols + j].
struct PointGrid {
    int rows = 0;
    int cols = 0;
    std::vector<Vec3f> points;

    Vec3f& at(int i, int j) { return points[static_cast<size_t>(i) * cols + j]; }
    Vec3f at(int i, int j) const { return points[static_cast<size_t>(i) * cols + j]; }
    bool empty() const { return points.empty(); }
};

// True when the block of rows x cols points of g whose first point is (row, col) lies inside
// g and all its points are finite: a patch of an evaluation net (4 x 4), a cell of a grid
// (2 x 2) or a whole net with a point that is not a number (from a damaged file) is left out
// by drawing and the exports.
bool BlockIsFinite(const PointGrid& g, int row, int col, int rows, int cols);

// The net of nU rows of nV points (row i, column j at i*nV + j), every row extended as a curve
// with the V ends, then the extended rows extended with the U ends (phantom rows formed point
// by point). rows = mU, cols = mV. Empty when nU <= 1 or nV <= 1.
PointGrid BuildSurfaceEvalNet(const Vec3f* net, int nU, int nV, SplineEnds uEnds, SplineEnds vEnds);

// A steps value read from a file or multiplied up may ask for any number of points, so grids
// are sized in std::size_t and held to kMaxGridPoints (12 MiB of points): a surface or curve
// over it is drawn and exported at the largest steps that fit, its stored steps unchanged.
inline constexpr std::size_t kMaxGridPoints = std::size_t{1} << 20;

// (uSteps*(mU - 3) + 1) * (vSteps*(mV - 3) + 1) without overflow, steps below 1 counted as 1;
// 0 when mU < 4 or mV < 4.
std::size_t SurfaceGridPoints(int mU, int mV, int uSteps, int vSteps);

struct GridSteps {
    int u = 0;
    int v = 0;
};
// The steps for the grid of an extended net of mU x mV: the steps given when the grid fits in
// kMaxGridPoints, otherwise both scaled down in proportion, each then raised as far as the other
// allows (at least 1; {1, 1} when nothing fits). Steps below 1 are returned unchanged.
GridSteps FitGridSteps(int mU, int mV, int uSteps, int vSteps);
// The steps for a curve of m evaluation points: steps when steps*(m - 3) + 1 fits in
// kMaxGridPoints (or steps < 1), otherwise the largest that fits (at least 1).
int FitCurveSteps(int m, int steps);

// The whole surface of an extended net of mU rows of mV points as one grid of
// uSteps*(mU - 3) + 1 rows of vSteps*(mV - 3) + 1 points. Patch (p, q) at (i/uSteps, j/vSteps)
// is grid point (p*uSteps + i, q*vSteps + j). Evaluated by forward differencing in double
// (step powers in double) and stored as float. basis is BsplineBasis. Empty when mU < 4,
// mV < 4, uSteps < 1 or vSteps < 1, and when the grid would hold more than kMaxGridPoints
// (FitGridSteps gives steps that fit).
PointGrid EvaluateSurfaceGrid(const Matrix4f& basis, const Vec3f* net, int mU, int mV, int uSteps,
                              int vSteps);

// Power-basis coefficients of every patch: for strip p (0..mU-4) and patch q (0..mV-4) the 16
// vectors C[a][b] = sum_jk basis[a][j] basis[b][k] P[p+j][q+k] at index
// ((p*(mV - 3) + q) * 16 + a*4 + b), so the patch is S(s, t) = sum s^a t^b C[a][b] over
// [0, 1]^2 (s along U). Sums in double, stored as float. Empty when mU < 4 or mV < 4.
std::vector<Vec3f> PatchCoefficients(const Matrix4f& basis, const Vec3f* net, int mU, int mV);

inline constexpr int kCoefficientsPerPatch = 16;

// The surface point at global parameters (u, v), counted in patches (u across strips, v along
// a strip; out-of-range values are taken on the nearest patch), moved by distance along the
// unit normal Cross(dS/du, dS/dv) (left unnormalised when its squared length is <= 1e-10).
// Evaluated in double. coefficients: strips * patchesPerStrip * 16 from PatchCoefficients.
Vec3f OffsetSurfacePoint(const Vec3f* coefficients, int strips, int patchesPerStrip, double u,
                         double v, double distance);

// Writes the rowLength points (P[i-1][j] + 4 P[i][j] + P[i+1][j]) x 0.16666667 of the net
// with rows of rowLength points; needs 1 <= row <= rows - 2.
void KnotRow(const Vec3f* net, int rowLength, int row, Vec3f* out);

// Writes the rows points (P[i][j-1] + 4 P[i][j] + P[i][j+1]) x 0.16666667, i = 0..rows-1;
// needs 1 <= column <= rowLength - 2.
void KnotColumn(const Vec3f* net, int rows, int rowLength, int column, Vec3f* out);

}  // namespace orvane
