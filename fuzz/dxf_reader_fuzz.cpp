// Fuzz target: any bytes through the DXF import. Every curve it appends must hold finite
// control points, and the count it reports must be what it appended.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange/dxf_reader.h"
#include "model/curve.h"
#include "model/object_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::CObjectList list;
    const int appended =
        orvane::ImportDxfText(std::string_view(reinterpret_cast<const char*>(data), size), list);
    int seen = 0;
    for (const orvane::CModelObject* o = list.First(); o != nullptr; o = o->m_next, ++seen) {
        const auto& curve = static_cast<const orvane::CCurve&>(*o);
        if (curve.m_points.empty())
            std::abort();
        for (const orvane::Vec3f p : curve.m_points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                std::abort();
        }
    }
    if (seen != appended)
        std::abort();
    return 0;
}
