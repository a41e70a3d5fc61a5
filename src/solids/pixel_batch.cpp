// Eight pixels lit in the lanes of AVX registers. Every step is the scalar step of ShadePixel,
// SurfaceColour and SumLights done per lane: additions, products, the one reciprocal of a
// normalisation and its square root round as their scalar forms do, comparisons choose as
// their branches do (a NaN lane takes the branch a NaN takes), and nothing is fused.
#include "solids/pixel_batch.h"

#include <immintrin.h>

#include <algorithm>

#include "model/render_material.h"
#include "solids/lighting.h"
#include "solids/pixel_shading.h"
#include "solids/polygon_source.h"

namespace orvane {
namespace {

constexpr int kLanes = kBatchPixels;

// What the lanes read of each pixel: the interpolated normal's inputs and the material.
struct LaneInputs {
    alignas(32) float a0[3][kLanes];  // the three vertices' normals, by axis
    alignas(32) float a1[3][kLanes];
    alignas(32) float a2[3][kLanes];
    alignas(32) float dx[kLanes];  // the pixel from the face's reference point
    alignas(32) float dy[kLanes];
    alignas(32) float b1[kLanes];
    alignas(32) float c1[kLanes];
    alignas(32) float b2[kLanes];
    alignas(32) float c2[kLanes];
    alignas(32) float transparency[kLanes];
    alignas(32) float gloss[kLanes];
    alignas(32) float glossFactor[kLanes];
    alignas(32) float diffuse[3][kLanes];
    alignas(32) float specular[3][kLanes];
    alignas(32) float ambient[3][kLanes];
};

// The inputs of each lane's layer of round (0: the backmost); a lane with fewer layers takes
// its own front one, whose result is then not kept.
void Gather(const BatchPixel* pixels, int count, int round, int y, LaneInputs& in) {
    const RenderMaterial* lastMaterial = nullptr;  // neighbours mostly share their material
    float lastGlossFactor = 0.0f;
    for (int k = 0; k < kLanes; ++k) {
        const BatchPixel& pixel = pixels[std::min(k, count - 1)];  // spare lanes repeat the last
        const int layer = std::max(pixel.layerCount - 1 - round, 0);
        const ScanHit& hit = pixel.layers[layer];
        const float x = static_cast<float>(pixel.x);
        const ScanFace& f = *hit.face;
        const float* v0 = f.source->Attributes(f.v0) + kNormal;
        const float* v1 = f.source->Attributes(f.v1) + kNormal;
        const float* v2 = f.source->Attributes(f.v2) + kNormal;
        for (int axis = 0; axis < 3; ++axis) {
            in.a0[axis][k] = v0[axis];
            in.a1[axis][k] = v1[axis];
            in.a2[axis][k] = v2[axis];
        }
        in.dx[k] = x - f.x0;
        in.dy[k] = static_cast<float>(y) - f.y0;
        in.b1[k] = f.b1;
        in.c1[k] = f.c1;
        in.b2[k] = f.b2;
        in.c2[k] = f.c2;
        const RenderMaterial* material = f.source->Material();
        const RenderMaterial& m = material ? *material : NoRenderMaterial();
        in.transparency[k] = m.transparency;
        in.gloss[k] = m.glossiness;
        if (&m != lastMaterial) {
            lastMaterial = &m;
            lastGlossFactor = lighting_detail::GlossFactor(m.glossiness);
        }
        in.glossFactor[k] = lastGlossFactor;
        for (int c = 0; c < 3; ++c) {
            in.diffuse[c][k] = m.diffuse[static_cast<std::size_t>(c)];
            in.specular[c][k] = m.specular[static_cast<std::size_t>(c)];
            in.ambient[c][k] = m.ambient[static_cast<std::size_t>(c)];
        }
    }
}

struct Lanes3 {
    __m256 x, y, z;
};

__attribute__((target("avx"))) inline __m256 Select(__m256 mask, __m256 whenSet, __m256 otherwise) {
    return _mm256_blendv_ps(otherwise, whenSet, mask);
}

// std::clamp(v, lo, hi): lo when v < lo, else hi when hi < v, else v (a NaN stays).
__attribute__((target("avx"))) inline __m256 Clamp(__m256 v, __m256 lo, __m256 hi) {
    const __m256 high = Select(_mm256_cmp_ps(hi, v, _CMP_LT_OQ), hi, v);
    return Select(_mm256_cmp_ps(v, lo, _CMP_LT_OQ), lo, high);
}

// a + b - a b, as Screen.
__attribute__((target("avx"))) inline __m256 Screen(__m256 a, __m256 b) {
    return _mm256_sub_ps(_mm256_add_ps(a, b), _mm256_mul_ps(a, b));
}

__attribute__((target("avx"))) inline __m256 Dot(const Lanes3& a, __m256 bx, __m256 by, __m256 bz) {
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(a.x, bx), _mm256_mul_ps(a.y, by)),
                         _mm256_mul_ps(a.z, bz));
}

