// The arbitrary axis rule: the OCS x axis is world Y x N when N lies within 1/64 of the world
// z axis, otherwise world Z x N; the y axis completes the right-handed system.
#include "exchange/dxf_ocs.h"

#include <cmath>

namespace orvane {
namespace {

constexpr double kNearAxis = 1.0 / 64.0;

void Cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

bool Normalize(double v[3]) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (!(length > 1e-12) || !std::isfinite(length))
        return false;
    for (int i = 0; i < 3; ++i)
        v[i] /= length;
    return true;
}

}  // namespace

CDxfOcs::CDxfOcs(Vec3f extrusion) {
    double n[3] = {extrusion.x, extrusion.y, extrusion.z};
    if (!Normalize(n) || (n[0] == 0.0 && n[1] == 0.0 && n[2] > 0.0))
        return;
    constexpr double kWorldY[3] = {0, 1, 0};
    constexpr double kWorldZ[3] = {0, 0, 1};
    if (std::fabs(n[0]) < kNearAxis && std::fabs(n[1]) < kNearAxis)
        Cross(kWorldY, n, m_ax);
    else
        Cross(kWorldZ, n, m_ax);
    Normalize(m_ax);
    Cross(n, m_ax, m_ay);
    Normalize(m_ay);
    for (int i = 0; i < 3; ++i)
        m_az[i] = n[i];
    m_world = false;
}

void CDxfOcs::ToWorld(double x, double y, double z, double world[3]) const {
    for (int i = 0; i < 3; ++i)
        world[i] = x * m_ax[i] + y * m_ay[i] + z * m_az[i];
}

}  // namespace orvane
