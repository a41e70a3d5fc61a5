// CSharedMeshes: the finished meshes of one pass's polygon sources, shared by the threads that
// scan its bands, so each source is tessellated once a pass however many bands cross it. A
// mesh is freed once every band over its object's lines has been scanned, so memory still
// follows the lines being drawn.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "solids/polygon_mesh.h"

namespace orvane {

// One source's mesh: built by the first thread that needs it while the others wait for it.
class CMeshSlot {
public:
    // The mesh, made by build when there is none yet (on the calling thread). A build that
    // throws leaves the slot empty for the next caller.
    std::shared_ptr<const PolygonMesh> Get(
        const std::function<std::shared_ptr<const PolygonMesh>()>& build);
    void Drop();
    // Builds made so far.
    int Builds() const;

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const PolygonMesh> m_mesh;
    int m_builds = 0;
};

// The slots of one top-level object, one for each source its node makes, in the order they
// are made (the same in every thread, since the build is the same), and the bands still to
// visit its lines.
class CObjectMeshes {
public:
    // The slot of the index-th source made for the object.
    CMeshSlot& Slot(std::size_t index);
    // Sets the bands over the object's lines (the first call counts; every thread finds the
    // same ones).
    void SetVisits(int bands);
    // A band over the object's lines is done; the last one frees the meshes.
    void EndVisit();
    // Builds made so far over every slot.
    int Builds() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<CMeshSlot>> m_slots;  // a slot stays where it is as they grow
    std::once_flag m_visitsSet;
    std::atomic<int> m_visitsLeft{0};
};

// The sources of one object as one thread builds its node: each takes the next slot.
class CMeshSlotCursor {
public:
    explicit CMeshSlotCursor(CObjectMeshes& object) : m_object(object) {}
    CMeshSlot& Next() { return m_object.Slot(m_next++); }

private:
    CObjectMeshes& m_object;
    std::size_t m_next = 0;
};

class CSharedMeshes {
public:
    // objects top-level objects; the pass's lines start at firstLine in bands of bandLines.
    CSharedMeshes(std::size_t objects, int firstLine, int bandLines);

    // The index-th object of the chain; nullptr past the objects counted.
    CObjectMeshes* Object(std::size_t index);
    // The band line y lies in.
    int BandOf(int y) const { return (y - m_firstLine) / m_bandLines; }
    // Builds made so far over every object.
    int Builds() const;

private:
    std::vector<std::unique_ptr<CObjectMeshes>> m_objects;
    int m_firstLine;
    int m_bandLines;
};

}  // namespace orvane
