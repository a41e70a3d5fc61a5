// The device's matrix stack, the vertex transform, polyline clipping in floating point and the
// pick machinery.
#include "display/draw_device.h"

#include <algorithm>
#include <cmath>

#include "display/depth_buffer.h"
#include "display/stroke_font.h"
#include "shell/invariant.h"

namespace orvane {
namespace {

// Carries points from model space to pixels and, depending on m_picking, either clips them into
// MoveTo, LineTo and DrawMarker calls or tests them against the pick square. Callers go through
// BeginPrimitive, the points, then EndPrimitive; the previous point is kept between calls so that
// each vertex can finish a segment. Picking reuses this path: BeginPick appends a map to the
// projection that turns the pick region into the square -1 .. 1, and EndPick restores the old
// projection. Stack and projection changes only mark the combined matrix stale, and the next use
// recomputes it.
float Reciprocal(float d) {
    return std::fabs(d) > 1e-8f ? 1.0f / d : 0.0f;
}

bool InsideUnitSquare(float x, float y) {
    return x >= -1.0f && x <= 1.0f && y >= -1.0f && y <= 1.0f;
}

// Liang-Barsky: does the segment a-b touch the square -1 .. 1 (borders included)?
bool SegmentTouchesUnitSquare(Vec3f a, Vec3f b) {
    // t0 and t1 bound the part of the segment inside the borders tested so far. From (-3, 0) to
    // (1, 0) the left border gives t = -2 / -4 = 0.5 and raises t0; the right gives 4 / 4 = 1, so
    // the segment touches.
    float t0 = 0.0f;
    float t1 = 1.0f;
    const float d[2] = {b.x - a.x, b.y - a.y};
    const float s[2] = {a.x, a.y};
    for (int axis = 0; axis < 2; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            // sign * (s + t d) <= 1
            const float p = sign * d[axis];
            const float q = 1.0f - sign * s[axis];
            // A segment parallel to this border never crosses it, so q alone decides and the
            // division by zero is avoided.
            if (p == 0.0f) {
                if (q < 0.0f)
                    return false;
                continue;
            }
            const float t = q / p;
            if (p < 0.0f) {
                t0 = std::max(t0, t);
            } else {
                t1 = std::min(t1, t);
            }
            if (t0 > t1)
                return false;
        }
    }
    return true;
}

}  // namespace

CDrawDevice::CDrawDevice() : m_stack{Identity()} {}

CDrawDevice::~CDrawDevice() = default;

CDepthBuffer& CDrawDevice::DepthBuffer() {
    if (!m_depthBuffer) {
        // DepthBufferSize is virtual, so the size is asked for on first use; a call from the base
        // constructor would reach the base version and give 1 x 1.
        int width = 0;
        int height = 0;
        DepthBufferSize(width, height);
        m_depthBuffer = std::make_unique<CDepthBuffer>(width, height);
    }
    return *m_depthBuffer;
}

void CDrawDevice::SetClipRect(const ClipRect& clip) {
    m_clip = clip;
    m_clipX0 = static_cast<float>(clip.x0);
    m_clipX1 = static_cast<float>(clip.x1);
    m_clipY0 = static_cast<float>(clip.y0);
    m_clipY1 = static_cast<float>(clip.y1);
}

void CDrawDevice::SetProjection(const Matrix4f& projection) {
    m_projection = projection;
    m_combinedDirty = true;
}

void CDrawDevice::PushMatrix() {
    m_stack.push_back(m_stack.back());
    m_combinedDirty = true;
}

void CDrawDevice::MultMatrix(const Matrix4f& matrix) {
    m_stack.back() = Multiply(matrix, m_stack.back());
    m_combinedDirty = true;
}

void CDrawDevice::LoadMatrix(const Matrix4f& matrix) {
    m_stack.back() = matrix;
    m_combinedDirty = true;
}

void CDrawDevice::PopMatrix() {
    if (m_stack.size() > 1)
        m_stack.pop_back();
    m_combinedDirty = true;
}

const Matrix4f& CDrawDevice::CombinedMatrix() {
    if (m_combinedDirty) {
        m_combined = Multiply(m_stack.back(), m_projection);
        m_combinedDirty = false;
    }
    return m_combined;
}

