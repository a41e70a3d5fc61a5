// CPointSetObject: control points kept as current and base, with two banks of pick flags.
#include "model/point_set_object.h"

#include <algorithm>
#include <utility>

#include "model/object_transform.h"

namespace orvane {

// Flips the bank index between 0 and 1; the flags stay put, so a reference taken earlier from
// Flags() names the bank left behind.
void CPointSetObject::SwapPointFlags() {
    m_currentBank ^= 1;
}

void CPointSetObject::Swap(bool whole) {
    CModelObject::Swap(whole);
    // Not gated by whole, since a partial transform also moves picked points.
    std::swap(m_points, m_basePoints);
}

void CPointSetObject::Commit(bool whole) {
    CModelObject::Commit(whole);
    m_basePoints = m_points;
}

void CPointSetObject::ApplyMatrix(const Matrix4f& matrix, int originMode, bool whole) {
    TransformPoints(ObjectTransform::FromMatrix(matrix, originMode, m_objectFrame.base), whole);
}

void CPointSetObject::MoveBy(Vec3f offset, int originMode, bool whole) {
    TransformPoints(ObjectTransform::FromOffset(offset, originMode, m_objectFrame.base), whole);
}

void CPointSetObject::SizeBy(double factor, int originMode, bool whole) {
    TransformPoints(ObjectTransform::FromFactor(factor, originMode, m_objectFrame.base), whole);
}

void CPointSetObject::SizeAxesBy(Vec3f factors, int originMode, bool whole) {
    TransformPoints(ObjectTransform::FromFactors(factors, originMode, m_objectFrame.base), whole);
}

void CPointSetObject::ResizePoints(int n) {
    const size_t size = n > 0 ? static_cast<size_t>(n) : 0;
    m_points.resize(size);
    m_basePoints.resize(size);
    m_flagBanks[0].resize(size, 0);
    m_flagBanks[1].resize(size, 0);
}

void CPointSetObject::SetPoints(std::vector<Vec3f> points) {
    // The copy has to precede the move, after which points no longer holds the data; the flag
    // sizes come from m_points for the same reason.
    m_basePoints = points;
    m_points = std::move(points);
    m_flagBanks[0].assign(m_points.size(), 0);
    m_flagBanks[1].assign(m_points.size(), 0);
}

// With both banks taken from the source's current one, bank 0 is right whichever was selected
// there.
CPointSetObject::CPointSetObject(const CPointSetObject& source)
    : CModelObject(source),
      m_flagBanks{source.Flags(), source.Flags()},
      m_currentBank(0),
      m_points(source.m_points),
      m_basePoints(source.m_points),
      m_cvsHidden(source.m_cvsHidden) {}

// Images are computed from the base: with a base x of 5, moves by 1 and then 3 give 8, not 9. A
// point skipped by a partial call keeps its current value, and one without a flag entry counts as
// unpicked.
void CPointSetObject::TransformPoints(const ObjectTransform& transform, bool whole) {
    TransformFrames(transform, whole);
    const std::vector<std::int32_t>& flags = Flags();
    const size_t count = std::min(m_points.size(), m_basePoints.size());
    for (size_t i = 0; i < count; ++i) {
        const bool picked = i < flags.size() && flags[i] == 1;
        if (whole || picked)
            m_points[i] = transform.MapPoint(m_basePoints[i]);
    }
}

}  // namespace orvane
