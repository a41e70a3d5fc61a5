// Uniform cubic B-spline curves: evaluation points, forward differencing, refinement.
#include "geometry/bspline_curve.h"

#include <cmath>
#include <utility>

#include "geometry/step_basis.h"

namespace orvane {
namespace {

// One row of a 4x4 table times four points, summed in double and rounded once to float.
Vec3f RowTimesPoints(const float* coefficients, const Vec3f* e) {
    double x = 0.0, y = 0.0, z = 0.0;
    for (int j = 0; j < 4; ++j) {
        const double c = coefficients[j];
        x += c * e[j].x;
        y += c * e[j].y;
        z += c * e[j].z;
    }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// A point in double for sums whose rounding would otherwise grow.
struct WidePoint {
    double x = 0.0, y = 0.0, z = 0.0;

    void AddScaled(double c, const WidePoint& p) {
        x += c * p.x;
        y += c * p.y;
        z += c * p.z;
    }
    void AddScaled(double c, Vec3f p) { AddScaled(c, WidePoint{p.x, p.y, p.z}); }
    Vec3f ToFloat() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

// The uniform cubic B-spline basis with its sixths in double. Refinement relies on the
// refined points lying exactly on a cubic in their index; the float sixths of BsplineBasis
// break that by 1e-8, which the recurrence would amplify past 1e-5 from about 30 divisions.
constexpr double kExactBasis[4][4] = {{1.0 / 6, 4.0 / 6, 1.0 / 6, 0.0},
                                      {-0.5, 0.0, 0.5, 0.0},
                                      {0.5, -1.0, 0.5, 0.0},
                                      {-1.0 / 6, 0.5, -0.5, 1.0 / 6}};

// S = Inverse(M) x diag(1, 1/n, 1/n^2, 1/n^3) x M for the B-spline basis M, in double: solves
// M x S = D x M by Gauss-Jordan elimination with partial pivoting (M is well conditioned).
void SubSpanMatrix(int n, double s[4][4]) {
    double a[4][8];
    double scale = 1.0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = kExactBasis[r][c];
            a[r][4 + c] = scale * kExactBasis[r][c];
        }
        scale /= n;
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        for (int c = 0; c < 8; ++c)
            std::swap(a[col][c], a[pivot][c]);
        const double inverse = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c)
            a[col][c] *= inverse;
        for (int r = 0; r < 4; ++r) {
            if (r == col)
                continue;
            const double f = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            s[r][c] = a[r][4 + c];
}

}  // namespace

std::vector<Vec3f> BuildCurveEvalPoints(const Vec3f* points, int count, int stride,
                                        SplineEnds ends) {
    std::vector<Vec3f> out;
    if (count <= 1)
        return out;
    auto at = [&](int i) { return points[static_cast<long>(i) * stride]; };
    if (ends.closed) {
        out.reserve(count + 3);
        out.push_back(at(count - 1));
        for (int i = 0; i < count; ++i)
            out.push_back(at(i));
        out.push_back(at(0));
        out.push_back(at(1));
        return out;
    }
    out.reserve(count + 2);
    if (!ends.startFree)
        out.push_back(Scale(at(0), 2.0f) - at(1));
    for (int i = 0; i < count; ++i)
        out.push_back(at(i));
    if (!ends.endFree)
        out.push_back(Scale(at(count - 1), 2.0f) - at(count - 2));
    return out;
}

void EvaluateSpan(Vec3f e0, Vec3f e1, Vec3f e2, Vec3f e3, Vec3f* out) {
    const StepCache& cache = CurveSteps();
    const int s = EffectiveSteps(cache);
    const Vec3f e[4] = {e0, e1, e2, e3};
    Vec3f value = RowTimesPoints(cache.basis.row[0], e);
    Vec3f first = RowTimesPoints(cache.basis.row[1], e);
    Vec3f second = RowTimesPoints(cache.basis.row[2], e);
    const Vec3f third = RowTimesPoints(cache.basis.row[3], e);
    out[0] = value;
    for (int k = 1; k <= s; ++k) {
        value += first;
        first += second;
        second += third;
        out[k] = value;
    }
}

std::vector<Vec3f> EvaluateCurve(const Vec3f* evalPoints, int m, int steps) {
    std::vector<Vec3f> out;
    if (m < 4)
        return out;
    const int s = EffectiveSteps(UpdateSteps(CurveSteps(), steps));
    out.resize(static_cast<size_t>(s) * (m - 3) + 1);
    // Each span starts afresh from its own table and overwrites the previous span's last
    // point, so accumulated rounding never crosses a span boundary.
    for (int i = 0; i + 3 < m; ++i) {
        const Vec3f* e = evalPoints + i;
        EvaluateSpan(e[0], e[1], e[2], e[3], out.data() + static_cast<size_t>(i) * s);
    }
    return out;
}

std::vector<Vec3f> DivideCurvePoints(const Vec3f* evalPoints, int m, int parts) {
    std::vector<Vec3f> refined;
    if (m < 4 || parts <= 0)
        return refined;
    const int n = parts;
    double s[4][4];
    SubSpanMatrix(n, s);
    refined.resize(static_cast<size_t>(n) * (m - 3) + 3);
    // The recurrence below is a fourth difference set to zero: it amplifies any error in its
    // four starting points by about (steps)^3 / 6, so it runs in double and every point is
    // rounded to float only once. In float a division by 10 already strays by 1e-4 on a
    // curve 8 units long.
    std::vector<WidePoint> r(refined.size());
    const int spans = m - 3;
    for (int i = 0; i < spans; ++i) {
        const Vec3f* e = evalPoints + i;
        const int base = i * n;
        for (int k = 0; k < 4; ++k) {
            WidePoint sum;
            for (int j = 0; j < 4; ++j)
                sum.AddScaled(s[k][j], e[j]);
            r[base + k] = sum;
        }
        // The refined points of one polynomial span lie on a cubic in their index, so their
        // fourth difference vanishes: -1, 4, -6, 4 is M's last row over its last element.
        const int last = (i == spans - 1) ? base + n + 2 : base + n - 1;
        for (int j = base + 4; j <= last; ++j) {
            WidePoint next;
            next.AddScaled(-1.0, r[j - 4]);
            next.AddScaled(4.0, r[j - 3]);
            next.AddScaled(-6.0, r[j - 2]);
            next.AddScaled(4.0, r[j - 1]);
            r[j] = next;
        }
    }
    for (size_t j = 0; j < r.size(); ++j)
        refined[j] = r[j].ToFloat();
    return refined;
}

void ResamplePolyline(const Vec3f* points, int count, Vec3f* out, int outCount) {
    if (count <= 0 || outCount <= 0)
        return;
    out[0] = points[0];
    if (outCount == 1)
        return;
    auto segmentLength = [&](int i) { return std::sqrt(LengthSquared(points[i + 1] - points[i])); };
    float total = 0.0f;
    for (int i = 0; i + 1 < count; ++i)
        total += segmentLength(i);
    int segment = 0;
    float segmentStart = 0.0f;  // arc length at points[segment]
    float length = count > 1 ? segmentLength(0) : 0.0f;
    for (int k = 1; k < outCount - 1; ++k) {
        const float target = static_cast<float>(k) * total / static_cast<float>(outCount - 1);
        while (segment + 2 < count && segmentStart + length < target) {
            segmentStart += length;
            ++segment;
            length = segmentLength(segment);
        }
        if (count == 1 || length <= 0.0f) {
            out[k] = points[count == 1 ? 0 : segment];
            continue;
        }
        float f = (target - segmentStart) / length;
        f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
        out[k] = points[segment] + Scale(points[segment + 1] - points[segment], f);
    }
    out[outCount - 1] = points[count - 1];
}

Vec3f KnotPoint(Vec3f prev, Vec3f p, Vec3f next) {
    return Scale(prev + Scale(p, 4.0f) + next, kOneSixth);
}

}  // namespace orvane