// Normalize: v times the reciprocal of its length where its squared length is above 1e-10,
// else v; only lanes in mask change.
__attribute__((target("avx"))) inline Lanes3 NormalizeWhere(const Lanes3& v, __m256 lengthSquared,
                                                            __m256 mask) {
    const __m256 scaled = _mm256_cmp_ps(lengthSquared, _mm256_set1_ps(1e-10f), _CMP_GT_OQ);
    const __m256 change = _mm256_and_ps(mask, scaled);
    const __m256 r = _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_sqrt_ps(lengthSquared));
    return {Select(change, _mm256_mul_ps(v.x, r), v.x), Select(change, _mm256_mul_ps(v.y, r), v.y),
            Select(change, _mm256_mul_ps(v.z, r), v.z)};
}

// RoundedByte: floor(0.5 + 255 c) held to 0..255, 0 for not a number.
__attribute__((target("avx"))) void StoreBytes(__m256 c, int* out) {
    const __m256 v = _mm256_add_ps(_mm256_set1_ps(0.5f), _mm256_mul_ps(_mm256_set1_ps(255.0f), c));
    const __m256 positive = _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 top = _mm256_cmp_ps(v, _mm256_set1_ps(255.0f), _CMP_GE_OQ);
    const __m256 held = _mm256_and_ps(positive, Select(top, _mm256_set1_ps(255.0f), v));
    alignas(32) float values[kLanes];
    _mm256_store_ps(values, held);
    for (int k = 0; k < kLanes; ++k)
        out[k] = static_cast<int>(values[k]);
}

// SumLights under the three white default lights: every channel's sums are the same.
__attribute__((target("avx"))) void DefaultLightSums(const Lanes3& n, __m256 g, __m256 gf,
                                                     __m256* diffuse, __m256* specular) {
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    __m256 d = zero;
    __m256 s = zero;
    for (const Vec3f& l : lighting_detail::kDefaultLights) {
        const __m256 lz = _mm256_set1_ps(l.z);
        const __m256 nl = Dot(n, _mm256_set1_ps(l.x), _mm256_set1_ps(l.y), lz);
        d = Screen(d, Clamp(nl, zero, one));
        // Highlight, not squared: 0 when r < 0 or r - g < 0, else (r - g) times the gloss
        // factor held to 0..1.
        const __m256 r =
            _mm256_sub_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), nl), n.z), lz);
        const __m256 rg = _mm256_sub_ps(r, g);
        const __m256 none =
            _mm256_or_ps(_mm256_cmp_ps(r, zero, _CMP_LT_OQ), _mm256_cmp_ps(rg, zero, _CMP_LT_OQ));
        s = Screen(s, Select(none, zero, Clamp(_mm256_mul_ps(rg, gf), zero, one)));
    }
    for (int c = 0; c < 3; ++c) {
        diffuse[c] = d;
        specular[c] = s;
    }
}

