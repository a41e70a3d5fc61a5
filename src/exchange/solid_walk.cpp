#include "exchange/solid_walk.h"

#include "exchange/chain_progress.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/poly_mesh.h"
#include "model/surface.h"

namespace orvane {
namespace {

// Far deeper than any real body; only a damaged file nests Boolean bodies this far.
constexpr int kMaxDepth = 1000;
// A gem is a stone; a gem that places jewels of its own is already more than any library makes.
// A few levels bound a library whose gems place each other, which would otherwise multiply
// the walk by the jewels of each gem at every level.
constexpr int kMaxJewelNesting = 4;

}  // namespace

long NonFiniteFanTriangles(const CPolyMesh& m, std::span<const std::int32_t> face) {
    if (face.size() < 3 || m.FaceIsValid(face))
        return 0;
    for (const std::int32_t index : face) {
        if (index < 0 || index >= m.PointCount())
            return 0;  // a broken face, not a number
    }
    return static_cast<long>(face.size() - 2);
}

bool CSolidWalk::ExportChain(const CModelObject* first, CProgress& progress) {
    CChainProgress walk(first, progress);
    for (const CModelObject* o = first; o != nullptr; o = o->m_next) {
        if (!walk.Before(m_objectNumber))
            return false;
        ++m_objectNumber;
        BeginTopLevelObject();
        ExportObject(*o);
    }
    walk.Finish();
    return true;
}

void CSolidWalk::NoteLeftOutLoops(const std::vector<int>& loops) {
    for (const int loop : loops)
        m_leftOutLoops.push_back({m_objectNumber, loop + 1});
}

void CSolidWalk::NoteEmptySurface() {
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
            ExportSurface(static_cast<const CSurface&>(object));
            break;
        case kTypePolyMesh:
            ExportMesh(static_cast<const CPolyMesh&>(object));
            break;
        case kTypeBoolean:
            ++m_depth;
            for (const auto& operand : static_cast<const CBoolean&>(object).m_operands)
                ExportObject(*operand);
            --m_depth;
            break;
        case kTypeJewel: {
            const auto& j = static_cast<const CJewel&>(object);
            const CModelObject* gem = m_gems.Gem(j.m_gemIndex);
            if (gem == nullptr || m_jewelDepth >= kMaxJewelNesting)
                break;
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
