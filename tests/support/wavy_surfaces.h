// Open wavy 10 x 10 surfaces of any width, for the exchange writers' tests and benchmarks:
// one alone to show how small features export, or thousands on a raster as a big design.
#pragma once

#include <cmath>
#include <memory>

#include "model/object_list.h"
#include "model/surface.h"

namespace orvane::testing {

// A 10 x 10 net, steps 8, width units across in X and Y with waves in Z of a fifth of the
// width, its corner at origin. The same shape at every width, so a scaled copy has the same
// triangles.
inline std::unique_ptr<CSurface> WavySurface(float width, Vec3f origin = {0, 0, 0}, int phase = 0) {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = s->m_vCount = 10;
    const float cell = width / 9.0f;
    for (int u = 0; u < 10; ++u) {
        for (int v = 0; v < 10; ++v) {
            const float wave = std::sin(0.7f * static_cast<float>(u + v + phase));
            s->m_points.push_back({origin.x + cell * static_cast<float>(v),
                                   origin.y + cell * static_cast<float>(u),
                                   origin.z + 0.2f * width * wave});
        }
    }
    s->m_basePoints = s->m_points;
    return s;
}

// count wavy surfaces 3.6 units wide on a raster of 4 units, 32 to a row: count x 100 control
// points.
inline void AppendWavySurfaces(CObjectList& list, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3f origin{4.0f * static_cast<float>(i % 32), 4.0f * static_cast<float>(i / 32), 0};
        list.AppendObject(WavySurface(3.6f, origin, i));
    }
}

}  // namespace orvane::testing
