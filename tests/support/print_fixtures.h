// Solids for the print-ready export's tests: boxes as polygon meshes, round cylinders moved
// off the axis, and a torus ring with gem seats cut into its top.
#pragma once

#include <memory>
#include <vector>

#include "model/boolean_body.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "support/round_solids.h"

namespace orvane::testing {

// An axis-aligned box as six outward quads.
inline std::unique_ptr<CPolyMesh> Box(Vec3f low, Vec3f high) {
    auto m = std::make_unique<CPolyMesh>();
    for (int k = 0; k < 8; ++k)
        m->m_points.push_back(
            {k & 1 ? high.x : low.x, k & 2 ? high.y : low.y, k & 4 ? high.z : low.z});
    m->m_faceIndices = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};
    m->m_faceSizes = {4, 4, 4, 4, 4, 4};
    return m;
}

inline std::unique_ptr<CSurface> Moved(std::unique_ptr<CSurface> s, Vec3f by) {
    for (int u = 0; u < s->m_uCount; ++u)
        for (int v = 0; v < s->m_vCount; ++v)
            s->At(u, v) = s->At(u, v) + by;
    return s;
}

inline std::unique_ptr<CBoolean> Body(BooleanOperation op,
                                      std::vector<std::unique_ptr<CModelObject>> operands) {
    auto b = std::make_unique<CBoolean>();
    b->m_operation = op;
    b->m_operands = std::move(operands);
    b->LinkOperands();
    return b;
}

template <typename... T>
std::vector<std::unique_ptr<CModelObject>> Operands(std::unique_ptr<T>... o) {
    std::vector<std::unique_ptr<CModelObject>> out;
    (out.push_back(std::move(o)), ...);
    return out;
}

// A torus ring (major radius 9, tube 1.5) minus seats round cylinders of radius 0.5 sunk
// 0.6 into the top of its tube, evenly round it.
inline std::unique_ptr<CBoolean> RingWithSeats(int seats, int around = 48, int across = 24,
                                               int steps = 6) {
    std::vector<std::unique_ptr<CModelObject>> operands;
    operands.push_back(Torus(9.0, 1.5, around, across, steps));
    for (int k = 0; k < seats; ++k) {
        const double a = kTwoPi * (k + 0.5) / seats;
        operands.push_back(Moved(
            RoundCylinder(0.5, 0.9f, 2.5f, 16, 4),
            {static_cast<float>(9 * std::cos(a)), static_cast<float>(9 * std::sin(a)), 0.0f}));
    }
    return Body(kSubtraction, std::move(operands));
}

}  // namespace orvane::testing
