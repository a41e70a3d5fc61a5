// Forward-differenced patch evaluation. The hot path of every redraw: one 4x4 block of the
// extended net becomes a table of 16 differences, then three additions per coordinate per point.
#include "geometry/patch_eval.h"

#include <cmath>
#include <cstring>

#include "geometry/step_basis.h"
#include "geometry/tolerances.h"

namespace orvane {
namespace {

// GCC/Clang vector extensions: (x, y, z, spare) in one SSE register for the additions, and
// pairs of doubles for the table products. They compile to plain SSE2 on x86-64.
typedef float V4f __attribute__((vector_size(16)));
typedef float V2f __attribute__((vector_size(8)));
typedef double V2d __attribute__((vector_size(16)));

// A point in double: (x, y) and (z, z).
struct WidePoint {
    V2d xy;
    V2d zz;
};

inline WidePoint Widen(const Vec3f& p) {
    V2f xy;
    std::memcpy(&xy, &p, sizeof xy);
    return {__builtin_convertvector(xy, V2d), V2d{p.z, p.z}};
}

// Rounds a double sum to float, as every table entry is stored, and widens it again.
inline WidePoint RoundedToFloat(WidePoint p) {
    return {__builtin_convertvector(__builtin_convertvector(p.xy, V2f), V2d),
            __builtin_convertvector(__builtin_convertvector(p.zz, V2f), V2d)};
}

inline V4f Narrow(WidePoint p) {
    const V2f xy = __builtin_convertvector(p.xy, V2f);
    return V4f{xy[0], xy[1], static_cast<float>(p.zz[0]), 0.0f};
}

// sum over j of c[j] x points[j], each product exact in double, the sum rounded in double.
inline WidePoint Combine(const float* c, const WidePoint* points) {
    WidePoint sum{V2d{0, 0}, V2d{0, 0}};
    for (int j = 0; j < 4; ++j) {
        const double cj = c[j];
        sum.xy += cj * points[j].xy;
        sum.zz += cj * points[j].zz;
    }
    return sum;
}

// The U-by-V difference table: d[a][k] is the a-th U difference of the k-th V difference.
// V tables first (one per block row), then combined across the rows, each rounded to float.
void DifferenceTable(const StepBasis& u, const StepBasis& v, const Vec3f* block, int rowLength,
                     V4f d[4][4]) {
    WidePoint vTable[4][4];  // [block row][V order]
    for (int r = 0; r < 4; ++r) {
        const Vec3f* p = block + static_cast<long>(r) * rowLength;
        const WidePoint row[4] = {Widen(p[0]), Widen(p[1]), Widen(p[2]), Widen(p[3])};
        for (int k = 0; k < 4; ++k)
            vTable[r][k] = RoundedToFloat(Combine(v.row[k], row));
    }
    for (int k = 0; k < 4; ++k) {
        const WidePoint column[4] = {vTable[0][k], vTable[1][k], vTable[2][k], vTable[3][k]};
        for (int a = 0; a < 4; ++a)
            d[a][k] = Narrow(Combine(u.row[a], column));
    }
}

// Stores x, y, z and lets the spare lane spill onto the next point's x, which is written
// after it; only the last point of a row is stored exactly, so nothing is written past out.
inline void StoreOverlapping(Vec3f* out, V4f v) {
    std::memcpy(static_cast<void*>(out), &v, sizeof v);
}
inline void StoreExact(Vec3f* out, V4f v) {
    std::memcpy(static_cast<void*>(out), &v, sizeof(Vec3f));
}

// Runs the forward differences of a table over su + 1 rows of sv + 1 points; consumes d.
void RunGrid(V4f d[4][4], int su, int sv, Vec3f* out) {
    for (int i = 0;; ++i) {
        V4f value = d[0][0], first = d[0][1], second = d[0][2];
        const V4f third = d[0][3];
        StoreOverlapping(out, value);
        for (int j = 1; j < sv; ++j) {
            value += first;
            first += second;
            second += third;
            StoreOverlapping(out + j, value);
        }
        StoreExact(out + sv, value + first);
        out += sv + 1;
        if (i == su)
            return;
        for (int k = 0; k < 4; ++k) {
            d[0][k] += d[1][k];
            d[1][k] += d[2][k];
            d[2][k] += d[3][k];
        }
    }
}

// Step-scaled derivative of a cubic from its forward differences (d1, d2, d3): value
// d1 - d2/2 + d3/3, first difference d2 - d3/2, second difference d3, no third.
inline void DerivativeDifferences(V4f d1, V4f d2, V4f d3, V4f out[4]) {
    const V4f half{0.5f, 0.5f, 0.5f, 0.5f};
    const V4f three{3.0f, 3.0f, 3.0f, 3.0f};
    out[0] = d1 - d2 * half + d3 / three;
    out[1] = d2 - d3 * half;
    out[2] = d3;
    out[3] = V4f{0, 0, 0, 0};
}

}  // namespace

void SetSurfaceSteps(int uSteps, int vSteps) {
    UpdateSteps(SurfaceSteps(), uSteps);
    UpdateSteps(CurveSteps(), vSteps);
}

void EvaluatePatch(const Vec3f* block, int rowLength, Vec3f* out) {
    const StepCache& u = SurfaceSteps();
    const StepCache& v = CurveSteps();
    V4f d[4][4];
    DifferenceTable(u.basis, v.basis, block, rowLength, d);
    RunGrid(d, EffectiveSteps(u), EffectiveSteps(v), out);
}

void EvaluatePatchWithTangents(const Vec3f* block, int rowLength, Vec3f* points, Vec3f* uTangents,
                               Vec3f* vTangents) {
    const StepCache& u = SurfaceSteps();
    const StepCache& v = CurveSteps();
    const int su = EffectiveSteps(u), sv = EffectiveSteps(v);
    V4f d[4][4];
    DifferenceTable(u.basis, v.basis, block, rowLength, d);
    V4f vTable[4][4];  // per U order, the V derivative's differences along V
    for (int a = 0; a < 4; ++a)
        DerivativeDifferences(d[a][1], d[a][2], d[a][3], vTable[a]);
    V4f uTable[4][4];  // per V order, the U derivative's differences along U
    for (int k = 0; k < 4; ++k) {
        V4f column[4];
        DerivativeDifferences(d[1][k], d[2][k], d[3][k], column);
        for (int a = 0; a < 4; ++a)
            uTable[a][k] = column[a];
    }
    RunGrid(vTable, su, sv, vTangents);
    RunGrid(uTable, su, sv, uTangents);
    RunGrid(d, su, sv, points);
}

bool IsDegenerateTangent(Vec3f t) {
    return std::fabs(t.x) < kCoincident && std::fabs(t.y) < kCoincident &&
           std::fabs(t.z) < kCoincident;
}

Vec3f PatchNormal(Vec3f uTangent, Vec3f vTangent, int orientation) {
    return Normalize(orientation > 0 ? Cross(uTangent, vTangent) : Cross(vTangent, uTangent));
}

void PatchNormals(const Vec3f* uTangents, const Vec3f* vTangents, int rows, int cols,
                  int orientation, Vec3f* normals) {
    PatchNormalRows(uTangents, vTangents, rows, cols, orientation, 0, rows, normals);
}

void PatchNormalRows(const Vec3f* uTangents, const Vec3f* vTangents, int rows, int cols,
                     int orientation, int firstRow, int endRow, Vec3f* normals) {
    for (int i = firstRow; i < endRow; ++i) {
        for (int j = 0; j < cols; ++j) {
            const long at = static_cast<long>(i) * cols + j;
            Vec3f u = uTangents[at], v = vTangents[at];
            if (IsDegenerateTangent(u)) {
                const int neighbour = j + 1 < cols ? j + 1 : j - 1;
                if (neighbour >= 0)
                    u = uTangents[at - j + neighbour];
            } else if (IsDegenerateTangent(v)) {
                const int neighbour = i + 1 < rows ? i + 1 : i - 1;
                if (neighbour >= 0)
                    v = vTangents[static_cast<long>(neighbour) * cols + j];
            }
            normals[at] = PatchNormal(u, v, orientation);
        }
    }
}

}  // namespace orvane
