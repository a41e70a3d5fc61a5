// What every user of a surface needs to know of its net: whether it matches its counts, and the
// net extended with the surface's ends for evaluation.
#include "model/surface.h"

#include <cstddef>

namespace orvane {

bool CSurface::NetMatchesCounts() const {
    return m_uCount > 0 && m_vCount > 0 &&
           static_cast<std::size_t>(m_uCount) * static_cast<std::size_t>(m_vCount) ==
               m_points.size();
}

PointGrid CSurface::EvalNet() const {
    if (!NetMatchesCounts())
        return {};
    return BuildSurfaceEvalNet(m_points.data(), m_uCount, m_vCount, UEnds(), VEnds());
}

}  // namespace orvane
