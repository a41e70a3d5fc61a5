// The fixed Shading lights, the model's lights for a pass, and the Rendering light sums.
#include "solids/lighting.h"

#include <algorithm>
#include <cmath>

#include "model/light.h"

namespace orvane {

namespace lighting_detail {

// Supplies light to both passes. Shading colours come from two fixed lights alone, whereas
// PrepareLights gathers the model's active lights into the list SumLights reads, and an empty list
// makes SumLights use these defaults. Their lengths, 1, 0.9 and 0.5, act as brightness, because
// the dot product with a unit normal scales with them.
const Vec3f kDefaultLights[3] = {
    Scale(Vec3f{2.0f, 2.0f, 1.0f}, 1.0f / 3.0f),
    Scale(Vec3f{-2.0f, -1.0f, 0.0f}, static_cast<float>(0.9 / std::sqrt(5.0))),
    Vec3f{0.0f, 0.0f, 0.5f},
};

}  // namespace lighting_detail

namespace {

constexpr double kByteToUnit = 0.00392156862745098;  // 1/255

// The fixed Shading lights in view space.
const Vec3f kShadingLightA =
    Scale(Vec3f{1.0f, 1.0f, 1.0f}, static_cast<float>(1.0 / std::sqrt(3.0)));
const Vec3f kShadingLightB =
    Scale(Vec3f{-2.0f, -1.0f, -1.0f}, static_cast<float>(0.9 / std::sqrt(6.0)));

// The threshold is compared before normalising, so it depends on the length of n. At -0.001 a
// nearly edge-on normal with z = -0.0005 is not flipped.
Vec3f Facing(Vec3f n, float threshold) {
    if (n.z < threshold)
        n = -n;
    return Normalize(n);
}

}  // namespace

Vec3f ShadingVertexColour(Vec3f normal, Vec3f diffuse) {
    const Vec3f n = Facing(normal, -0.001f);
    // Each term is floored at 0 on its own, so a light behind the surface cannot darken what the
    // other gives.
    const float intensity = std::min(
        1.0f, std::max(0.0f, Dot(n, kShadingLightA)) + std::max(0.0f, Dot(n, kShadingLightB)));
    // Intensity 0.95 gives a highlight of 0.5, so a channel of 0.4 becomes 0.38 + 0.5 = 0.88.
    const float highlight = intensity > 0.9f ? (intensity - 0.9f) * 10.0f : 0.0f;
    return {std::min(1.0f, intensity * diffuse.x + highlight),
            std::min(1.0f, intensity * diffuse.y + highlight),
            std::min(1.0f, intensity * diffuse.z + highlight)};
}

std::vector<PreparedLight> PrepareLights(LightRingNode& ring, const Matrix4f& view) {
    std::vector<PreparedLight> active;
    // The ring node itself is only the end mark; every other node must be a CLight for the cast to
    // hold.
    for (LightRingNode* node = ring.m_nextLight; node != &ring; node = node->m_nextLight) {
        CLight& light = static_cast<CLight&>(*node);
        if (light.m_state != kStateShown && light.m_state != kStatePicked)
            continue;
        const Matrix4f placed = Multiply(light.m_objectFrame.current, view);
        Vec3f direction{placed(3, 0), placed(3, 1), placed(3, 2)};
        if (LengthSquared(direction) > 1e-10f)
            direction = Normalize(direction);
        const Vec3f colour{static_cast<float>(light.m_red * kByteToUnit),
                           static_cast<float>(light.m_green * kByteToUnit),
                           static_cast<float>(light.m_blue * kByteToUnit)};
        light.m_working = {direction, colour};
        active.push_back({direction, colour, light.m_highlight != 0});
    }
    return active;
}

}  // namespace orvane