// SumLights under the model's lights: each light's colour per channel, its highlight squared
// and lifted towards white.
__attribute__((target("avx"))) void ModelLightSums(const Lanes3& n, __m256 g, __m256 gf,
                                                   const std::vector<PreparedLight>& lights,
                                                   __m256* diffuse, __m256* specular) {
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    for (int c = 0; c < 3; ++c)
        diffuse[c] = specular[c] = zero;
    for (const PreparedLight& light : lights) {
        const Vec3f l = light.direction;
        const __m256 lz = _mm256_set1_ps(l.z);
        const __m256 nl = Dot(n, _mm256_set1_ps(l.x), _mm256_set1_ps(l.y), lz);
        const __m256 d = Clamp(nl, zero, one);
        __m256 s = zero;
        if (light.highlight) {
            // Highlight, squared: 0 when r < 0 or r - g < 0, else 1 when r >= 1, else the
            // square of (r - g) times the gloss factor held to 0..1.
            const __m256 r =
                _mm256_sub_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), nl), n.z), lz);
            const __m256 rg = _mm256_sub_ps(r, g);
            const __m256 none = _mm256_or_ps(_mm256_cmp_ps(r, zero, _CMP_LT_OQ),
                                             _mm256_cmp_ps(rg, zero, _CMP_LT_OQ));
            const __m256 f = _mm256_mul_ps(rg, gf);
            const __m256 squared = Clamp(_mm256_mul_ps(f, f), zero, one);
            s = Select(none, zero, Select(_mm256_cmp_ps(r, one, _CMP_GE_OQ), one, squared));
        }
        for (int c = 0; c < 3; ++c) {
            const float colour = light.colour[c];
            const float lifted = colour + 0.2f;
            const float highlightColour = 1.0f < lifted ? 1.0f : lifted;
            diffuse[c] = Screen(diffuse[c], _mm256_mul_ps(_mm256_set1_ps(colour), d));
            specular[c] = Screen(specular[c], _mm256_mul_ps(_mm256_set1_ps(highlightColour), s));
        }
    }
}

// One layer of every lane lit over the lane's colour so far (SurfaceColour of a material without
// pictures, then ShadePixel's hold to 0..1); lanes outside active keep their colour.
__attribute__((target("avx"))) void LightLayer(const LaneInputs& in,
                                               const std::vector<PreparedLight>& lights,
                                               __m256 active, __m256* colour) {
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 all = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
    // The interpolated normal: a0 + l1 (a1 - a0) + l2 (a2 - a0).
    const __m256 dx = _mm256_load_ps(in.dx);
    const __m256 dy = _mm256_load_ps(in.dy);
    const __m256 l1 = _mm256_add_ps(_mm256_mul_ps(_mm256_load_ps(in.b1), dx),
                                    _mm256_mul_ps(_mm256_load_ps(in.c1), dy));
    const __m256 l2 = _mm256_add_ps(_mm256_mul_ps(_mm256_load_ps(in.b2), dx),
                                    _mm256_mul_ps(_mm256_load_ps(in.c2), dy));
    __m256 axes[3];
    for (int axis = 0; axis < 3; ++axis) {
        const __m256 a0 = _mm256_load_ps(in.a0[axis]);
        const __m256 a1 = _mm256_load_ps(in.a1[axis]);
        const __m256 a2 = _mm256_load_ps(in.a2[axis]);
        axes[axis] = _mm256_add_ps(_mm256_add_ps(a0, _mm256_mul_ps(l1, _mm256_sub_ps(a1, a0))),
                                   _mm256_mul_ps(l2, _mm256_sub_ps(a2, a0)));
    }
    Lanes3 n{axes[0], axes[1], axes[2]};
    n = NormalizeWhere(n, Dot(n, n.x, n.y, n.z), all);
    // SumLights: the normal facing the viewer, renormalised unless its squared length is 1 or
    // the float just above.
    const __m256 back = _mm256_cmp_ps(n.z, zero, _CMP_LT_OQ);
    const __m256 sign = _mm256_and_ps(back, _mm256_set1_ps(-0.0f));
    n = {_mm256_xor_ps(n.x, sign), _mm256_xor_ps(n.y, sign), _mm256_xor_ps(n.z, sign)};
    const __m256 ls = Dot(n, n.x, n.y, n.z);
    const __m256 unit =
        _mm256_or_ps(_mm256_cmp_ps(ls, one, _CMP_EQ_OQ),
                     _mm256_cmp_ps(ls, _mm256_set1_ps(1.0f + 1.0f / 8388608.0f), _CMP_EQ_OQ));
    n = NormalizeWhere(n, ls, _mm256_xor_ps(unit, all));
    const __m256 g = _mm256_load_ps(in.gloss);
    const __m256 gf = _mm256_load_ps(in.glossFactor);
    __m256 diffuse[3];
    __m256 specular[3];
    if (lights.empty())
        DefaultLightSums(n, g, gf, diffuse, specular);
    else
        ModelLightSums(n, g, gf, lights, diffuse, specular);
    // A transparent layer lets k of what is behind it through: behind k + (sums c) (1 - k).
    const __m256 k = _mm256_load_ps(in.transparency);
    const __m256 seeThrough = _mm256_cmp_ps(k, zero, _CMP_GT_OQ);
    const __m256 rest = _mm256_sub_ps(one, k);
    for (int c = 0; c < 3; ++c) {
        const __m256 lit = _mm256_mul_ps(diffuse[c], _mm256_load_ps(in.diffuse[c]));
        __m256 mixed = Select(
            seeThrough, _mm256_add_ps(_mm256_mul_ps(colour[c], k), _mm256_mul_ps(lit, rest)), lit);
        mixed = Screen(_mm256_mul_ps(_mm256_load_ps(in.specular[c]), specular[c]), mixed);
        mixed = Screen(_mm256_mul_ps(_mm256_load_ps(in.ambient[c]), _mm256_set1_ps(0.4f)), mixed);
        colour[c] = Select(active, Clamp(mixed, zero, one), colour[c]);
    }
}

