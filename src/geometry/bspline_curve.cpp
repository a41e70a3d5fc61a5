// Uniform cubic B-spline curves: evaluation points, forward differencing, refinement.
#include "geometry/bspline_curve.h"

#include <cmath>

#include "geometry/matrix4f.h"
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

}  // namespace

std::vector<Vec3f> BuildCurveEvalPoints(const Vec3f* points, int count, int stride,
                                        SplineEnds ends) {
    std::vector<Vec3f> out;
    if (count <= 1) return out;
    auto at = [&](int i) { return points[static_cast<long>(i) * stride]; };
    if (ends.closed) {
        out.reserve(count + 3);
        out.push_back(at(count - 1));
        for (int i = 0; i < count; ++i) out.push_back(at(i));
        out.push_back(at(0));
        out.push_back(at(1));
        return out;
    }
    out.reserve(count + 2);
    if (!ends.startFree) out.push_back(Scale(at(0), 2.0f) - at(1));
    for (int i = 0; i < count; ++i) out.push_back(at(i));
    if (!ends.endFree) out.push_back(Scale(at(count - 1), 2.0f) - at(count - 2));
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
    if (m < 4) return out;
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
    if (m < 4 || parts <= 0) return refined;
    const int n = parts;
    Matrix4f d;
    d(1, 1) = 1.0f / static_cast<float>(n);
    d(2, 2) = d(1, 1) / static_cast<float>(n);
    d(3, 3) = d(2, 2) / static_cast<float>(n);
    const Matrix4f s = Multiply(Multiply(Inverse(BsplineBasis, 4), d), BsplineBasis);
    refined.resize(static_cast<size_t>(n) * (m - 3) + 3);
    Vec3f* r = refined.data();
    const int spans = m - 3;
    for (int i = 0; i < spans; ++i) {
        const Vec3f* e = evalPoints + i;
        const int base = i * n;
        for (int k = 0; k < 4; ++k) {
            const Vec3f t0 = Scale(e[0], s(k, 0)) + Scale(e[1], s(k, 1));
            r[base + k] = t0 + Scale(e[2], s(k, 2)) + Scale(e[3], s(k, 3));
        }
        // The refined points of one polynomial span lie on a cubic in their index, so their
        // fourth difference vanishes: -1, 4, -6, 4 is M's last row over its last element.
        const int last = (i == spans - 1) ? base + n + 2 : base + n - 1;
        for (int j = base + 4; j <= last; ++j) {
            r[j] = Scale(r[j - 4], -1.0f) + Scale(r[j - 3], 4.0f) - Scale(r[j - 2], 6.0f) +
                   Scale(r[j - 1], 4.0f);
        }
    }
    return refined;
}

void ResamplePolyline(const Vec3f* points, int count, Vec3f* out, int outCount) {
    if (count <= 0 || outCount <= 0) return;
    out[0] = points[0];
    if (outCount == 1) return;
    auto segmentLength = [&](int i) {
        return std::sqrt(LengthSquared(points[i + 1] - points[i]));
    };
    float total = 0.0f;
    for (int i = 0; i + 1 < count; ++i) total += segmentLength(i);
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
