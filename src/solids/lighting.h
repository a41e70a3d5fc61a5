// Light for the two scan passes: the fixed two-light colour of a Shading vertex, the model's
// lights prepared for a pass in view space, and the diffuse and specular sums of Rendering
// (with three white default lights when no light of the model is on).
#pragma once

#include <vector>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

// The Shading colour of a vertex with view-space normal n and diffuse colour d (0..1): two
// fixed lights, (1, 1, 1) / sqrt(3) and (-2, -1, -1) / sqrt(6) x 0.9, the normal turned to the
// viewer, the intensity capped at 1 and a white highlight above 0.9.
Vec3f ShadingVertexColour(Vec3f normal, Vec3f diffuse);

// One light of the model as a pass uses it.
struct PreparedLight {
    Vec3f direction;  // view space, unit unless it was too short to normalise
    Vec3f colour;     // 0..1 per channel
    bool highlight = true;
};

struct LightRingNode;

// Takes every light of ring (the program's light ring): a shown or picked light becomes active with
// its direction the translation part of (its frame's current matrix x view), normalised when its
// squared length exceeds 1e-10, and its colour its bytes / 255; other lights are inactive.
// The working values are kept on each light too, and the active ones returned.
std::vector<PreparedLight> PrepareLights(LightRingNode& ring, const Matrix4f& view);

struct LightSums {
    Vec3f diffuse;
    Vec3f specular;
};

// The diffuse and specular sums at view-space normal n for glossiness g; the three white
// default lights when lights is empty.
LightSums SumLights(const std::vector<PreparedLight>& lights, Vec3f normal, float glossiness);

// screen(a, b) = a + b - a b per channel.
constexpr float Screen(float a, float b) {
    return a + b - a * b;
}
constexpr Vec3f ScreenColour(Vec3f a, Vec3f b) {
    return {Screen(a.x, b.x), Screen(a.y, b.y), Screen(a.z, b.z)};
}

}  // namespace orvane
