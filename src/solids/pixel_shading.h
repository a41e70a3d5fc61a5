// The colours of one pixel: the Shading colour of the visible crossing and the Rendering
// colour from materials, lights, mapping and pictures, with transparent surfaces shown over
// what lies behind them.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "solids/lighting.h"
#include "solids/polygon_source.h"
#include "solids/rgb.h"
#include "solids/scan_types.h"

namespace orvane {

struct Picture;
struct RenderMaterial;

// Pairs thinner than this at the front of a list are taken as touching faces and skipped.
inline constexpr float kThinInterval = 0.001f;

// Crossing k of an interval list read as one sequence: entry, exit, entry, exit ...
inline const ScanHit& CrossingOf(std::span<const ScanInterval> list, std::size_t k) {
    return k % 2 == 0 ? list[k / 2].entry : list[k / 2].exit;
}

// The index (in that sequence) of the first crossing from start on after skipping leading
// pairs thinner than kThinInterval; 2 x list size when none is left.
inline std::size_t FirstVisibleCrossing(std::span<const ScanInterval> list, std::size_t start = 0) {
    const std::size_t n = list.size() * 2;
    std::size_t i = start;
    while (i + 1 < n && CrossingOf(list, i).depth - CrossingOf(list, i + 1).depth < kThinInterval)
        i += 2;
    return std::min(i, n);
}

// The attribute slot of hit's face at pixel (x, y), interpolated across the face.
float InterpolatedAttribute(const ScanHit& hit, float x, float y, int slot);
// Slots first .. first + count - 1 of the same, into out.
inline void InterpolateAttributes(const ScanHit& hit, float x, float y, int first, int count,
                                  float* out) {
    const ScanFace& f = *hit.face;
    const CPolygonSource& source = *f.source;
    const float dx = x - f.x0;
    const float dy = y - f.y0;
    const float l1 = f.b1 * dx + f.c1 * dy;
    const float l2 = f.b2 * dx + f.c2 * dy;
    const float* a0 = source.Attributes(f.v0) + first;
    const float* a1 = source.Attributes(f.v1) + first;
    const float* a2 = source.Attributes(f.v2) + first;
    for (int k = 0; k < count; ++k)
        out[k] = a0[k] + l1 * (a1[k] - a0[k]) + l2 * (a2[k] - a0[k]);
}

// The Shading colour of hit at pixel (x, y): its interpolated colour, each channel times 255
// and truncated (values outside 0..1, or not numbers, are held to it).
inline Rgb ShadingColour(const ScanHit& hit, float x, float y) {
    float c[3];
    InterpolateAttributes(hit, x, y, 0, 3, c);
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>((v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f) * 255.0f);
    };
    return {byte(c[0]), byte(c[1]), byte(c[2])};
}

// The crossings Rendering lights at a pixel, nearest first: the visible one and, behind each
// transparent one, the next visible one (at most kMaxLitLayers); their indices into layers and
// their count.
inline constexpr std::size_t kMaxLitLayers = 64;
std::size_t LitLayers(std::span<const ScanInterval> list, std::size_t* layers);

// The Rendering colour of pixel (x, y) whose list is list and whose colour so far is
// background: the first visible crossing lit with its material, transparent ones over the
// crossings behind them.
Rgb ShadePixel(std::span<const ScanInterval> list, int x, int y, Rgb background,
               const std::vector<PreparedLight>& lights);

// The colour of picture at (s, t) in 0..1 (t from the bottom row), bilinear between the four
// nearest pixels, indices wrapped round the picture; red, green, blue in 0..1.
Vec3f SamplePicture(const Picture& picture, float s, float t);

// The texture coordinates of the mapping kind (0 UV from u, v; 1 planar, 2 cylindrical and 3
// spherical from the model position taken through mapping).
void MappingCoordinates(int kind, const Matrix4f& mapping, Vec3f position, float u, float v,
                        float& s, float& t);

// The colour behind everything where no background picture shows.
inline constexpr Rgb kShadeBackground{200, 200, 200};

}  // namespace orvane