// ShadePixel over the lanes: the background, then every layer from the back.
__attribute__((target("avx"))) void ShadeLanes(const BatchPixel* pixels, int count, int y,
                                               const std::vector<PreparedLight>& lights,
                                               int (*bytes)[kLanes]) {
    alignas(32) float background[3][kLanes];
    int layers[kLanes];
    int rounds = 0;
    for (int k = 0; k < kLanes; ++k) {
        const BatchPixel& pixel = pixels[std::min(k, count - 1)];
        background[0][k] = static_cast<float>(pixel.background.r) / 255.0f;
        background[1][k] = static_cast<float>(pixel.background.g) / 255.0f;
        background[2][k] = static_cast<float>(pixel.background.b) / 255.0f;
        layers[k] = pixel.layerCount;
        rounds = std::max(rounds, pixel.layerCount);
    }
    __m256 colour[3] = {_mm256_load_ps(background[0]), _mm256_load_ps(background[1]),
                        _mm256_load_ps(background[2])};
    LaneInputs in;
    for (int round = 0; round < rounds; ++round) {
        Gather(pixels, count, round, y, in);
        // The lanes with a layer this round (a set sign bit chooses): round < their count.
        alignas(32) float hasLayer[kLanes];
        for (int k = 0; k < kLanes; ++k)
            hasLayer[k] = round < layers[k] ? -1.0f : 0.0f;
        LightLayer(in, lights, _mm256_load_ps(hasLayer), colour);
    }
    for (int c = 0; c < 3; ++c)
        StoreBytes(colour[c], bytes[c]);
}

}  // namespace

bool BatchShadingAvailable() {
    return __builtin_cpu_supports("avx");
}

bool PlainLayers(std::span<const ScanInterval> list, BatchPixel& pixel) {
    std::size_t layers[kMaxLitLayers];
    const std::size_t count = LitLayers(list, layers);
    if (count > static_cast<std::size_t>(kMaxBatchLayers))
        return false;
    for (std::size_t k = 0; k < count; ++k) {
        const ScanHit& hit = CrossingOf(list, layers[k]);
        const RenderMaterial* m = hit.face->source->Material();
        if (m != nullptr && (m->maps[kTextureMap] || m->maps[kBumpMap] || m->maps[kReflectMap] ||
                             m->maps[kShinyMap]))
            return false;
        pixel.layers[k] = hit;
    }
    pixel.layerCount = static_cast<int>(count);
    return true;
}

void ShadeBatch(const BatchPixel* pixels, int count, int y,
                const std::vector<PreparedLight>& lights, Rgb* out) {
    int bytes[3][kLanes];
    ShadeLanes(pixels, count, y, lights, bytes);
    for (int k = 0; k < count; ++k)
        out[k] = {static_cast<std::uint8_t>(bytes[0][k]), static_cast<std::uint8_t>(bytes[1][k]),
                  static_cast<std::uint8_t>(bytes[2][k])};
}

}  // namespace orvane
