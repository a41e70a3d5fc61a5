// CPointSetObject: the abstract base of curves, surfaces and meshes (control points and flags).
#pragma once

#include <array>
#include <vector>

#include "model/model_object.h"

namespace orvane {

class CPointSetObject : public CModelObject {
public:
    CPointSetObject() = default;
    static constexpr ObjectCategory kCategory = kCategoryPointSet;
    int Category() const override { return kCategory; }
    void SwapPointFlags() override;
    void Swap(bool whole) override;
    void Commit(bool whole) override;
    void ApplyMatrix(const Matrix4f& matrix, int originMode, bool whole) override;
    void MoveBy(Vec3f offset, int originMode, bool whole) override;
    void SizeBy(double factor, int originMode, bool whole) override;
    void SizeAxesBy(Vec3f factors, int originMode, bool whole) override;

    int PointCount() const { return static_cast<int>(m_points.size()); }
    // Resizes points, base points and both flag banks to n (new entries zero).
    void ResizePoints(int n);
    // Replaces the points (current = base = points) with all flags cleared.
    void SetPoints(std::vector<Vec3f> points);
    std::vector<std::int32_t>& Flags() { return m_flagBanks[m_currentBank]; }
    const std::vector<std::int32_t>& Flags() const { return m_flagBanks[m_currentBank]; }

    // Fields, in order (the point count is m_points.size()).
    std::array<std::vector<std::int32_t>, 2> m_flagBanks;
    int m_currentBank = 0;
    std::vector<Vec3f> m_points;      // current
    std::vector<Vec3f> m_basePoints;  // before the edit in progress
    std::int16_t m_cvsHidden = 0;

protected:
    // The header and the points as Clone copies them: base = current, both flag banks from the
    // current bank.
    CPointSetObject(const CPointSetObject& source);
    // The frames when whole, and every point whose flag is 1 (all when whole).
    void TransformPoints(const ObjectTransform& transform, bool whole);
};

}  // namespace orvane
