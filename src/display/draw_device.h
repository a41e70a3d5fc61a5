// CDrawDevice: the immediate-mode drawing layer (matrix stack, primitives with clipping,
// labels) and the pick machinery that records hits instead of drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/draw_colours.h"
#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"
#include "solids/clip_rect.h"

namespace orvane {

class CDepthBuffer;
class CViewport;

enum PrimitiveKind : int { kPoints = 0, kPolyline = 1, kClosedPolyline = 2 };

// Raster modes of SetRasterMode: copy, destination AND NOT pen, destination OR pen, invert.
enum RasterMode : int { kRasterCopy = 0, kRasterAndNot = 1, kRasterOr = 2, kRasterInvert = 3 };

// A pick name: an object (its address) or a control-point index. A hit record in the pick
// buffer is n followed by the n names from the top of the name stack down.
using PickName = std::intptr_t;

// The base device draws nothing; CScreenDevice draws into a pixel buffer. Coordinates of the
// virtual operations are float pixels rounded to the nearest pixel (add 0.5, truncate).
class CDrawDevice {
public:
    CDrawDevice();
    virtual ~CDrawDevice();
    CDrawDevice(const CDrawDevice&) = delete;
    CDrawDevice& operator=(const CDrawDevice&) = delete;

    // Virtual operations, in slot order.
    virtual void Clear() {}
    virtual void SetColor(Rgb /*colour*/) {}
    virtual void SetRasterMode(int /*mode*/) {}
    virtual void SetPixel(float /*x*/, float /*y*/, Rgb /*colour*/) {}
    virtual Rgb GetPixel(float /*x*/, float /*y*/) { return kBlack; }
    virtual void DrawMarker(float /*x*/, float /*y*/) {}
    virtual void MoveTo(float /*x*/, float /*y*/) {}
    virtual void LineTo(float /*x*/, float /*y*/) {}
    virtual void DrawText(float /*x*/, float /*y*/, const std::string& /*text*/) {}
    // Lines from the pen through count pixel points (x, y pairs), exactly as that many LineTo
    // calls; devices override it to keep the per-line work out of the loop.
    virtual void LineRun(const float* xy, int count);
    // Markers at count pixel points (x, y pairs), exactly as that many DrawMarker calls.
    virtual void DrawMarkerRun(const float* xy, int count);

    // Clip rectangle; ResetClipRect returns to -30000 .. 30000 on both axes.
    void SetClipRect(const ClipRect& clip);
    const ClipRect& Clip() const { return m_clip; }
    void ResetClipRect() { SetClipRect(ClipRect{}); }

    // The projection from view coordinates to pixels (set by the viewport).
    void SetProjection(const Matrix4f& projection);
    const Matrix4f& Projection() const { return m_projection; }

    // Matrix stack. MultMatrix(M): top := M x top, so M acts first. The bottom entry (identity)
    // is never popped.
    void PushMatrix();
    void MultMatrix(const Matrix4f& matrix);
    void LoadMatrix(const Matrix4f& matrix);
    void PopMatrix();
    const Matrix4f& TopMatrix() const { return m_stack.back(); }
    int StackDepth() const { return static_cast<int>(m_stack.size()); }
    // Top of the stack x projection, recomputed when the stack or projection changed.
    const Matrix4f& CombinedMatrix();

    // A model point to pixels (X, Y) and depth Z: (x, y, z, 1) x combined; X, Y and Z are
    // divided by W unless W is exactly 0 or 1.
    Vec3f ToPixel(Vec3f p);

    // Primitives: Vertex takes a model point, PixelVertex a point already in pixels.
    void BeginPrimitive(PrimitiveKind kind);
    void Vertex(Vec3f p);
    // The same as Vertex for each of the count points in turn, with the matrix taken once and
    // runs of segments wholly inside the clip rectangle drawn with one LineRun.
    void Vertices(const Vec3f* points, int count);
    void PixelVertex(float x, float y);
    void EndPrimitive();
    // A closed polyline through the pixel corners (x0, y0), (x1, y0), (x1, y1), (x0, y1).
    void DeviceRectangle(float x0, float y0, float x1, float y1);
    // The text in the stroke font at the rounded pixel of model point p; not drawn while picking.
    void DrawLabel(Vec3f p, const std::string& text);
    // The stroke-font text with its pen at pixel (x, y).
    void DrawStrokeText(int x, int y, const std::string& text);

