// Vec3f operations that are not trivial enough to live inline.
#include "geometry/vec3f.h"

#include <cmath>

namespace orvane {

Vec3f Normalize(Vec3f v) {
    const float lengthSquared = LengthSquared(v);
    if (!(lengthSquared > 1e-10f))
        return v;
    return Divide(v, std::sqrt(lengthSquared));
}

}  // namespace orvane
