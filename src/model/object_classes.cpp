// Deep copies of the curve, surface, mesh, block, jewel and T-line classes.
#include "model/block.h"
#include "model/curve.h"
#include "model/jewel.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"

namespace orvane {
namespace {

// The Clone of a class whose static type is known, as that type.
template <typename T>
std::unique_ptr<T> CloneAs(const T& source) {
    return std::unique_ptr<T>(static_cast<T*>(source.Clone().release()));
}

}  // namespace

std::unique_ptr<CModelObject> CCurve::Clone() const {
    auto copy = std::make_unique<CCurve>();
    copy->CopyPointSetFrom(*this);
    copy->m_startFree = m_startFree;
    copy->m_endFree = m_endFree;
    copy->m_closed = m_closed;
    copy->m_steps = m_steps;
    return copy;
}

std::unique_ptr<CModelObject> CSurface::Clone() const {
    auto copy = std::make_unique<CSurface>();
    copy->CopyPointSetFrom(*this);
    copy->m_uCount = m_uCount;
    copy->m_vCount = m_vCount;
    copy->m_uStartFree = m_uStartFree;
    copy->m_vStartFree = m_vStartFree;
    copy->m_uEndFree = m_uEndFree;
    copy->m_vEndFree = m_vEndFree;
    copy->m_uClosed = m_uClosed;
    copy->m_vClosed = m_vClosed;
    copy->m_uSteps = m_uSteps;
    copy->m_vSteps = m_vSteps;
    copy->m_secondUSteps = m_secondUSteps;
    copy->m_secondVSteps = m_secondVSteps;
    copy->m_orientation = m_orientation;
    copy->m_knotNormals = m_knotNormals;
    copy->m_otherFlagBits = m_otherFlagBits;
    copy->m_trimLoops = m_trimLoops;
    return copy;
}

std::unique_ptr<CModelObject> CPolyMesh::Clone() const {
    auto copy = std::make_unique<CPolyMesh>();
    copy->CopyPointSetFrom(*this);
    copy->m_faceSizes = m_faceSizes;
    copy->m_faceIndices = m_faceIndices;
    return copy;
}

std::unique_ptr<CModelObject> CBlock::Clone() const {
    auto copy = std::make_unique<CBlock>();
    copy->CopyPlacedFrom(*this);
    copy->m_generatedCurves.reserve(m_generatedCurves.size());
    for (const auto& curve : m_generatedCurves)
        copy->m_generatedCurves.push_back(CloneAs(*curve));
    copy->m_generatedSurfaces.reserve(m_generatedSurfaces.size());
    for (const auto& surface : m_generatedSurfaces)
        copy->m_generatedSurfaces.push_back(CloneAs(*surface));
    copy->m_outlinePoints = m_outlinePoints;
    copy->m_outlineSizes = m_outlineSizes;
    copy->m_outlineSteps = m_outlineSteps;
    copy->m_planeAxis1 = m_planeAxis1;
    copy->m_planeAxis2 = m_planeAxis2;
    copy->m_extrusionAxis = m_extrusionAxis;
    copy->m_frontEnd = m_frontEnd;
    copy->m_rearEnd = m_rearEnd;
    copy->m_extendLength = m_extendLength;
    copy->m_radius = m_radius;
    return copy;
}

std::unique_ptr<CModelObject> CJewel::Clone() const {
    auto copy = std::make_unique<CJewel>();
    copy->CopyPlacedFrom(*this);
    copy->m_gemIndex = m_gemIndex;
    return copy;
}

std::unique_ptr<CModelObject> CTLine::Clone() const {
    auto copy = std::make_unique<CTLine>();
    copy->CopyHeaderFrom(*this);
    copy->m_axis = m_axis;
    return copy;
}

}  // namespace orvane
