// Seat cutters and prongs as closed meshes in a stone's frame, and the bodies that join them
// with the metal.
#include "modelling/stone_seats.h"

#include <cmath>

#include "model/boolean_body.h"
#include "model/object_list.h"
#include "modelling/boolean_forming.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kProngSides = 12;

// Rings of points in the stone's local frame (x across, y, z along the normal), each ring
// counter-clockwise seen from above, closed by a cap on the first ring and by the apex or, when
// there is none, a cap on the last ring. Faces run counter-clockwise seen from outside.
struct LocalSolid {
    std::vector<std::vector<Vec3f>> rings;
    bool apex = false;
    Vec3f apexPoint;
};

std::unique_ptr<CPolyMesh> ToMesh(const LocalSolid& solid, const StoneFrame& frame) {
    const Vec3f x = frame.across, z = frame.normal, y = Cross(z, x);
    auto place = [&](Vec3f p) { return frame.girdleCentre + x * p.x + y * p.y + z * p.z; };
    auto mesh = std::make_unique<CPolyMesh>();
    std::vector<Vec3f> points;
    auto face = [&](std::initializer_list<int> indices) {
        mesh->m_faceSizes.push_back(static_cast<std::int32_t>(indices.size()));
        mesh->m_faceIndices.insert(mesh->m_faceIndices.end(), indices.begin(), indices.end());
    };
    const int n = static_cast<int>(solid.rings[0].size());
    for (const auto& ring : solid.rings)
        for (const Vec3f& p : ring)
            points.push_back(place(p));
    mesh->m_faceSizes.push_back(n);
    for (int i = 0; i < n; ++i)
        mesh->m_faceIndices.push_back(i);
    const int last = static_cast<int>(solid.rings.size()) - 1;
    for (int r = 0; r < last; ++r) {
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n, up = r * n, down = (r + 1) * n;
            face({up + i, down + i, down + j, up + j});
        }
    }
    if (solid.apex) {
        const int apex = static_cast<int>(points.size());
        points.push_back(place(solid.apexPoint));
        for (int i = 0; i < n; ++i)
            face({last * n + i, apex, last * n + (i + 1) % n});
    } else {
        mesh->m_faceSizes.push_back(n);
        for (int i = n - 1; i >= 0; --i)
            mesh->m_faceIndices.push_back(last * n + i);
    }
    mesh->SetPoints(std::move(points));
    return mesh;
}

// The outline at scale, each point pushed out by widen from the centre, at height z.
std::vector<Vec3f> OutlineRing(const GemShape& shape, double scale, double widen, double z) {
    std::vector<Vec3f> ring;
    for (const Vec3f& p : shape.outline) {
        const double r = std::hypot(p.x, p.y);
        const double grow = r > 1e-9 ? scale + widen / r : scale;
        ring.push_back({static_cast<float>(p.x * grow), static_cast<float>(p.y * grow),
                        static_cast<float>(z)});
    }
    return ring;
}

std::vector<Vec3f> Circle(double cx, double cy, double radius, double z) {
    std::vector<Vec3f> ring;
    for (int i = 0; i < kProngSides; ++i) {
        const double a = kTwoPi * i / kProngSides;
        ring.push_back({static_cast<float>(cx + radius * std::cos(a)),
                        static_cast<float>(cy + radius * std::sin(a)), static_cast<float>(z)});
    }
    return ring;
}

}  // namespace

int CheckSettingOptions(const SettingOptions& options, double size) {
    if (!(options.clearance >= 0.0 && options.clearance <= kMaxClearance))
        return kStrStoneBadClearance;
    const int n = options.prongs;
    if (n != 0 && n != 2 && n != 3 && n != 4 && n != 6)
        return kStrStoneBadProngs;
    if (n != 0 && !(options.prongDiameter >= kMinProngDiameter && options.prongDiameter <= size))
        return kStrStoneBadProngs;
    return 0;
}

std::unique_ptr<CPolyMesh> SeatCutter(const GemShape& shape, const StoneFrame& frame, double depth,
                                      double clearance) {
    const double k = frame.size / shape.across;
    LocalSolid solid;
    // The top clears the surface by a quarter of the stone so the crown stands free of metal.
    const double top = std::max(depth, 0.0) + shape.crownHeight * k + 0.25 * frame.size;
    solid.rings.push_back(OutlineRing(shape, k, clearance, top));
    solid.rings.push_back(OutlineRing(shape, k, clearance, -shape.girdleHalf * k - clearance));
    solid.apex = true;
    solid.apexPoint = {0, 0, static_cast<float>(-shape.pavilionDepth * k - clearance)};
    return ToMesh(solid, frame);
}

std::vector<std::unique_ptr<CPolyMesh>> Prongs(const GemShape& shape, const StoneFrame& frame,
                                               const SettingOptions& options) {
    std::vector<std::unique_ptr<CPolyMesh>> prongs;
    const double k = frame.size / shape.across, d = options.prongDiameter;
    // Down through the pavilion's middle and at least a diameter into the metal below it.
    const double bottom = -0.5 * shape.pavilionDepth * k - d;
    const double top = shape.girdleHalf * k + 0.35 * shape.crownHeight * k + 0.25 * d;
    for (int i = 0; i < options.prongs; ++i) {
        const double a = kTwoPi * (i + 0.5) / options.prongs;
        const double reach = OutlineReach(shape, a) * k + options.clearance + 0.25 * d;
        const double cx = reach * std::cos(a), cy = reach * std::sin(a);
        LocalSolid pin;
        pin.rings.push_back(Circle(cx, cy, options.tapered ? 0.25 * d : 0.5 * d, top));
        pin.rings.push_back(Circle(cx, cy, 0.5 * d, bottom));
        prongs.push_back(ToMesh(pin, frame));
    }
    return prongs;
}

CModelObject* SetIntoMetal(CObjectList& list, CModelObject& metal,
                           std::vector<std::unique_ptr<CPolyMesh>> cutters,
                           std::vector<std::unique_ptr<CPolyMesh>> prongs) {
    const std::size_t levels = (cutters.empty() ? 0 : 1) + (prongs.empty() ? 0 : 1);
    if (levels == 0 || BooleanNestingDepth(metal) + levels > kMaxBooleanNesting)
        return nullptr;
    const std::string material =
        metal.m_materialName.empty() ? std::string(kDefaultMaterial) : metal.m_materialName;
    std::unique_ptr<CModelObject> inner = list.Unlink(&metal);
    inner->m_state = kStatePicked;
    auto wrap = [&](BooleanOperation op, std::vector<std::unique_ptr<CPolyMesh>>& parts) {
        if (parts.empty())
            return;
        auto body = std::make_unique<CBoolean>();
        body->m_operation = op;
        body->m_operands.push_back(std::move(inner));
        for (auto& part : parts) {
            part->m_state = kStatePicked;
            part->m_materialName = material;
            body->m_operands.push_back(std::move(part));
        }
        body->LinkOperands();
        body->m_state = kStatePicked;  // as every operand of a body formed from the picked
        inner = std::move(body);
    };
    wrap(kSubtraction, cutters);
    wrap(kUnion, prongs);
    CModelObject* placed = list.AppendObject(std::move(inner));
    placed->m_materialName.clear();
    return placed;
}

}  // namespace orvane
