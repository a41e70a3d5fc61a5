// Hit tests of the user points and the legs between them, through the pick machinery.
#include <vector>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/curve_drawing/curve_drawing_mode.h"
#include "interaction/picking.h"

namespace orvane {
namespace {

// Half the pick square of the curve drawing hit tests; it stays in force afterwards.
constexpr int kDrawingAperture = 8;

// Runs draw(device) with the pick square around (x, y) and returns the first name recorded.
template <typename Draw>
int FirstHit(int x, int y, int names, Draw draw) {
    CDrawDevice& device = Views().Device();
    CDrawDevice::PickAperture() = kDrawingAperture;
    device.PickAroundPoint(x, y);
    const int room = 2 * (names + 1);
    std::vector<PickName> buffer(static_cast<std::size_t>(room));
    device.BeginPick(buffer.data(), room);
    draw(device);
    const std::vector<PickHit> hits = HitRecords(buffer, device.EndPick(), true);
    if (hits.empty() || hits[0].count < 1)
        return -1;
    return static_cast<int>(hits[0].names[0]);
}

}  // namespace

int CCurveDrawingMode::HitUserPoint(int x, int y) {
    const std::vector<Vec3f>& points = m_user.Points();
    return FirstHit(x, y, m_user.Count(), [&](CDrawDevice& device) {
        for (int i = 0; i < m_user.Count(); ++i) {
            device.SetName(i);
            device.BeginPrimitive(kPoints);
            device.Vertex(points[static_cast<std::size_t>(i)]);
            device.EndPrimitive();
        }
    });
}

int CCurveDrawingMode::HitLeg(int x, int y) {
    const std::vector<Vec3f>& points = m_user.Points();
    return FirstHit(x, y, m_user.Count(), [&](CDrawDevice& device) {
        for (int k = 1; k < m_user.Count(); ++k) {
            device.SetName(k);
            device.BeginPrimitive(kPolyline);
            device.Vertex(points[static_cast<std::size_t>(k - 1)]);
            device.Vertex(points[static_cast<std::size_t>(k)]);
            device.EndPrimitive();
        }
    });
}

}  // namespace orvane
