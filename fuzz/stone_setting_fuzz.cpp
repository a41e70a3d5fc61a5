// Fuzz target: typed values and a line of sight from the first bytes, a design from the rest,
// then Place stone at the line's hit and a pavé along the design's first curve. Nothing may
// crash or hang whatever the values and the geometry; refusals are fine.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "model/boolean_body.h"
#include "model/byte_stream.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "modelling/stone_setting.h"

namespace {

// The values a user would type, as the input's first bytes hold them.
struct Typed {
    double size, depth, minSize, maxSize, gap, clearance, prongDiameter;
    std::int32_t count, prongs, seat;
    float origin[3], direction[3];
};

// Each search samples the whole surface and a pavé projects every point of its curve, so the
// geometry is held to sizes that keep one input quick; larger ones are hidden from the tools.
constexpr int kMaxNetSide = 12;
constexpr int kMaxCurvePoints = 16;

bool Small(const orvane::CModelObject& object) {
    if (const auto* s = dynamic_cast<const orvane::CSurface*>(&object))
        return s->m_uCount <= kMaxNetSide && s->m_vCount <= kMaxNetSide;
    if (const auto* c = dynamic_cast<const orvane::CCurve*>(&object))
        return c->PointCount() <= kMaxCurvePoints;
    return dynamic_cast<const orvane::CBoolean*>(&object) == nullptr;
}

// An octahedron one unit across, table up: the library's only gem.
std::unique_ptr<orvane::CPolyMesh> Octahedron() {
    auto gem = std::make_unique<orvane::CPolyMesh>();
    gem->SetPoints(
        {{0.5f, 0, 0}, {0, 0.5f, 0}, {-0.5f, 0, 0}, {0, -0.5f, 0}, {0, 0, 0.3f}, {0, 0, -0.4f}});
    for (int i = 0; i < 4; ++i) {
        gem->m_faceSizes.insert(gem->m_faceSizes.end(), {3, 3});
        gem->m_faceIndices.insert(gem->m_faceIndices.end(), {i, (i + 1) % 4, 4});
        gem->m_faceIndices.insert(gem->m_faceIndices.end(), {(i + 1) % 4, i, 5});
    }
    return gem;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Typed typed;
    if (size < sizeof typed)
        return 0;
    std::memcpy(&typed, data, sizeof typed);
    orvane::CObjectChain chain;
    orvane::CByteReader reader(
        std::span<const std::uint8_t>(data + sizeof typed, size - sizeof typed));
    orvane::ReadDesign(reader, chain);
    orvane::CObjectList list;
    list.AppendChain(chain.ReleaseChain());
    const orvane::CCurve* curve = nullptr;
    for (orvane::CModelObject* o = list.First(); o; o = o->m_next) {
        if (!Small(*o))
            o->m_state = orvane::kStateHidden;
        if (auto* c = dynamic_cast<orvane::CCurve*>(o); c && !curve && Small(*c))
            curve = c;
    }
    orvane::CGemLibrary gems;
    gems.Add(Octahedron());
    orvane::StoneSetting setting;
    setting.size = typed.size;
    setting.depth = typed.depth;
    setting.options = {typed.seat != 0, typed.clearance, typed.prongs, typed.prongDiameter,
                       (typed.seat & 2) != 0};
    const orvane::Vec3f origin{typed.origin[0], typed.origin[1], typed.origin[2]};
    const orvane::Vec3f direction{typed.direction[0], typed.direction[1], typed.direction[2]};
    if (const auto hit = orvane::NearestModelHit(list, origin, direction))
        orvane::SetStone(list, gems, setting, *hit, -direction);
    if (curve) {
        const orvane::PaveRequest pave{typed.count, typed.minSize, typed.maxSize,
                                       typed.gap,   typed.depth,   direction};
        orvane::SetPave(list, gems, setting, pave, *curve);
    }
    return 0;
}