namespace {

Vec3f TransformToPixel(const Matrix4f& m, Vec3f p) {
    float out[4];
    for (int c = 0; c < 4; ++c) {
        out[c] = p.x * m(0, c) + p.y * m(1, c) + p.z * m(2, c) + m(3, c);
    }
    const float w = out[3];
    if (w != 0.0f && w != 1.0f)
        return {out[0] / w, out[1] / w, out[2] / w};
    return {out[0], out[1], out[2]};
}

}  // namespace

Vec3f CDrawDevice::ToPixel(Vec3f p) {
    return TransformToPixel(CombinedMatrix(), p);
}

void CDrawDevice::BeginPrimitive(PrimitiveKind kind) {
    m_kind = kind;
    m_vertexCount = 0;
    m_previousValid = false;
    // Stays not-a-number if the first vertex is unusable, because later vertices do not replace
    // it. EndPrimitive's closing segment is then dropped instead of running to a stale point.
    m_first = {std::nanf(""), std::nanf(""), 0.0f};
}

void CDrawDevice::Vertex(Vec3f p) {
    const Vec3f pixel = ToPixel(p);
    if (m_picking) {
        PickVertex(pixel);
    } else {
        ClipAndDraw(pixel);
    }
    ++m_vertexCount;
}

void CDrawDevice::PixelVertex(float x, float y) {
    if (m_picking) {
        // A pixel point in pick mode goes through the pick part of the projection only.
        PickVertex(
            {x * m_pickMap(0, 0) + m_pickMap(3, 0), y * m_pickMap(1, 1) + m_pickMap(3, 1), 0.0f});
    } else {
        ClipAndDraw({x, y, 0.0f});
    }
    ++m_vertexCount;
}

void CDrawDevice::EndPrimitive() {
    if (m_kind == kClosedPolyline && m_vertexCount > 1) {
        if (m_picking) {
            PickVertex(m_first);
        } else {
            ClipAndDraw(m_first);
        }
    }
    m_vertexCount = 0;
}

void CDrawDevice::ClipAndDraw(Vec3f p) {
    // A point that is not a number (bad geometry from a file) breaks the polyline: no segment
    // reaches it and the next point starts afresh.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        m_previousValid = false;
        return;
    }
    const int px = OutcodeX(p.x);
    const int py = OutcodeY(p.y);
    if (m_kind == kPoints) {
        if (px == 0 && py == 0)
            DrawMarker(p.x, p.y);
        return;
    }
    if (m_vertexCount == 0 || !m_previousValid) {
        if (m_vertexCount == 0)
            m_first = p;
        m_previousValid = true;
        // An outside start sets no pen position; a later segment that enters the rectangle calls
        // MoveTo at its entry point.
        if (px == 0 && py == 0)
            MoveTo(p.x, p.y);
        m_previous = p;
        m_prevCodeX = px;
        m_prevCodeY = py;
        return;
    }
    const Vec3f q = m_previous;
    const int qx = m_prevCodeX;
    const int qy = m_prevCodeY;
    // Stored before the returns below, so a skipped or clipped segment still leaves its true end
    // point for the next one.
    m_previous = p;
    m_prevCodeX = px;
    m_prevCodeY = py;

    // Segments wholly inside need no clipping arithmetic at all.
    if (qx == 0 && qy == 0 && px == 0 && py == 0) {
        LineTo(p.x, p.y);
        return;
    }
    const float dx = p.x - q.x;
    const float dy = p.y - q.y;
    const float rx = Reciprocal(dx);
    const float ry = Reciprocal(dy);
    const auto boundX = [this](int code) { return code < 0 ? m_clipX0 : m_clipX1; };
    const auto boundY = [this](int code) { return code < 0 ? m_clipY0 : m_clipY1; };

    if (qx != 0 || qy != 0) {
        if ((qx != 0 && px == qx) || (qy != 0 && py == qy))
            return;
        if (px == 0 && py == 0) {
            // Entering towards an inside point: measured from that point, so that a far-away
            // Q cannot cancel the entry point away.
            const float ux = qx != 0 ? (boundX(qx) - p.x) / -dx : 1.0f;
            const float uy = qy != 0 ? (boundY(qy) - p.y) / -dy : 1.0f;
            // Going back from p, the nearer crossing is the border the line came in through. With
            // x bounds 0 .. 99, p.x = 50 and q.x = -50, ux is -50 / -100 = 0.5 and the entry is x
            // = 0.
            const float u = std::min(ux, uy);
            MoveTo(std::clamp(p.x - u * dx, m_clipX0, m_clipX1),
                   std::clamp(p.y - u * dy, m_clipY0, m_clipY1));
            LineTo(p.x, p.y);
            return;
        }
        const float tx = qx != 0 ? (boundX(qx) - q.x) * rx : 0.0f;
        const float ty = qy != 0 ? (boundY(qy) - q.y) * ry : 0.0f;
        // The line is inside only once it has crossed both bounds, so the later crossing counts.
        // With bounds 0 .. 99 on both axes, q = (-10, 10) and p = (10, -30) give s = 0.5 and the
        // point (0, -10), which the test below rejects as a miss past the corner.
        const float s = std::max(tx, ty);
        const float ex = q.x + s * dx;
        const float ey = q.y + s * dy;
        // The entry point must lie inside on the other axis too (small slack for rounding).
        const float slack = 1e-3f;
        if (ex < m_clipX0 - slack || ex > m_clipX1 + slack || ey < m_clipY0 - slack ||
            ey > m_clipY1 + slack) {
            return;
        }
        MoveTo(std::clamp(ex, m_clipX0, m_clipX1), std::clamp(ey, m_clipY0, m_clipY1));
    }
    if (px == 0 && py == 0) {
        LineTo(p.x, p.y);
        return;
    }
    const float tx = px != 0 ? (boundX(px) - q.x) * rx : 1.0f;
    const float ty = py != 0 ? (boundY(py) - q.y) * ry : 1.0f;
    // The line leaves at the earlier crossing; an axis on which p is inside offers 1, the whole
    // segment.
    const float t = std::min(tx, ty);
    LineTo(q.x + t * dx, q.y + t * dy);
}

