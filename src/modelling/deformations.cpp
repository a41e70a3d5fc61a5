// Closed-form deformation maps.
#include "modelling/deformations.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Zero counts as positive, so a drag pressed exactly on an axis is not multiplied down to nothing.
double Sign(double v) {
    return v < 0.0 ? -1.0 : 1.0;
}

// Rolls the line y = 0 onto a circle of radius 1/k centred at 1/k on axisA, so k must not be zero.
// With k = 0.5, x = pi and y = 0, t is pi/2 and r is 2, and the point lands at 2 on both axes.
Vec3f BendPoint(const DeformAxes& axes, double k, Vec3f p) {
    const double x = p[axes.axisB];
    const double y = p[axes.axisA];
    const double t = k * x;
    const double r = 1.0 / k - y;
    p[axes.axisB] = static_cast<float>(r * std::sin(t));
    p[axes.axisA] = static_cast<float>(y + r * (1.0 - std::cos(t)));
    return p;
}

Vec3f Origin(const Matrix4f& m) {
    return {m[12], m[13], m[14]};
}

}  // namespace

double AmountFromDrag(DeformKind kind, const DeformAxes& axes, double d, double zoom,
                      double originA, double originB, double viewDepthN) {
    const double dz = d * zoom * zoom;
    const double s = axes.sense;
    // Taper moves a point by k * x * y and Skew by k * x, so the sign of the press makes a
    // positive drag carry the pressed point towards +axisA. Bend lifts a point near the axis by
    // about k * x * x / 2, the same on both sides, and needs no sign. With d = 2 and zoom = 4, dz
    // is 32: Bend gives 0.0625, and Skew pressed at a positive originB gives 0.5.
    switch (kind) {
        case DeformKind::Bend:
            return dz / 512.0;
        case DeformKind::Taper:
            return dz * Sign(originA * originB) / 512.0;
        case DeformKind::Skew:
            return dz * Sign(originB) / 64.0;
        case DeformKind::Twist:
            return s * dz * Sign(viewDepthN * originB) / 128.0;
        case DeformKind::SkTwist:
            return s * dz * Sign(originB) / 256.0;
        case DeformKind::Whirl:
            return s * dz * (originB < 0.0 ? 1.0 : -1.0) / 512.0;
    }
    return 0.0;
}

Vec3f DeformPoint(DeformKind kind, const DeformAxes& axes, double k, Vec3f p) {
    const double x = p[axes.axisB];
    const double y = p[axes.axisA];
    switch (kind) {
        case DeformKind::Bend:
            return BendPoint(axes, k, p);
        case DeformKind::Taper:
            p[axes.axisA] = static_cast<float>((1.0 + k * x) * y);
            return p;
        case DeformKind::Skew:
            p[axes.axisA] = static_cast<float>(y + k * x);
            return p;
        case DeformKind::Twist:
            return TransformPoint(RotationAboutAxis(axes.axisB, k * x), p);
        case DeformKind::SkTwist:
            p[axes.axisA] = static_cast<float>(y + k * x * p[axes.axisN]);
            return p;
        case DeformKind::Whirl:
            // A turn about axisN keeps the distance from that axis, so points at equal distance
            // turn by the same angle.
            return TransformPoint(RotationAboutAxis(axes.axisN, k * std::sqrt(x * x + y * y)), p);
    }
    return p;
}

Matrix4f DeformFrame(DeformKind kind, const DeformAxes& axes, double k, const Matrix4f& src) {
    const Vec3f o = Origin(src);
    const double oa = o[axes.axisA];
    const double ob = o[axes.axisB];
    Matrix4f dst = src;
    switch (kind) {
        case DeformKind::Bend: {
            dst = Multiply(src, RotationAboutAxis(axes.axisN, -axes.sense * k * ob));
            Vec3f flat = o;
            flat[axes.axisN] = 0.0f;
            const Vec3f bent = BendPoint(axes, k, flat);
            // The origin's axisA and axisB parts are replaced by the bent point, so the frame
            // stays on the material that DeformPoint moves; the turn about axisN leaves the third
            // part alone.
            dst[12 + axes.axisA] = bent[axes.axisA];
            dst[12 + axes.axisB] = bent[axes.axisB];
            return dst;
        }
        case DeformKind::Taper:
            dst[12 + axes.axisA] = static_cast<float>((ob * k + 1.0) * oa);
            return dst;
        case DeformKind::Skew:
            dst[12 + axes.axisA] = static_cast<float>(ob * k + oa);
            return dst;
        case DeformKind::Twist:
            return Multiply(src, RotationAboutAxis(axes.axisB, k * ob));
        case DeformKind::SkTwist:
            dst[12 + axes.axisA] = static_cast<float>(ob * o[axes.axisN] * k + oa);
            return dst;
        case DeformKind::Whirl:
            return Multiply(src, RotationAboutAxis(axes.axisN, k * std::sqrt(oa * oa + ob * ob)));
    }
    return dst;
}

int DeformNameId(DeformKind kind) {
    // The name strings need consecutive ids in the order of DeformKind; Skew, for example, is
    // kStrBending + 2.
    return kStrBending + static_cast<int>(kind);
}

std::string DeformStatusText(DeformKind kind, double amount) {
    char text[256];
    std::snprintf(text, sizeof text, "%s...   %8.7g", LoadResourceString(DeformNameId(kind)),
                  amount);
    return text;
}

}  // namespace orvane
