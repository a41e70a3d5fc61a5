// Light for the two scan passes: the fixed two-light colour of a Shading vertex, the model's
// lights prepared for a pass in view space, and the diffuse and specular sums of Rendering
// (with three white default lights when no light of the model is on).
#pragma once

#include <algorithm>
#include <cmath>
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

// screen(a, b) = a + b - a b per channel.
constexpr float Screen(float a, float b) {
    return a + b - a * b;
}
constexpr Vec3f ScreenColour(Vec3f a, Vec3f b) {
    return {Screen(a.x, b.x), Screen(a.y, b.y), Screen(a.z, b.z)};
}

// The light sums run once for every layer of every lit pixel, so they are inline here.
namespace lighting_detail {

// The three white default lights of Rendering, built once and kept between passes (defined
// in one file, so every file reads the same object however its compiler folds constants).
extern const Vec3f kDefaultLights[3];

// Normalize of a normal that is already of unit length or nearly. A squared length of 1, or of
// the float just above 1, has the square root 1, and dividing by 1 leaves the vector as it
// is: most normals of unit length skip the square root and the division.
inline Vec3f Renormalize(Vec3f v) {
    constexpr float kJustAboveOne = 1.0f + 1.0f / 8388608.0f;  // 1 + 2^-23
    const float lengthSquared = LengthSquared(v);
    if (lengthSquared == 1.0f || lengthSquared == kJustAboveOne)
        return v;
    return Normalize(v);
}

// The sharpening factor of glossiness g.
inline float GlossFactor(float g) {
    return 1.0f - g >= 0.001f ? 1.0f / (1.0f - g) : 0.0f;
}

// The specular factor of one light: r is the reflected direction seen along the view axis.
// The gloss factor's division is only made for the few normals a highlight reaches.
inline float Highlight(float nl, Vec3f n, Vec3f l, float g, bool squared) {
    const float r = 2.0f * nl * n.z - l.z;
    if (r < 0.0f || r - g < 0.0f)
        return 0.0f;
    if (r >= 1.0f && squared)
        return 1.0f;
    const float s = (r - g) * GlossFactor(g);
    return std::clamp(squared ? s * s : s, 0.0f, 1.0f);
}

// The three channels of a colour side by side in one register: each lane does the scalar
// operation of its channel (the same rounding), three at once. The fourth lane is unused.
using ColourLanes = float __attribute__((vector_size(16)));

inline ColourLanes Lanes(Vec3f c) {
    return ColourLanes{c.x, c.y, c.z, 0.0f};
}

// Screen per lane, in the order Screen takes.
inline ColourLanes ScreenLanes(ColourLanes a, ColourLanes b) {
    return a + b - a * b;
}

}  // namespace lighting_detail

// The diffuse and specular sums at view-space normal n for glossiness g; the three white
// default lights when lights is empty.
inline LightSums SumLights(const std::vector<PreparedLight>& lights, Vec3f normal,
                           float glossiness) {
    using lighting_detail::Highlight;
    const Vec3f n = lighting_detail::Renormalize(normal.z < 0.0f ? -normal : normal);  // facing
    const float g = glossiness;
    LightSums sums;
    if (lights.empty()) {
        // White lights: the three channels of each sum are the same number.
        float diffuse = 0.0f;
        float specular = 0.0f;
        for (const Vec3f& l : lighting_detail::kDefaultLights) {
            const float nl = Dot(n, l);
            diffuse = Screen(diffuse, std::clamp(nl, 0.0f, 1.0f));
            specular = Screen(specular, Highlight(nl, n, l, g, false));
        }
        sums.diffuse = {diffuse, diffuse, diffuse};
        sums.specular = {specular, specular, specular};
        return sums;
    }
    using lighting_detail::ColourLanes;
    const ColourLanes one{1.0f, 1.0f, 1.0f, 1.0f};
    ColourLanes diffuse{};
    ColourLanes specular{};
    for (const PreparedLight& light : lights) {
        const float nl = Dot(n, light.direction);
        const float d = std::clamp(nl, 0.0f, 1.0f);
        const float s = light.highlight ? Highlight(nl, n, light.direction, g, true) : 0.0f;
        const ColourLanes c = lighting_detail::Lanes(light.colour);
        // A light's highlight is its colour lifted towards white: min(c + 0.2, 1) per channel.
        const ColourLanes lifted = c + 0.2f;
        const ColourLanes highlightColour = one < lifted ? one : lifted;
        diffuse = lighting_detail::ScreenLanes(diffuse, c * d);
        specular = lighting_detail::ScreenLanes(specular, highlightColour * s);
    }
    sums.diffuse = {diffuse[0], diffuse[1], diffuse[2]};
    sums.specular = {specular[0], specular[1], specular[2]};
    return sums;
}

}  // namespace orvane
