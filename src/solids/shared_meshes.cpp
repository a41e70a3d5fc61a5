// Meshes built once a pass and shared by its threads.
#include "solids/shared_meshes.h"

#include <algorithm>

namespace orvane {

// Keeps at most one mesh per slot and hands it out by shared pointer, so a holder can go on using
// it after the slot has dropped its own reference. Slots appear on demand, and a band count
// empties them all when it runs out; SetVisits must therefore come before an object's first
// EndVisit. A Get after a drop builds the mesh again and counts as another build.
std::shared_ptr<const PolygonMesh> CMeshSlot::Get(
    const std::function<std::shared_ptr<const PolygonMesh>()>& build) {
    const std::lock_guard lock(m_mutex);
    if (!m_mesh) {
        m_mesh = build();
        ++m_builds;
    }
    return m_mesh;
}

void CMeshSlot::Drop() {
    const std::lock_guard lock(m_mutex);
    m_mesh.reset();
}

int CMeshSlot::Builds() const {
    const std::lock_guard lock(m_mutex);
    return m_builds;
}

CMeshSlot& CObjectMeshes::Slot(std::size_t index) {
    const std::lock_guard lock(m_mutex);
    while (m_slots.size() <= index)
        m_slots.push_back(std::make_unique<CMeshSlot>());
    return *m_slots[index];
}

void CObjectMeshes::SetVisits(int bands) {
    std::call_once(m_visitsSet, [&] { m_visitsLeft.store(bands); });
}

void CObjectMeshes::EndVisit() {
    // fetch_sub returns the count before the subtraction: with three bands the calls see 3, 2 and
    // 1, and the one that sees 1 drops the meshes.
    if (m_visitsLeft.fetch_sub(1) != 1)
        return;
    const std::lock_guard lock(m_mutex);
    for (const auto& slot : m_slots)
        slot->Drop();
}

int CObjectMeshes::Builds() const {
    const std::lock_guard lock(m_mutex);
    int builds = 0;
    for (const auto& slot : m_slots)
        builds += slot->Builds();
    return builds;
}

CSharedMeshes::CSharedMeshes(std::size_t objects, int firstLine, int bandLines)
    : m_firstLine(firstLine), m_bandLines(std::max(bandLines, 1)) {
    m_objects.reserve(objects);
    for (std::size_t k = 0; k < objects; ++k)
        m_objects.push_back(std::make_unique<CObjectMeshes>());
}

CObjectMeshes* CSharedMeshes::Object(std::size_t index) {
    return index < m_objects.size() ? m_objects[index].get() : nullptr;
}

int CSharedMeshes::Builds() const {
    int builds = 0;
    for (const auto& object : m_objects)
        builds += object->Builds();
    return builds;
}

}  // namespace orvane
