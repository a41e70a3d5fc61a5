// A freehand trail of pixels reduced to the vertices of a curve by a cone test, and those
// vertices taken into the model.
#pragma once

#include <vector>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

struct SketchSample {
    float x = 0.0f;
    float y = 0.0f;
    friend constexpr bool operator==(SketchSample, SketchSample) = default;
};

// Most samples one stroke records; later ones are ignored.
inline constexpr int kMaxSketchSamples = 10000;

struct SketchVertices {
    std::vector<SketchSample> vertices;
    bool closed = false;
};

// The cone test with a tolerance of 2.5 pixels, the trail length summed as |dx| + |dy| per
// step: a sample becomes a vertex when the slopes from the last vertex to the samples after it
// no longer fit one cone. A last stretch under 20 pixels moves the last vertex to the final
// sample; with three vertices or more, an end within 5 pixels of the start (in x and in y) is
// dropped and the curve closes. Fewer than two samples give no vertex.
SketchVertices ReduceSketch(const std::vector<SketchSample>& samples);

// A vertex to the model with the view's screen-to-model matrix m: (x m(0, c) + y m(1, c) +
// m(3, c)) for c = 0..2, divided by ((k - z) k + 1) when k = m(2, 3) is not 0.
Vec3f SketchPointToModel(const Matrix4f& m, SketchSample vertex);

// Control points spread evenly by arc length along the model vertices, one per vertex.
std::vector<Vec3f> SketchControlPoints(const std::vector<Vec3f>& vertices);

}  // namespace orvane
