// The batched vertex path: a whole run of model points to pixels at once, markers straight
// from it and the segments that stay inside the clip rectangle as one LineRun.
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "display/draw_device.h"

namespace orvane {
namespace {

// X and Y of every point as the vertex transform gives them; Z is not needed for drawing.
// With an affine matrix W is exactly 1 for every finite point, so no division happens (and a
// point that is not finite stays not finite either way).
template <bool Affine>
void TransformRun(const Matrix4f& m, const Vec3f* points, int count, float* run) {
    const float m00 = m(0, 0), m10 = m(1, 0), m20 = m(2, 0), m30 = m(3, 0);
    const float m01 = m(0, 1), m11 = m(1, 1), m21 = m(2, 1), m31 = m(3, 1);
    const float m03 = m(0, 3), m13 = m(1, 3), m23 = m(2, 3), m33 = m(3, 3);
    for (int i = 0; i < count; ++i) {
        const Vec3f p = points[i];
        float x = p.x * m00 + p.y * m10 + p.z * m20 + m30;
        float y = p.x * m01 + p.y * m11 + p.z * m21 + m31;
        if constexpr (!Affine) {
            const float w = p.x * m03 + p.y * m13 + p.z * m23 + m33;
            if (w != 0.0f && w != 1.0f) {
                x /= w;
                y /= w;
            }
        }
        run[2 * i] = x;
        run[2 * i + 1] = y;
    }
}

}  // namespace

void CDrawDevice::DrawMarkerRun(const float* xy, int count) {
    for (int i = 0; i < count; ++i)
        DrawMarker(xy[2 * i], xy[2 * i + 1]);
}

void CDrawDevice::LineRun(const float* xy, int count) {
    for (int i = 0; i < count; ++i)
        LineTo(xy[2 * i], xy[2 * i + 1]);
}

void CDrawDevice::Vertices(const Vec3f* points, int count) {
    if (m_picking) {
        for (int i = 0; i < count; ++i)
            Vertex(points[i]);
        return;
    }
    if (m_lineRun.size() < 2 * static_cast<size_t>(count))
        m_lineRun.resize(2 * static_cast<size_t>(count));
    float* run = m_lineRun.data();
    const Matrix4f& m = CombinedMatrix();
    if (m(0, 3) == 0.0f && m(1, 3) == 0.0f && m(2, 3) == 0.0f && m(3, 3) == 1.0f) {
        TransformRun<true>(m, points, count, run);
    } else {
        TransformRun<false>(m, points, count, run);
    }
    if (m_kind == kPoints) {
        MarkerRun(run, count);
    } else {
        PolylineRun(run, count);
    }
}

void CDrawDevice::MarkerRun(float* run, int count) {
    // The points inside the clip rectangle moved to the front in their order (without a
    // branch), then drawn with one call.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const float x = run[2 * i];
        const float y = run[2 * i + 1];
        if (!std::isfinite(x) || !std::isfinite(y))
            m_previousValid = false;
        run[2 * kept] = x;
        run[2 * kept + 1] = y;
        kept += static_cast<int>(InsideClip(x, y));
    }
    DrawMarkerRun(run, kept);
    m_vertexCount += count;
}

int CDrawDevice::InsideRunEnd(const float* run, int from, int count) const {
    int i = from;
#if defined(__SSE2__)
    // Four points at a time as two vectors of (x, y, x, y): the same >= and <= tests (false
    // for points that are not numbers); the block with the first outside point is then scanned
    // one point after the other.
    const __m128 low = _mm_setr_ps(m_clipX0, m_clipY0, m_clipX0, m_clipY0);
    const __m128 high = _mm_setr_ps(m_clipX1, m_clipY1, m_clipX1, m_clipY1);
    while (i + 4 <= count) {
        const __m128 a = _mm_loadu_ps(run + 2 * i);
        const __m128 b = _mm_loadu_ps(run + 2 * i + 4);
        const __m128 insideA = _mm_and_ps(_mm_cmpge_ps(a, low), _mm_cmple_ps(a, high));
        const __m128 insideB = _mm_and_ps(_mm_cmpge_ps(b, low), _mm_cmple_ps(b, high));
        if (_mm_movemask_ps(_mm_and_ps(insideA, insideB)) != 0xF)
            break;
        i += 4;
    }
#endif
    while (i < count && InsideClip(run[2 * i], run[2 * i + 1]))
        ++i;
    return i;
}

void CDrawDevice::PolylineRun(const float* run, int count) {
    int i = 0;
    while (i < count) {
        if (!(m_vertexCount > 0 && m_previousValid && m_prevCodeX == 0 && m_prevCodeY == 0 &&
              InsideClip(run[2 * i], run[2 * i + 1]))) {
            ClipAndDraw({run[2 * i], run[2 * i + 1], 0.0f});
            ++m_vertexCount;
            ++i;
            continue;
        }
        // Inside after inside: the plain LineTo of the clipping, for the whole run that stays
        // inside. The point that leaves goes through the clipping.
        const int start = i;
        i = InsideRunEnd(run, i + 1, count);
        m_previous = {run[2 * i - 2], run[2 * i - 1], 0.0f};
        m_vertexCount += i - start;
        LineRun(run + 2 * start, i - start);
    }
}

}  // namespace orvane
