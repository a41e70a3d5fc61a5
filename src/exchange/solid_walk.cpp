/*
 * Walks a chain of objects and passes surfaces and polygon meshes to ExportSurface and ExportMesh,
 * descending through Boolean operands and the gems nested in jewels. ExportChain numbers the
 * top-level objects, and what is noted as left out further down carries that number. LeftOutLine
 * joins the notes into one text, so it belongs after the walk. The matrix stack must hold an entry
 * before a jewel is reached.
 */
#include "exchange/solid_walk.h"

#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/jewel_nesting.h"
#include "model/object_cast.h"
#include "model/poly_mesh.h"
#include "model/surface.h"

namespace orvane {
namespace {

// Far deeper than any real body; only a damaged file nests Boolean bodies this far.
constexpr int kMaxDepth = 1000;

}  // namespace

// Counts the triangles a fan of the face would have, 3 for 5 corners, when the face is invalid
// although its indices are all in range.
long NonFiniteFanTriangles(const CPolyMesh& m, std::span<const std::int32_t> face) {
    if (face.size() < 3 || m.FaceIsValid(face))
        return 0;
    for (const std::int32_t index : face) {
        if (index < 0 || index >= m.PointCount())
            return 0;  // a broken face, not a number
    }
    return static_cast<long>(face.size() - 2);
}

void CSolidWalk::ExportChain(const CModelObject* first) {
    for (const CModelObject* o = first; o != nullptr; o = o->m_next) {
        ++m_objectNumber;
        BeginTopLevelObject();
        ExportObject(*o);
    }
}

void CSolidWalk::NoteLeftOutLoops(const std::vector<int>& loops) {
    for (const int loop : loops)
        m_leftOutLoops.push_back({m_objectNumber, loop + 1});
}

void CSolidWalk::NoteEmptySurface() {
    // Object numbers only rise during a walk, so comparing with the last entry is enough to list
    // each object once.
    if (m_emptySurfaceObjects.empty() || m_emptySurfaceObjects.back() != m_objectNumber)
        m_emptySurfaceObjects.push_back(m_objectNumber);
}

std::string CSolidWalk::LeftOutLine(const CModelObject* first, const ExportForms& forms) const {
    return JoinLeftOut(
        JoinLeftOut(LeftOutObjectsLine(first, forms), LeftOutSurfacesLine(m_emptySurfaceObjects)),
        LeftOutLoopsLine(m_leftOutLoops));
}

void CSolidWalk::ExportObject(const CModelObject& object) {
    if (m_depth > kMaxDepth)
        return;
    switch (object.TypeTag()) {
        case kTypeSurface:
            ExportSurface(ObjectAs<CSurface>(object));
            break;
        case kTypePolyMesh:
            ExportMesh(ObjectAs<CPolyMesh>(object));
            break;
        case kTypeBoolean:
            ++m_depth;
            for (const auto& operand : ObjectAs<CBoolean>(object).m_operands)
                ExportObject(*operand);
            --m_depth;
            break;
        case kTypeJewel: {
            const auto& j = ObjectAs<CJewel>(object);
            const CModelObject* gem = NestedGem(j, &m_gems, m_jewelDepth);
            if (gem == nullptr)
                break;
            // The gem's matrix builds on the enclosing one, and the pop restores that for the
            // objects that follow.
            m_stack.push_back(Multiply(j.m_placement.current, m_stack.back()));
            ++m_depth;
            ++m_jewelDepth;
            ExportObject(*gem);
            --m_jewelDepth;
            --m_depth;
            m_stack.pop_back();
            break;
        }
        default:
            break;
    }
}

}  // namespace orvane