void CDrawDevice::DeviceRectangle(float x0, float y0, float x1, float y1) {
    BeginPrimitive(kClosedPolyline);
    PixelVertex(x0, y0);
    PixelVertex(x1, y0);
    PixelVertex(x1, y1);
    PixelVertex(x0, y1);
    EndPrimitive();
}

void CDrawDevice::DrawLabel(Vec3f p, const std::string& text) {
    if (m_picking)
        return;
    const Vec3f pixel = ToPixel(p);
    // Converting a float outside the range of int is undefined, so such points are turned away
    // before the casts below.
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y) || std::fabs(pixel.x) > 1e6f ||
        std::fabs(pixel.y) > 1e6f) {
        return;  // far off the screen
    }
    DrawStrokeText(static_cast<int>(std::floor(pixel.x + 0.5f)),
                   static_cast<int>(std::floor(pixel.y + 0.5f)), text);
}

void CDrawDevice::DrawStrokeText(int x, int y, const std::string& text) {
    int penX = x;
    for (char c : text) {
        const StrokeGlyph* glyph = FindStrokeGlyph(c);
        if (glyph == nullptr)
            continue;
        for (int k = 0; k < glyph->pathCount; ++k) {
            const StrokePath& path = glyph->paths[k];
            BeginPrimitive(path.closed ? kClosedPolyline : kPolyline);
            for (int i = 0; i < path.count; ++i) {
                PixelVertex(static_cast<float>(penX + path.points[i][0]),
                            static_cast<float>(y + path.points[i][1]));
            }
            EndPrimitive();
        }
        penX += glyph->advance;
    }
}

int& CDrawDevice::PickAperture() {
    static int aperture = 2;
    return aperture;
}

void CDrawDevice::PickAroundPoint(int x, int y) {
    // An aperture of 2 gives a square of 5 x 5 pixels; the value is static, so all devices share
    // it.
    const int a = PickAperture();
    PickInRectangle(x - a, y - a, x + a, y + a);
}

