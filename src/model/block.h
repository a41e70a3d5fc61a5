// CBlock: an extruded body built from outline curves; its curves and surfaces are generated.
#pragma once

#include <memory>
#include <vector>

#include "model/curve.h"
#include "model/owned_objects.h"
#include "model/placed_object.h"
#include "model/surface.h"

namespace orvane {

enum BlockEndKind : std::int32_t { kEndSharp = 0, kEndFillet = 1, kEndChamfer = 2 };

class CBlock : public CPlacedObject {
public:
    CBlock() = default;
    static constexpr ObjectType kType = kTypeBlock;
    ObjectType TypeTag() const override { return kType; }
    void DrawWireframe(CDrawDevice& device, int mode) override;
    std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix,
                                                  const ScanBuild& build) const override;
    std::unique_ptr<CModelObject> Clone() const override;
    bool ReadBody(CByteReader& reader) override;
    void WriteBody(CByteWriter& writer) const override;

    int OutlineCount() const { return static_cast<int>(m_outlineSizes.size()); }

    // Rebuilds both generated lists from the outline fields (the old lists go). Outlines whose
    // point count runs past the stored points, or that have fewer than three, add nothing.
    void Generate();

    COwnedObjects<CCurve> m_generatedCurves;      // rebuilt, never stored
    COwnedObjects<CSurface> m_generatedSurfaces;  // rebuilt, never stored
    std::vector<Vec3f> m_outlinePoints;           // all outlines, outline after outline
    std::vector<std::int32_t> m_outlineSizes;     // point count of each outline
    std::vector<std::int32_t> m_outlineSteps;     // steps per span of each outline
    std::int32_t m_planeAxis1 = 0;
    std::int32_t m_planeAxis2 = 1;
    std::int32_t m_extrusionAxis = 2;
    std::int32_t m_frontEnd = kEndSharp;
    std::int32_t m_rearEnd = kEndSharp;
    float m_extendLength = 0.0f;
    float m_radius = 0.0f;

protected:
    // Every field as declared; only Clone copies (see CModelObject).
    CBlock(const CBlock& source) = default;
};

}  // namespace orvane
