// Per-pixel colours: interpolation of a face's attributes, texture mapping, picture sampling
// and the material lighting of Rendering.
#include "solids/pixel_shading.h"

#include <algorithm>
#include <cmath>

#include "model/bmp_reader.h"
#include "model/material_file.h"
#include "model/render_material.h"
#include "solids/polygon_source.h"

namespace orvane {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// b / 255 for every byte, looked up rather than divided for every pixel.
struct ByteUnits {
    float value[256];
    ByteUnits() {
        for (int b = 0; b < 256; ++b)
            value[b] = static_cast<float>(b) / 255.0f;
    }
};
// Filled during static initialisation and only read afterwards, so threads shading lines side by
// side can share it without a lock.
const ByteUnits kByteUnits;

float ByteUnit(std::uint8_t b) {
    return kByteUnits.value[b];
}

Vec3f Attribute3(const ScanHit& hit, float x, float y, int slot) {
    float v[3];
    InterpolateAttributes(hit, x, y, slot, 3, v);
    return {v[0], v[1], v[2]};
}

Vec3f Times(Vec3f a, Vec3f b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vec3f Unit(const std::array<float, 3>& c) {
    return {c[0], c[1], c[2]};
}

// floor(0.5 + 255 c) held to 0..255, 0 for not a number. Between 0 and 255 the integer
// conversion is that floor, and the rest is held anyway, so no call into the maths library
// (which the baseline instruction set needs for floor) is made.
std::uint8_t RoundedByte(float c) {
    const float v = 0.5f + 255.0f * c;
    // Written as a negated comparison so that a NaN, which fails every comparison, also returns 0.
    // For c = 0.5, v is 128.0 and the byte 128.
    if (!(v > 0.0f))
        return 0;
    // Must come before the cast: converting a float too large for int is undefined.
    if (v >= 255.0f)
        return 255;
    return static_cast<std::uint8_t>(static_cast<int>(v));
}

float Brightness(const Picture& picture, float s, float t) {
    const Vec3f c = SamplePicture(picture, s, t);
    return (c.x + c.y + c.z) / 3.0f;
}

// The normal bent by the bump picture's slopes along the two surface tangents.
Vec3f Bumped(const Picture& bump, Vec3f n, Vec3f tu, Vec3f tv, float s, float t) {
    const float ds = 1.0f / static_cast<float>(std::max(bump.width, 1));
    const float dt = 1.0f / static_cast<float>(std::max(bump.height, 1));
    // Central differences one bump pixel to either side; at the picture's edges SamplePicture
    // wraps, so a tiled bump shows no seam.
    const float a = Brightness(bump, s + ds, t) - Brightness(bump, s - ds, t);
    const float b = Brightness(bump, s, t + dt) - Brightness(bump, s, t - dt);
    const Vec3f bent = Cross(Normalize(tu) + n * a, Normalize(tv) + n * b);
    // Missing or parallel tangents leave almost no cross product and so no direction; the unbent
    // normal is kept.
    if (LengthSquared(bent) <= 1e-10f)
        return n;
    const Vec3f unit = Normalize(bent);
    // The cross product's side depends on how the tangents are handed, so the result is turned
    // back to n's side.
    return Dot(unit, n) < 0.0f ? -unit : unit;
}

// The colour of crossing hit at (x, y) over the pixel's colour so far (0..1).
Vec3f SurfaceColour(const ScanHit& hit, float x, float y, Vec3f behind,
                    const std::vector<PreparedLight>& lights) {
    const RenderMaterial* material = hit.face->source->Material();
    const RenderMaterial& m = material ? *material : NoRenderMaterial();
    Vec3f n = Attribute3(hit, x, y, kNormal);
    if (LengthSquared(n) > 1e-10f)
        n = Normalize(n);
    Vec3f c = Unit(m.diffuse);
    const Picture* texture = m.maps[kTextureMap];
    const Picture* bump = m.maps[kBumpMap];
    // The slots read below exist only in the wider vertex layout. SetMaterial can change the
    // material after Prepare without changing the stride, so having a picture does not prove they
    // are there.
    if ((texture || bump) && hit.face->source->HasMapAttributes()) {
        float s = 0.0f;
        float t = 0.0f;
        MappingCoordinates(m.mappingKind, m.mappingFrame, Attribute3(hit, x, y, kPosition),
                           InterpolatedAttribute(hit, x, y, kTexU),
                           InterpolatedAttribute(hit, x, y, kTexV), s, t);
        // The bend must precede SumLights and the ms, mt lookup, since both use the bent normal.
        if (bump)
            n = Bumped(*bump, n, Attribute3(hit, x, y, kTangentU), Attribute3(hit, x, y, kTangentV),
                       s, t);
        if (texture)
            c = ScreenColour(c, SamplePicture(*texture, s, t));
    }
    const LightSums sums = SumLights(lights, n, m.glossiness);
    const float k = m.transparency;
    // With k = 0.25, behind 0.8, a diffuse sum of 1 and c = 0.4, the mix is 0.2 + 0.3 = 0.5. An
    // opaque material with a reflection picture takes neither branch and keeps c without the
    // diffuse sums.
    if (k > 0.0f) {
        c = behind * k + Times(sums.diffuse, c) * (1.0f - k);
    } else if (m.maps[kReflectMap] == nullptr) {
        c = Times(sums.diffuse, c);
    }
    // Added after the transparency mix, so a highlight on a clear surface is not weakened by k.
    // LightLayer repeats this order and the 0.4 below; change both together or batched pixels will
    // differ.
    c = ScreenColour(Times(Unit(m.specular), sums.specular), c);
    c = ScreenColour(Unit(m.ambient) * 0.4f, c);
    const float ms = (n.x + 1.0f) / 2.0f;
    const float mt = (n.y + 1.0f) / 2.0f;
    if (const Picture* reflect = m.maps[kReflectMap]) {
        const Vec3f r = SamplePicture(*reflect, ms, mt) * 1.2f;
        for (int axis = 0; axis < 3; ++axis) {
            float& ch = c[axis];
            // Reflection above 1 brightens towards white and the rest darkens: with ch = 0.5, r =
            // 1.1 gives 0.7 and r = 0.8 gives 0.4. Both forms give ch at r = 1, so there is no
            // step.
            ch = r[axis] > 1.0f ? ch + (r[axis] - 1.0f) * (1.0f - ch) * 4.0f : r[axis] * ch;
        }
    }
    if (const Picture* shiny = m.maps[kShinyMap])
        c = ScreenColour(SamplePicture(*shiny, ms, mt), c);
    return c;
}

}  // namespace

float InterpolatedAttribute(const ScanHit& hit, float x, float y, int slot) {
    float value = 0.0f;
    InterpolateAttributes(hit, x, y, slot, 1, &value);
    return value;
}

std::size_t LitLayers(std::span<const ScanInterval> list, std::size_t* layers) {
    std::size_t count = 0;
    std::size_t i = FirstVisibleCrossing(list);
    while (i < list.size() * 2 && count < kMaxLitLayers) {
        layers[count++] = i;
        const RenderMaterial* m = CrossingOf(list, i).face->source->Material();
        // A missing material counts as opaque, and so does a NaN transparency.
        if (m == nullptr || !(m->transparency > 0.0f))
            break;
        // Stepping by one crossing, not one interval, makes the exit of a transparent solid the
        // next candidate. It is then paired with the following entry, so touching faces of two
        // solids are skipped.
        i = FirstVisibleCrossing(list, i + 1);
    }
    return count;
}

Rgb ShadePixel(std::span<const ScanInterval> list, int x, int y, Rgb background,
               const std::vector<PreparedLight>& lights) {
    // Shaded from the back, each layer over what the one behind it left in the pixel.
    std::size_t layers[kMaxLitLayers];
    std::size_t count = LitLayers(list, layers);
    Vec3f colour{ByteUnit(background.r), ByteUnit(background.g), ByteUnit(background.b)};
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    while (count > 0) {
        const Vec3f c = SurfaceColour(CrossingOf(list, layers[--count]), fx, fy, colour, lights);
        // Held to 0..1 before the next layer uses it as its behind colour. With no layers the loop
        // is skipped and the background bytes come back unchanged.
        colour = {std::clamp(c.x, 0.0f, 1.0f), std::clamp(c.y, 0.0f, 1.0f),
                  std::clamp(c.z, 0.0f, 1.0f)};
    }
    return {RoundedByte(colour.x), RoundedByte(colour.y), RoundedByte(colour.z)};
}

Vec3f SamplePicture(const Picture& picture, float s, float t) {
    const int w = picture.width;
    const int h = picture.height;
    if (w <= 0 || h <= 0 || !std::isfinite(s) || !std::isfinite(t))
        return {};
    // Pixel centres lie at half steps: with w = 4, s = 0.5 gives fx = 1.5, an equal mix of columns
    // 1 and 2.
    const float fx = s * static_cast<float>(w) - 0.5f;
    const float fy = t * static_cast<float>(h) - 0.5f;
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float ax = fx - x0f;
    const float ay = fy - y0f;
    const auto wrap = [](float v, int size) {
        // The fmod comes first so that a large coordinate fits the integer. The remainder keeps
        // its sign, hence the added size: -1 with size 4 becomes 3.
        const long long i = static_cast<long long>(std::fmod(v, static_cast<float>(size)));
        return static_cast<int>(((i % size) + size) % size);
    };
    const int x0 = wrap(x0f, w);
    const int y0 = wrap(y0f, h);
    const int x1 = (x0 + 1) % w;
    const int y1 = (y0 + 1) % h;
    Vec3f out;
    const float weights[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
    const int xs[4] = {x0, x1, x0, x1};
    const int ys[4] = {y0, y0, y1, y1};
    for (int k = 0; k < 4; ++k) {
        const std::uint8_t* p = picture.Pixel(xs[k], ys[k]);
        // The picture stores blue, green, red; the indices turn them round.
        out += Vec3f{p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f} * weights[k];
    }
    return out;
}

void MappingCoordinates(int kind, const Matrix4f& mapping, Vec3f position, float u, float v,
                        float& s, float& t) {
    if (kind < 1 || kind > 3) {
        s = u;
        t = v;
        return;
    }
    const Vec3f p = TransformPoint(mapping, position);
    if (kind == 1) {
        s = (p.x + 1.0f) / 2.0f;
        t = (p.y + 1.0f) / 2.0f;
        return;
    }
    const double r2 = static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y;
    // On the axis the angle has no meaning, and dividing by the tiny radius would be unstable.
    if (r2 < 0.00001) {
        s = 0.0f;
    } else {
        // Rounding can push the quotient just past 1, where acos gives NaN.
        const double c = std::clamp(p.x / std::sqrt(r2), -1.0, 1.0);
        double angle = std::acos(c) / kTwoPi;
        // acos covers only half a turn; negative y takes the other half, so (0, 1) gives 0.25 and
        // (0, -1) gives 0.75.
        if (p.y < 0.0f)
            angle = 1.0 - angle;
        s = static_cast<float>(angle);
    }
    if (kind == 2) {
        t = (p.z + 1.0f) / 2.0f;
        return;
    }
    const double big2 = r2 + static_cast<double>(p.z) * p.z;
    // Latitude from pole to pole: z = -1 on the unit sphere gives 0, the equator 0.5 and z = 1
    // gives 1.
    t = big2 < 0.00001 ? 0.0f
                       : static_cast<float>(
                             std::asin(std::clamp(p.z / std::sqrt(big2), -1.0, 1.0)) / kPi + 0.5);
}

}  // namespace orvane
