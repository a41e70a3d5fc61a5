// A stone's frame and placement on a surface.
#include "modelling/stone_placing.h"

#include <cmath>

#include "geometry/matrix_pair.h"
#include "model/jewel.h"
#include "modelling/jewel_placing.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Takes the first axis on a tie, so n = (0, 0, 1) uses x and gives (0, -1, 0).
Vec3f AnyPerpendicular(Vec3f n) {
    // The world axis least along n keeps the cross product well conditioned.
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    const Vec3f axis = ax <= ay && ax <= az ? Vec3f{1, 0, 0}
                       : ay <= az           ? Vec3f{0, 1, 0}
                                            : Vec3f{0, 0, 1};
    return Normalize(Cross(axis, n));
}

}  // namespace

StoneFrame FrameOnSurface(Vec3f point, Vec3f normal, Vec3f along, double size, double depth) {
    // Everything below relies on n having unit length: the projection, the depth offset and the
    // axes of StonePlacement.
    const Vec3f n = Normalize(normal);
    Vec3f across = along - n * Dot(along, n);
    // Squared lengths are compared, so along counts as parallel once its sideways part is under
    // about 1/10000 of its length. The 1e-30 floor sends a zero along to the fallback too.
    across = LengthSquared(across) > 1e-8f * std::max(LengthSquared(along), 1e-30f)
                 ? Normalize(across)
                 : AnyPerpendicular(n);
    // A positive depth moves the centre against the normal, a negative one lifts it off the
    // surface.
    const Vec3f centre{static_cast<float>(point.x - depth * n.x),
                       static_cast<float>(point.y - depth * n.y),
                       static_cast<float>(point.z - depth * n.z)};
    return {centre, n, across, size};
}

Matrix4f StonePlacement(const GemShape& shape, const StoneFrame& frame) {
    const double s = frame.size / shape.across;
    // Taking y as z cross x keeps the frame right-handed, so the gem is turned but not mirrored.
    const Vec3f x = frame.across, z = frame.normal, y = Cross(z, x);
    Matrix4f m = Identity();
    // Rows 0 to 2 hold the images of the gem's axes and row 3 the translation. With frame.size 6
    // and shape.across 1.5, s is 4 on all three axes.
    for (int axis = 0; axis < 3; ++axis) {
        m(0, axis) = static_cast<float>(s * x[axis]);
        m(1, axis) = static_cast<float>(s * y[axis]);
        m(2, axis) = static_cast<float>(s * z[axis]);
        const Vec3f g = shape.girdleCentre;
        // The gem's girdle centre must land on the frame's.
        m(3, axis) = static_cast<float>(frame.girdleCentre[axis] -
                                        s * (g.x * x[axis] + g.y * y[axis] + g.z * z[axis]));
    }
    return m;
}

int CheckStoneValues(double size, double depth) {
    // Written as a negated range so that NaN, which fails every comparison, is refused.
    if (!(size >= kMinStoneSize && size <= kMaxStoneSize))
        return kStrStoneBadSize;
    if (!(std::fabs(depth) <= size))
        return kStrStoneBadDepth;
    return 0;
}

CJewel& AppendStone(CObjectList& list, int gemIndex, const GemShape& shape,
                    const StoneFrame& frame) {
    CJewel& jewel = PlaceNewJewel(list, gemIndex);
    Set(jewel.m_placement, StonePlacement(shape, frame));
    return jewel;
}

}  // namespace orvane
