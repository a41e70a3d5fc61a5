// Fuzz target: any bytes through the design-file reader, then UV-mapping and projection mapping
// of every other object's control points onto each curve and surface read, in three views and
// every projection setting. Nothing may crash, hang or read outside what the objects hold,
// whatever their values (points that are not numbers included).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "display/viewport.h"
#include "geometry/matrix4f.h"
#include "model/byte_stream.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/surface.h"
#include "modelling/projection_mapping.h"
#include "modelling/uv_mapping.h"

namespace {

// Inputs, targets and points are held small so that each run stays quick: the sizes a mapping
// may meet are bounded by the geometry kernel and covered by the unit tests.
constexpr std::size_t kMaxInputBytes = 1 << 16;
constexpr std::size_t kMaxTargets = 4;
constexpr std::size_t kMaxTargetPoints = 1024;
constexpr std::size_t kMaxMappedPoints = 2048;
constexpr std::int32_t kMaxFuzzSteps = 8;

volatile float g_sum = 0.0f;

void Hold(std::int32_t& steps) {
    if (steps > kMaxFuzzSteps)
        steps = kMaxFuzzSteps;
}

// The three kinds of view a mapping meets: an axis view, a view whose depth runs the other
// way, and a turned one.
std::vector<orvane::Matrix4f> Views() {
    return {orvane::ResetViewMatrix(orvane::kFrontView),
            orvane::ResetViewMatrix(orvane::kRightView), orvane::ResetViewMatrix(orvane::k3DView)};
}

void MapOnto(const orvane::CModelObject& target, const std::vector<orvane::Vec3f>& source,
             const orvane::Matrix4f& view) {
    using namespace orvane;
    const auto run = [&](const auto& map) {
        std::vector<Vec3f> points = source;
        std::vector<Vec3f*> refs;
        for (Vec3f& p : points)
            refs.push_back(&p);
        map(std::span<Vec3f* const>(refs));
        for (const Vec3f& p : points)
            g_sum = g_sum + p.x;
    };
    if (const auto* surface = dynamic_cast<const CSurface*>(&target))
        run([&](std::span<Vec3f* const> refs) { UvMapOntoSurface(refs, *surface, view); });
    else if (const auto* curve = dynamic_cast<const CCurve*>(&target))
        run([&](std::span<Vec3f* const> refs) { UvMapOntoCurve(refs, *curve, view); });
    for (int meeting = 0; meeting < 2; ++meeting) {
        for (int direction = 0; direction < 4; ++direction) {
            ProjMapSettings settings;
            settings.meeting = static_cast<ProjMeeting>(meeting);
            settings.placing = static_cast<ProjPlacing>(direction % 2);
            settings.direction = static_cast<ProjDirection>(direction);
            settings.arbitrary = source.empty() ? Vec3f{1, 1, 1} : source.front();
            run([&](std::span<Vec3f* const> refs) { ProjectionMap(refs, target, settings, view); });
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    if (size > kMaxInputBytes)
        return 0;
    CObjectChain chain;
    CByteReader reader(std::span<const std::uint8_t>(data, size));
    if (ReadDesign(reader, chain) <= 0)
        return 0;
    std::vector<const CModelObject*> targets;
    std::vector<Vec3f> points;
    for (const auto& object : chain.Objects()) {
        auto* set = dynamic_cast<CPointSetObject*>(object.get());
        if (set == nullptr)
            continue;
        const bool target = object->TypeTag() == kTypeCurve || object->TypeTag() == kTypeSurface;
        if (target && targets.size() < kMaxTargets && set->m_points.size() <= kMaxTargetPoints) {
            if (auto* surface = dynamic_cast<CSurface*>(set)) {
                Hold(surface->m_uSteps);
                Hold(surface->m_vSteps);
            } else if (auto* curve = dynamic_cast<CCurve*>(set)) {
                Hold(curve->m_steps);
            }
            targets.push_back(object.get());
        }
        for (const Vec3f& p : set->m_points)
            if (points.size() < kMaxMappedPoints)
                points.push_back(p);
    }
    for (const CModelObject* target : targets)
        for (const Matrix4f& view : Views())
            MapOnto(*target, points, view);
    return 0;
}
