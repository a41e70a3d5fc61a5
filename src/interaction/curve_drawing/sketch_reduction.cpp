// The cone test that turns a freehand trail into few vertices.
#include "interaction/curve_drawing/sketch_reduction.h"

#include <algorithm>
#include <cmath>

#include "geometry/bspline_curve.h"

namespace orvane {
namespace {

// Walks a freehand trail once and keeps a sample as a vertex where no single range of slopes fits
// the samples since the last one. ReduceSketch narrows the allowed Cone sample by sample, restarts
// it at each break, then settles the end of the trail and the closed flag. Its vertices are still
// pixels: SketchPointToModel takes them into the model one at a time, and SketchControlPoints
// spaces model points along their polyline.
constexpr float kTolerance = 2.5f;
constexpr float kShortestLastStretch = 20.0f;
constexpr float kClosingDistance = 5.0f;

struct Interval {
    float low = 0.0f;
    float high = 0.0f;
};

struct Cone {
    Interval x;
    Interval y;
};

float StepLength(SketchSample a, SketchSample b) {
    return std::fabs(b.x - a.x) + std::fabs(b.y - a.y);
}

// The slopes a sample allows, seen from anchor over a trail of length.
Cone ConeOf(SketchSample anchor, SketchSample sample, float length) {
    // From (0, 0), the sample (10, 0) at length 10 allows x slopes 0.75 to 1.25; (20, 0) at length
    // 20 allows 0.875 to 1.125, so farther samples bind tighter. length must be above 0.
    const float dx = sample.x - anchor.x;
    const float dy = sample.y - anchor.y;
    return {{(dx - kTolerance) / length, (dx + kTolerance) / length},
            {(dy - kTolerance) / length, (dy + kTolerance) / length}};
}

bool Overlaps(Interval a, Interval b) {
    return a.low <= b.high && b.low <= a.high;
}

Interval Overlap(Interval a, Interval b) {
    return {std::max(a.low, b.low), std::min(a.high, b.high)};
}

}  // namespace

SketchVertices ReduceSketch(const std::vector<SketchSample>& samples) {
    SketchVertices result;
    if (samples.size() < 2)
        return result;
    std::vector<SketchSample>& vertices = result.vertices;
    vertices.push_back(samples[0]);
    std::size_t anchor = 0;
    float length = 0.0f;
    Cone allowed;
    bool coneSet = false;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const float step = StepLength(samples[i - 1], samples[i]);
        length += step;
        if (length <= 0.0f)
            continue;  // still on the anchor: no slope yet
        const Cone cone = ConeOf(samples[anchor], samples[i], length);
        if (!coneSet) {
            allowed = cone;
            coneSet = true;
        } else if (Overlaps(cone.x, allowed.x) && Overlaps(cone.y, allowed.y)) {
            allowed = {Overlap(cone.x, allowed.x), Overlap(cone.y, allowed.y)};
        } else {
            // The break shows one sample late, so the sample before it becomes the vertex. step is
            // above 0 here, because a repeated sample gives the same cone again and overlaps.
            anchor = i - 1;
            vertices.push_back(samples[anchor]);
            length = step;
            allowed = ConeOf(samples[anchor], samples[i], length);
        }
    }
    // For (0, 0), (20, 0), (20, 10) the last stretch is 10, so the corner is overwritten and (0,
    // 0), (20, 10) remain.
    if (length < kShortestLastStretch)
        vertices.back() = samples.back();
    else
        vertices.push_back(samples.back());
    if (vertices.size() >= 3 &&
        std::fabs(vertices.back().x - vertices.front().x) <= kClosingDistance &&
        std::fabs(vertices.back().y - vertices.front().y) <= kClosingDistance) {
        vertices.pop_back();
        result.closed = true;
    }
    return result;
}

Vec3f SketchPointToModel(const Matrix4f& m, SketchSample vertex) {
    Vec3f p;
    for (int c = 0; c < 3; ++c)
        p[c] = vertex.x * m(0, c) + vertex.y * m(1, c) + m(3, c);
    const float k = m(2, 3);
    if (k != 0.0f)
        p = p / ((k - p.z) * k + 1.0f);
    return p;
}

std::vector<Vec3f> SketchControlPoints(const std::vector<Vec3f>& vertices) {
    std::vector<Vec3f> points(vertices.size());
    const int n = static_cast<int>(vertices.size());
    ResamplePolyline(vertices.data(), n, points.data(), n);
    return points;
}

}  // namespace orvane