    // The depth buffer, created on first use with the device's size (DepthBufferSize).
    CDepthBuffer& DepthBuffer();
    // Width and height a new depth buffer gets; the base device has no pixels (1 x 1).
    virtual void DepthBufferSize(int& width, int& height) const {
        width = 1;
        height = 1;
    }

    // The viewport the device was prepared for (nullptr when none).
    const CViewport* Viewport() const { return m_viewport; }
    void SetViewport(const CViewport* viewport) { m_viewport = viewport; }

    // Picking. The pick region is a pixel rectangle (inclusive) inside the clip rectangle.
    // While picking is on nothing is drawn: a primitive with a point or a segment in the region
    // writes one hit record per SetName. Records that do not fit are dropped and not counted.
    void PickAroundPoint(int x, int y);
    void PickInRectangle(int x0, int y0, int x1, int y1);
    void BeginPick(PickName* buffer, int capacity);
    int EndPick();  // the hit count
    void SetName(PickName value);
    void PushName();
    void PopName();
    bool Picking() const { return m_picking; }
    bool HitRecorded() const { return m_hitRecorded; }
    int HitCount() const { return m_hitCount; }
    const ClipRect& PickRegion() const { return m_pickRegion; }

    // Jewels being drawn inside each other's gems (see kMaxJewelNesting).
    int& JewelDepth() { return m_jewelDepth; }

    // Half the pick square's side in pixels (2 at start; 8 once curve drawing asks for it).
    static int& PickAperture();

private:
    void ClipAndDraw(Vec3f p);
    // Vertices after the transform: run holds count pixel points as x, y pairs.
    void MarkerRun(float* run, int count);  // moves the inside points to the front of run
    void PolylineRun(const float* run, int count);
    // The index of the first point from from on (or count) that lies outside the clip rectangle.
    int InsideRunEnd(const float* run, int from, int count) const;
    // False for points that are not numbers, like the outcode tests with isfinite.
    bool InsideClip(float x, float y) const {
        return x >= m_clipX0 && x <= m_clipX1 && y >= m_clipY0 && y <= m_clipY1;
    }
    void PickVertex(Vec3f p);
    void RecordHit();
    int OutcodeX(float x) const { return x < m_clipX0 ? -1 : x > m_clipX1 ? 1 : 0; }
    int OutcodeY(float y) const { return y < m_clipY0 ? -1 : y > m_clipY1 ? 1 : 0; }

    ClipRect m_clip;
    // The clip bounds as floats, for the per-vertex tests.
    float m_clipX0 = -30000.0f;
    float m_clipX1 = 30000.0f;
    float m_clipY0 = -30000.0f;
    float m_clipY1 = 30000.0f;
    Matrix4f m_projection;
    Matrix4f m_combined;
    bool m_combinedDirty = false;
    std::vector<Matrix4f> m_stack;
    const CViewport* m_viewport = nullptr;
    std::unique_ptr<CDepthBuffer> m_depthBuffer;

    // Graphics state of the primitive in progress.
    PrimitiveKind m_kind = kPolyline;
    int m_vertexCount = 0;
    Vec3f m_previous;              // pixels
    bool m_previousValid = false;  // false at the start and after a point that is not a number
    int m_prevCodeX = 0;
    int m_prevCodeY = 0;
    Vec3f m_first;                 // pixels, to close a ClosedPolyline
    std::vector<float> m_lineRun;  // the pixels of an inside run for LineRun, kept across frames

    // Pick state.
    bool m_picking = false;
    ClipRect m_pickRegion;
    Matrix4f m_savedProjection;
    Matrix4f m_pickMap;  // pixels to the pick square
    PickName* m_hitBuffer = nullptr;
    int m_hitRoom = 0;
    int m_hitCount = 0;
    std::vector<PickName> m_names{0};
    bool m_hitRecorded = false;
    int m_jewelDepth = 0;
};

}  // namespace orvane
