// The design report: one estimate for the metal, one per solid, exact gem volumes per jewel.
#include "manufacturing/design_report.h"

#include <memory>

#include "manufacturing/mesh_volume.h"
#include "manufacturing/solid_extents.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/object_cast.h"
#include "model/poly_mesh.h"
#include "shell/progress.h"

namespace orvane {
namespace {

// Copies of some objects linked into a chain of their own, so that an estimate sees them alone.
class CCopiedChain {
public:
    // Links the new copy behind the last one, so the chain keeps the order of the Add calls. The
    // links join the heap objects, which stay in place when the vector grows.
    void Add(const CModelObject& object) {
        std::unique_ptr<CModelObject> copy = object.Clone();
        if (!m_copies.empty()) {
            m_copies.back()->m_next = copy.get();
            copy->m_prev = m_copies.back().get();
        }
        m_copies.push_back(std::move(copy));
    }
    const CModelObject* First() const { return m_copies.empty() ? nullptr : m_copies[0].get(); }

private:
    // Owns the copies, so a pointer from First() is good only while this chain lives.
    std::vector<std::unique_ptr<CModelObject>> m_copies;
};

// A polygon-mesh gem is measured exactly under the jewel's current placement, and r plays no part;
// for another kind of gem the jewel is estimated at r. A missing gem leaves volume at 0, but the
// size is already filled in from the jewel's box.
JewelReport MeasureJewel(const CJewel& jewel, const CGemLibrary& gems, int index, float r,
                         CProgress& progress) {
    JewelReport report;
    report.index = index;
    report.gemIndex = jewel.m_gemIndex;
    report.material = jewel.m_materialName;
    const SolidBox box = ObjectBox(jewel);
    if (box.Valid())
        report.size = {box.max.x - box.min.x, box.max.y - box.min.y, box.max.z - box.min.z};
    const CModelObject* gem = gems.Gem(jewel.m_gemIndex);
    if (gem == nullptr)
        return report;
    report.gemFound = true;
    if (gem->TypeTag() == kTypePolyMesh) {
        report.volume = ClosedMeshVolume(ObjectAs<CPolyMesh>(*gem), jewel.m_placement.current);
        return report;
    }
    // The jewel itself may have neighbours linked after it, which the estimate must not count.
    CCopiedChain alone;
    alone.Add(jewel);
    report.volume = EstimateVolume(alone.First(), gems, r, progress).volume;
    return report;
}

}  // namespace

DesignReport BuildDesignReport(const CModelObject* first, const CGemLibrary& gems, float r,
                               CProgress& progress) {
    DesignReport report;
    CCopiedChain metal;
    int index = 0;
    for (const CModelObject* object = first; object != nullptr; object = object->m_next) {
        // Counted before the filter, so skipped objects take a number too: a ring after one curve
        // gets index 2.
        ++index;
        if (!IsSolidCandidate(*object))
            continue;
        if (object->TypeTag() == kTypeJewel) {
            report.jewels.push_back(
                MeasureJewel(ObjectAs<CJewel>(*object), gems, index, r, progress));
            // Leaving here keeps the jewels out of the metal chain.
            continue;
        }
        metal.Add(*object);
        CCopiedChain alone;
        alone.Add(*object);
        SolidReport solid;
        solid.index = index;
        solid.type = object->TypeTag();
        solid.material = object->m_materialName;
        solid.estimate = EstimateVolume(alone.First(), gems, r, progress);
        report.cancelled = report.cancelled || solid.estimate.status == VolumeStatus::Cancelled;
        // Stored before the cancel test, so a cut-off estimate stays as the last entry while metal
        // keeps its defaults.
        report.solids.push_back(std::move(solid));
        if (report.cancelled)
            return report;
    }
    // Estimated together, not summed from the solids: two of 100 that overlap by 10 make 190, not
    // 200.
    report.metal = EstimateVolume(metal.First(), gems, r, progress);
    report.cancelled = report.metal.status == VolumeStatus::Cancelled;
    return report;
}

}  // namespace orvane
