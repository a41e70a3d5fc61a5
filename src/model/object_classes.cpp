// Deep copies of the curve, surface, mesh, block, jewel and T-line classes: each is its class's
// copy constructor, so a field added to a class is copied without a change here.
#include "model/block.h"
#include "model/curve.h"
#include "model/jewel.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"

namespace orvane {

std::unique_ptr<CModelObject> CCurve::Clone() const {
    return std::unique_ptr<CModelObject>(new CCurve(*this));
}

std::unique_ptr<CModelObject> CSurface::Clone() const {
    return std::unique_ptr<CModelObject>(new CSurface(*this));
}

std::unique_ptr<CModelObject> CPolyMesh::Clone() const {
    return std::unique_ptr<CModelObject>(new CPolyMesh(*this));
}

// The generated lists are COwnedObjects, whose copy clones them object by object.
std::unique_ptr<CModelObject> CBlock::Clone() const {
    return std::unique_ptr<CModelObject>(new CBlock(*this));
}

std::unique_ptr<CModelObject> CJewel::Clone() const {
    return std::unique_ptr<CModelObject>(new CJewel(*this));
}

std::unique_ptr<CModelObject> CTLine::Clone() const {
    return std::unique_ptr<CModelObject>(new CTLine(*this));
}

}  // namespace orvane