void CDrawDevice::PickInRectangle(int x0, int y0, int x1, int y1) {
    // Corners may come in either order. A rectangle wholly outside the clip ends with x0 > x1 or
    // y0 > y1, which BeginPick recognises by a width or height of zero or less.
    m_pickRegion.x0 = std::max(std::min(x0, x1), m_clip.x0);
    m_pickRegion.x1 = std::min(std::max(x0, x1), m_clip.x1);
    m_pickRegion.y0 = std::max(std::min(y0, y1), m_clip.y0);
    m_pickRegion.y1 = std::min(std::max(y0, y1), m_clip.y1);
}

void CDrawDevice::BeginPick(PickName* buffer, int capacity) {
    // Picks do not nest: a second BeginPick would save the pick projection as if it were the real
    // one.
    ORVANE_INVARIANT(!m_picking);
    m_picking = true;
    m_hitBuffer = buffer;
    m_hitRoom = buffer != nullptr ? std::max(capacity, 0) : 0;
    m_hitCount = 0;
    m_names.assign(1, 0);
    m_hitRecorded = false;
    m_savedProjection = m_projection;
    // The region's pixels, each as a unit cell around its centre, map onto -1 .. 1.
    const ClipRect& r = m_pickRegion;
    const float w = static_cast<float>(r.x1 - r.x0 + 1);
    const float h = static_cast<float>(r.y1 - r.y0 + 1);
    Matrix4f toSquare;
    if (w > 0.0f && h > 0.0f) {
        toSquare(0, 0) = 2.0f / w;
        toSquare(1, 1) = 2.0f / h;
        // Half a pixel before x0 lands on -1. For x0 = 10 and x1 = 14 the scale is 0.4 and the
        // shift -9.5 * 0.4 - 1 = -4.8, so 9.5 maps to -1 and 14.5 to 1.
        toSquare(3, 0) = -(static_cast<float>(r.x0) - 0.5f) * 2.0f / w - 1.0f;
        toSquare(3, 1) = -(static_cast<float>(r.y0) - 0.5f) * 2.0f / h - 1.0f;
    } else {
        // An empty region (outside the clip rectangle) can hold nothing.
        toSquare(3, 0) = 1e6f;
    }
    m_pickMap = toSquare;
    SetProjection(Multiply(m_savedProjection, toSquare));
}

int CDrawDevice::EndPick() {
    if (!m_picking)
        return 0;
    m_picking = false;
    SetProjection(m_savedProjection);
    m_hitBuffer = nullptr;
    m_hitRoom = 0;
    return m_hitCount;
}

void CDrawDevice::SetName(PickName value) {
    m_names.back() = value;
    // Lets the new name record a hit. PushName and PopName leave the flag alone, so a name must be
    // set after them to get its own record.
    m_hitRecorded = false;
}

void CDrawDevice::PushName() {
    m_names.push_back(m_names.back());
}

void CDrawDevice::PopName() {
    if (m_names.size() > 1)
        m_names.pop_back();
}

void CDrawDevice::PickVertex(Vec3f p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        m_previousValid = false;
        return;
    }
    bool hit = false;
    if (m_kind == kPoints || m_vertexCount == 0 || !m_previousValid) {
        // Without a previous point there is no segment yet, so the point itself is tested; a line
        // that starts inside hits at once.
        hit = InsideUnitSquare(p.x, p.y);
        if (m_vertexCount == 0)
            m_first = p;
    } else {
        hit = SegmentTouchesUnitSquare(m_previous, p);
    }
    m_previous = p;
    m_previousValid = true;
    if (hit)
        RecordHit();
}

void CDrawDevice::RecordHit() {
    if (m_hitRecorded)
        return;
    // Set before the room check, so a record that does not fit is not tried again until the next
    // SetName. Two names take 3 slots: the count 2, the top name, then the one below it.
    m_hitRecorded = true;
    const int size = 1 + static_cast<int>(m_names.size());
    if (size > m_hitRoom)
        return;
    PickName* out = m_hitBuffer;
    *out++ = static_cast<PickName>(m_names.size());
    for (auto it = m_names.rbegin(); it != m_names.rend(); ++it)
        *out++ = *it;
    m_hitBuffer = out;
    m_hitRoom -= size;
    ++m_hitCount;
}

}  // namespace orvane
