// Building the benchmark ring and the demo ring from plain control nets, a block and jewels.
#include "ring_model.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "model/block.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/object_list.h"
#include "model/poly_mesh.h"
#include "model/surface.h"

namespace orvane {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// The radius a closed uniform cubic B-spline of n control points on a circle of radius rho
// passes through at its knots is rho (4 + 2 cos(2 pi / n)) / 6; this inverts it.
double ControlRadius(double radius, int n) {
    return radius * 6.0 / (4.0 + 2.0 * std::cos(kTwoPi / n));
}

// A closed-closed surface: rows round an axis (nU of them), each row a closed profile of nV
// points given as (radius, 0, height) and turned round the Z axis, or round Y when aroundY.
std::unique_ptr<CSurface> Revolve(const std::vector<Vec3f>& profile, int nU, int steps,
                                  bool aroundY = false) {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = nU;
    s->m_vCount = static_cast<int>(profile.size());
    s->m_uClosed = 1;
    s->m_vClosed = 1;
    s->m_uSteps = steps;
    s->m_vSteps = steps;
    std::vector<Vec3f> net;
    for (int i = 0; i < nU; ++i) {
        const double a = kTwoPi * i / nU;
        const float c = static_cast<float>(std::cos(a));
        const float sn = static_cast<float>(std::sin(a));
        for (const Vec3f& p : profile)
            net.push_back(aroundY ? Vec3f{p.x * c, p.z, p.x * sn} : Vec3f{p.x * c, p.x * sn, p.z});
    }
    s->SetPoints(net);
    return s;
}

// The round cut of the gem library scaled to width across, table up (+Z), girdle at the origin.
Matrix4f GemScale(float width) {
    const CModelObject* gem = GemLibrary().Gem(0);
    const auto* mesh = dynamic_cast<const CPolyMesh*>(gem);
    float lo = 0.0f;
    float hi = 1.0f;
    if (mesh != nullptr && !mesh->m_points.empty()) {
        lo = hi = mesh->m_points.front().x;
        for (const Vec3f& p : mesh->m_points) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
    }
    Matrix4f m;
    const float s = width / std::max(hi - lo, 1e-6f);
    m(0, 0) = m(1, 1) = m(2, 2) = s;
    return m;
}

void AppendJewel(const Matrix4f& placement) {
    auto jewel = std::make_unique<CJewel>();
    jewel->m_placement.current = placement;
    jewel->m_placement.base = placement;
    CModelObject* added = AppendObject(std::move(jewel));
    added->m_materialName = "DIAMOND.MTL";
    added->m_state = kStateShown;
}

}  // namespace

void AppendBenchRing() {
    constexpr int kAround = 24;
    constexpr int kTube = 12;
    const double major = ControlRadius(9.0, kAround);
    const double tube = ControlRadius(1.0, kTube);
    std::vector<Vec3f> profile;
    for (int j = 0; j < kTube; ++j) {
        const double a = kTwoPi * j / kTube;
        profile.push_back({static_cast<float>(major + tube * std::cos(a)), 0.0f,
                           static_cast<float>(tube * std::sin(a))});
    }
    AppendObject(Revolve(profile, kAround, 13))->m_state = kStateShown;
    const Matrix4f scale = GemScale(1.5f);
    for (int k = 0; k < 20; ++k) {
        const double a = kTwoPi * k / 20;
        Matrix4f m = scale;
        m(3, 0) = static_cast<float>(9.0 * std::cos(a));
        m(3, 1) = static_cast<float>(9.0 * std::sin(a));
        m(3, 2) = 1.1f;
        AppendJewel(m);
    }
}

void AppendDemoRing() {
    // The band: a rounded rectangle 1.6 wide and 2.4 high round radius 9.
    std::vector<Vec3f> profile;
    const float r0 = 8.2f;
    const float r1 = 9.8f;
    const float h = 1.2f;
    for (const auto& [x, z] : std::vector<std::pair<float, float>>{{r0, -h},
                                                                   {(r0 + r1) / 2, -h - 0.1f},
                                                                   {r1, -h},
                                                                   {r1 + 0.1f, 0},
                                                                   {r1, h},
                                                                   {(r0 + r1) / 2, h + 0.1f},
                                                                   {r0, h},
                                                                   {r0 - 0.1f, 0}})
        profile.push_back({x, 0, z});
    // The ring stands in the front view's plane: its finger axis is Y, its head at the top.
    auto band = Revolve(profile, 24, 8, true);
    // A cylinder across the band at the side: its hole shows the cylinder's own material.
    auto cylinder = std::make_unique<CSurface>();
    cylinder->m_uCount = 2;
    cylinder->m_vCount = 8;
    cylinder->m_vClosed = 1;
    std::vector<Vec3f> net;
    for (float x : {7.0f, 11.0f}) {
        for (int k = 0; k < 8; ++k) {
            const double a = kTwoPi * k / 8;
            net.push_back(
                {x, static_cast<float>(0.6 * std::cos(a)), static_cast<float>(0.6 * std::sin(a))});
        }
    }
    cylinder->SetPoints(net);
    cylinder->m_materialName = "WHTGOLD.MTL";
    band->m_materialName = "GOLD.MTL";
    auto body = std::make_unique<CBoolean>();
    body->m_operation = kSubtraction;
    body->m_operands.push_back(std::move(band));
    body->m_operands.push_back(std::move(cylinder));
    body->LinkOperands();
    CModelObject* added = AppendObject(std::move(body));
    added->m_materialName.clear();
    added->m_state = kStateShown;

    // The plate of the setting: a square in X/Y pushed up along Z, chamfered at both ends.
    auto block = std::make_unique<CBlock>();
    block->m_outlinePoints = {
        {-1.6f, -1.6f, 0}, {1.6f, -1.6f, 0}, {1.6f, 1.6f, 0}, {-1.6f, 1.6f, 0}};
    block->m_outlineSizes = {4};
    block->m_outlineSteps = {8};
    block->m_planeAxis1 = 0;
    block->m_planeAxis2 = 1;
    block->m_extrusionAxis = 2;
    block->m_frontEnd = kEndChamfer;
    block->m_rearEnd = kEndChamfer;
    block->m_extendLength = 0.8f;
    block->m_radius = 0.2f;
    block->Generate();
    block->m_placement.current(3, 2) = 9.5f;
    block->m_placement.base = block->m_placement.current;
    AppendObject(std::move(block))->m_state = kStateShown;

    // A round diamond 2.4 across on the plate, its table up.
    Matrix4f placement = GemScale(2.4f);
    placement(3, 2) = 11.0f;
    AppendJewel(placement);
}

}  // namespace orvane
