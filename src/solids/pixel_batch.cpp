// Eight pixels lit in the lanes of AVX registers. Every step is the scalar step of ShadePixel,
// SurfaceColour and SumLights done per lane: additions, products, the one reciprocal of a
// normalisation and its square root round as their scalar forms do, comparisons choose as
// their branches do (a NaN lane takes the branch a NaN takes), and nothing is fused.
#include "solids/pixel_batch.h"

#include <immintrin.h>

#include <algorithm>

#include "model/render_material.h"
#include "solids/lighting.h"
#include "solids/polygon_source.h"

namespace orvane {
namespace {

constexpr int kLanes = kBatchPixels;

const RenderMaterial kNoMaterial;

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
    alignas(32) float gloss[kLanes];
    alignas(32) float glossFactor[kLanes];
    alignas(32) float diffuse[3][kLanes];
    alignas(32) float specular[3][kLanes];
    alignas(32) float ambient[3][kLanes];
};

void Gather(const ScanHit* hits, const int* xs, int count, int y, LaneInputs& in) {
    for (int k = 0; k < kLanes; ++k) {
        const ScanHit& hit = hits[std::min(k, count - 1)];  // spare lanes repeat the last
        const float x = static_cast<float>(xs[std::min(k, count - 1)]);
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
        const RenderMaterial& m = material ? *material : kNoMaterial;
        in.gloss[k] = m.glossiness;
        in.glossFactor[k] = lighting_detail::GlossFactor(m.glossiness);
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

__attribute__((target("avx"))) void ShadeLanes(const LaneInputs& in,
                                               const std::vector<PreparedLight>& lights,
                                               int (*bytes)[kLanes]) {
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
    // SurfaceColour of an opaque material without pictures, then ShadePixel's hold to 0..1.
    for (int c = 0; c < 3; ++c) {
        __m256 colour = _mm256_mul_ps(diffuse[c], _mm256_load_ps(in.diffuse[c]));
        colour = Screen(_mm256_mul_ps(_mm256_load_ps(in.specular[c]), specular[c]), colour);
        colour = Screen(_mm256_mul_ps(_mm256_load_ps(in.ambient[c]), _mm256_set1_ps(0.4f)), colour);
        StoreBytes(Clamp(colour, zero, one), bytes[c]);
    }
}

}  // namespace

bool BatchShadingAvailable() {
    return __builtin_cpu_supports("avx");
}

bool ShadesInBatch(const ScanHit& hit) {
    const RenderMaterial* m = hit.face->source->Material();
    if (m == nullptr)
        return true;
    return !(m->transparency > 0.0f) && m->maps[kTextureMap] == nullptr &&
           m->maps[kBumpMap] == nullptr && m->maps[kReflectMap] == nullptr &&
           m->maps[kShinyMap] == nullptr;
}

void ShadeBatch(const ScanHit* hits, const int* xs, int count, int y,
                const std::vector<PreparedLight>& lights, Rgb* out) {
    LaneInputs in;
    Gather(hits, xs, count, y, in);
    int bytes[3][kLanes];
    ShadeLanes(in, lights, bytes);
    for (int k = 0; k < count; ++k)
        out[k] = {static_cast<std::uint8_t>(bytes[0][k]), static_cast<std::uint8_t>(bytes[1][k]),
                  static_cast<std::uint8_t>(bytes[2][k])};
}

}  // namespace orvane
