// CSurface: a bicubic B-spline net of U rows of V points, with optional trim loops.
#pragma once

#include <vector>

#include "geometry/bspline_surface.h"
#include "model/point_set_object.h"

namespace orvane {

// A closed or open loop of (u, v) parameter points in cells of the evaluated grid.
struct TrimLoop {
    std::int32_t closed = 0;
    std::vector<float> uv;  // u0, v0, u1, v1, ...
    int PointCount() const { return static_cast<int>(uv.size() / 2); }
};

class CSurface : public CPointSetObject {
public:
    CSurface() = default;
    static constexpr ObjectType kType = kTypeSurface;
    ObjectType TypeTag() const override { return kType; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix,
                                                  const ScanBuild& build) const override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    // Point (row u, column v); rows are V-curves.
    Vec3f& At(int u, int v) { return m_points[static_cast<size_t>(u) * m_vCount + v]; }
    Vec3f At(int u, int v) const { return m_points[static_cast<size_t>(u) * m_vCount + v]; }

    // How the U direction (across the rows) and the V direction (along a row) end.
    SplineEnds UEnds() const { return {m_uStartFree, m_uEndFree, m_uClosed}; }
    SplineEnds VEnds() const { return {m_vStartFree, m_vEndFree, m_vClosed}; }
    // True when both counts are positive and the points are exactly m_uCount rows of m_vCount
    // (a net read from a file may not be): only then may At() and the evaluation net address it.
    bool NetMatchesCounts() const;
    // The net extended with the surface's ends (BuildSurfaceEvalNet); empty when the net does
    // not match its counts or has fewer than two points either way.
    PointGrid EvalNet() const;

    std::int32_t m_uCount = 0;
    std::int32_t m_vCount = 0;
    std::int32_t m_uStartFree = 0;
    std::int32_t m_vStartFree = 0;
    std::int32_t m_uEndFree = 0;
    std::int32_t m_vEndFree = 0;
    std::int32_t m_uClosed = 0;
    std::int32_t m_vClosed = 0;
    std::int32_t m_uSteps = 8;
    std::int32_t m_vSteps = 8;
    std::int32_t m_secondUSteps = 8;
    std::int32_t m_secondVSteps = 8;
    std::int32_t m_orientation = 1;
    std::int32_t m_knotNormals = 0;
    // Bits of the stored flags word that no operation uses, kept so a save gives them back.
    std::int16_t m_otherFlagBits = 0;
    std::vector<TrimLoop> m_trimLoops;

protected:
    // Every field as declared; only Clone copies (see CModelObject).
    CSurface(const CSurface& source) = default;
};

}  // namespace orvane
