// The fixed Shading lights, the model's lights for a pass, and the Rendering light sums.
#include "solids/lighting.h"

#include <algorithm>
#include <cmath>

#include "model/light.h"

namespace orvane {
namespace {

constexpr double kByteToUnit = 0.00392156862745098;  // 1/255

// The fixed Shading lights in view space.
const Vec3f kShadingLightA =
    Scale(Vec3f{1.0f, 1.0f, 1.0f}, static_cast<float>(1.0 / std::sqrt(3.0)));
const Vec3f kShadingLightB =
    Scale(Vec3f{-2.0f, -1.0f, -1.0f}, static_cast<float>(0.9 / std::sqrt(6.0)));

// The three white default lights of Rendering, built once and kept between passes.
const Vec3f kDefaultLights[3] = {
    Scale(Vec3f{2.0f, 2.0f, 1.0f}, 1.0f / 3.0f),
    Scale(Vec3f{-2.0f, -1.0f, 0.0f}, static_cast<float>(0.9 / std::sqrt(5.0))),
    Vec3f{0.0f, 0.0f, 0.5f},
};

Vec3f Facing(Vec3f n, float threshold) {
    if (n.z < threshold)
        n = -n;
    return Normalize(n);
}

// The sharpening factor of glossiness g.
float GlossFactor(float g) {
    return 1.0f - g >= 0.001f ? 1.0f / (1.0f - g) : 0.0f;
}

// The specular factor of one light: r is the reflected direction seen along the view axis.
// The gloss factor's division is only made for the few normals a highlight reaches.
float Highlight(float nl, Vec3f n, Vec3f l, float g, bool squared) {
    const float r = 2.0f * nl * n.z - l.z;
    if (r < 0.0f || r - g < 0.0f)
        return 0.0f;
    if (r >= 1.0f && squared)
        return 1.0f;
    const float s = (r - g) * GlossFactor(g);
    return std::clamp(squared ? s * s : s, 0.0f, 1.0f);
}

}  // namespace

Vec3f ShadingVertexColour(Vec3f normal, Vec3f diffuse) {
    const Vec3f n = Facing(normal, -0.001f);
    const float intensity = std::min(
        1.0f, std::max(0.0f, Dot(n, kShadingLightA)) + std::max(0.0f, Dot(n, kShadingLightB)));
    const float highlight = intensity > 0.9f ? (intensity - 0.9f) * 10.0f : 0.0f;
    return {std::min(1.0f, intensity * diffuse.x + highlight),
            std::min(1.0f, intensity * diffuse.y + highlight),
            std::min(1.0f, intensity * diffuse.z + highlight)};
}

std::vector<PreparedLight> PrepareLights(LightRingNode& ring, const Matrix4f& view) {
    std::vector<PreparedLight> active;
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

LightSums SumLights(const std::vector<PreparedLight>& lights, Vec3f normal, float glossiness) {
    const Vec3f n = Facing(normal, 0.0f);
    const float g = glossiness;
    LightSums sums;
    if (lights.empty()) {
        // White lights: the three channels of each sum are the same number.
        float diffuse = 0.0f;
        float specular = 0.0f;
        for (const Vec3f& l : kDefaultLights) {
            const float nl = Dot(n, l);
            diffuse = Screen(diffuse, std::clamp(nl, 0.0f, 1.0f));
            specular = Screen(specular, Highlight(nl, n, l, g, false));
        }
        sums.diffuse = {diffuse, diffuse, diffuse};
        sums.specular = {specular, specular, specular};
        return sums;
    }
    for (const PreparedLight& light : lights) {
        const float nl = Dot(n, light.direction);
        const float d = std::clamp(nl, 0.0f, 1.0f);
        const float s = light.highlight ? Highlight(nl, n, light.direction, g, true) : 0.0f;
        const Vec3f c = light.colour;
        // A light's highlight is its colour lifted towards white.
        const Vec3f highlightColour{std::min(c.x + 0.2f, 1.0f), std::min(c.y + 0.2f, 1.0f),
                                    std::min(c.z + 0.2f, 1.0f)};
        sums.diffuse = ScreenColour(sums.diffuse, c * d);
        sums.specular = ScreenColour(sums.specular, highlightColour * s);
    }
    return sums;
}

}  // namespace orvane
