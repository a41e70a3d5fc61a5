// A block's generated end curves and surfaces, rebuilt from its outlines and end settings.
#include "modelling/block_generation.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "geometry/tolerances.h"
#include "model/block.h"

namespace orvane {
namespace {

// Rebuilds a block's side wall, end surfaces and end curves from its stored outlines.
// CBlock::Generate cuts the flat point list into outlines and passes each to a CBlockBuilder,
// which works out the depths once from the block's settings. For each outline the builder gets the
// wall outline from OffsetOutline, places copies of both outlines at the needed depths, and
// appends the resulting closed nets and curves to the block. The end outlines keep the drawn shape
// where an end has a radius, and the wall is the one that is moved.
struct Direction2 {
    double x;
    double y;
};

// The unit direction from a to b in the plane, or nothing when the edge is too short.
bool EdgeDirection(Vec3f a, Vec3f b, int axis1, int axis2, Direction2& out) {
    // Widening before the subtraction keeps the difference of two close floats from being rounded
    // again.
    const double dx = static_cast<double>(b[axis1]) - a[axis1];
    const double dy = static_cast<double>(b[axis2]) - a[axis2];
    const double squared = dx * dx + dy * dy;
    // Written as a negated comparison so that a NaN coordinate also counts as too short. The limit
    // corresponds to an edge length of 0.0001.
    if (!(squared >= 1e-8))
        return false;
    const double length = std::sqrt(squared);
    out = {dx / length, dy / length};
    return true;
}

// The depths of one block along its depth axis, already signed.
struct BlockDepths {
    float rear;       // rear face
    float wallStart;  // rR
    float wallEnd;    // rR + L
    float front;      // rR + L + rF
    float rearRadius;
    float frontRadius;
    float sign;
};

// Lays out the depths from the rear face forwards. With a fillet at the rear, a sharp front,
// radius 0.5 and length 2, the wall runs from 0.5 to 2.5 and the front face is also at 2.5, since
// a sharp end takes up no depth.
BlockDepths DepthsOf(const CBlock& block) {
    float r = block.m_radius;
    const bool bothSharp = block.m_frontEnd == kEndSharp && block.m_rearEnd == kEndSharp;
    // The absolute value lets a negative radius through, and the negation turns a NaN radius into
    // none.
    if (bothSharp || !(std::fabs(r) >= kMinBlockRadius))
        r = 0.0f;
    BlockDepths d{};
    d.rearRadius = block.m_rearEnd != kEndSharp ? r : 0.0f;
    d.frontRadius = block.m_frontEnd != kEndSharp ? r : 0.0f;
    // The block extends towards negative coordinates along axis 1 and positive ones along the
    // others. The depths do not include this factor; Row multiplies it in.
    d.sign = block.m_extrusionAxis == 1 ? -1.0f : 1.0f;
    d.rear = 0.0f;
    d.wallStart = d.rearRadius;
    d.wallEnd = d.rearRadius + block.m_extendLength;
    d.front = d.wallEnd + d.frontRadius;
    return d;
}

// Builds the lists of one block, outline by outline.
class CBlockBuilder {
public:
    // The depths are taken here once, so the block's settings must not change while the builder is
    // in use.
    CBlockBuilder(CBlock& block) : m_block(block), m_depths(DepthsOf(block)) {}

    void AddOutline(const std::vector<Vec3f>& outline, std::int32_t steps) {
        // Either end's radius will do: DepthsOf gives both the same value wherever they are not
        // zero.
        const float r = m_depths.rearRadius != 0.0f ? m_depths.rearRadius : m_depths.frontRadius;
        const std::vector<Vec3f> wall =
            r != 0.0f ? OffsetOutline(outline, m_block.m_planeAxis1, m_block.m_planeAxis2, r)
                      : outline;
        const BlockDepths& d = m_depths;
        if (std::fabs(m_block.m_extendLength) > kMinBlockLength)
            AddSurface({Row(wall, d.wallStart), Row(wall, d.wallEnd)}, 0, steps);
        if (d.rearRadius != 0.0f) {
            if (m_block.m_rearEnd == kEndFillet) {
                std::vector<std::vector<Vec3f>> rows;
                // Rows run from the drawn outline at the rear face to the wall. For radius 2 the
                // middle row lies three quarters of the way to the wall at depth 0.5.
                for (const FilletRow& k : kFilletProfile)
                    rows.push_back(Row(Blend(outline, wall, k.t), d.rearRadius * k.f));
                AddSurface(std::move(rows), 4, steps);
            } else {
                AddSurface({Row(outline, d.rear), Row(wall, d.wallStart)}, 0, steps);
            }
        }
        if (d.frontRadius != 0.0f) {
            if (m_block.m_frontEnd == kEndFillet) {
                std::vector<std::vector<Vec3f>> rows(kFilletProfile.size());
                for (std::size_t k = 0; k < kFilletProfile.size(); ++k) {
                    const FilletRow& row = kFilletProfile[k];
                    // Filled backwards so the rows start at the wall and end at the front face:
                    // profile row 0 goes to slot 4 at depth wallEnd + frontRadius, and row 4 to
                    // slot 0 at wallEnd.
                    rows[kFilletProfile.size() - 1 - k] =
                        Row(Blend(outline, wall, row.t), d.wallEnd + d.frontRadius * (1 - row.f));
                }
                AddSurface(std::move(rows), 4, steps);
            } else {
                AddSurface({Row(wall, d.wallEnd), Row(outline, d.front)}, 0, steps);
            }
        }
        // A sharp end is closed by the wall outline, which differs from the drawn one when the
        // other end has a radius.
        AddCurve(Row(m_block.m_rearEnd != kEndSharp ? outline : wall, d.rear), steps);
        AddCurve(Row(m_block.m_frontEnd != kEndSharp ? outline : wall, d.front), steps);
    }

private:
    // The outline at one depth (before the sign) from the plane through the world origin.
    std::vector<Vec3f> Row(const std::vector<Vec3f>& outline, float depth) const {
        std::vector<Vec3f> row;
        row.reserve(outline.size());
        for (Vec3f p : outline) {
            Vec3f q;
            q[m_block.m_planeAxis1] = p[m_block.m_planeAxis1];
            q[m_block.m_planeAxis2] = p[m_block.m_planeAxis2];
            // The outline's own depth coordinate is dropped. The three axes must differ, or one
            // coordinate would be written twice and another not at all.
            q[m_block.m_extrusionAxis] = depth * m_depths.sign;
            row.push_back(q);
        }
        return row;
    }

    // Pairs points by index, so both outlines need the same count; OffsetOutline keeps it.
    static std::vector<Vec3f> Blend(const std::vector<Vec3f>& p, const std::vector<Vec3f>& w,
                                    float t) {
        std::vector<Vec3f> out(p.size());
        for (std::size_t i = 0; i < p.size(); ++i)
            out[i] = p[i] + (w[i] - p[i]) * t;
        return out;
    }

    // Needs at least one row, all of equal length. They are joined row after row, the layout
    // CSurface::At and NetMatchesCounts expect, with V running along the outline.
    void AddSurface(std::vector<std::vector<Vec3f>> rows, std::int32_t uSteps,
                    std::int32_t vSteps) {
        auto surface = std::make_unique<CSurface>();
        surface->m_uCount = static_cast<std::int32_t>(rows.size());
        surface->m_vCount = static_cast<std::int32_t>(rows.front().size());
        surface->m_uSteps = uSteps;
        surface->m_vSteps = vSteps;
        surface->m_vClosed = 1;
        std::vector<Vec3f> points;
        for (const auto& row : rows)
            points.insert(points.end(), row.begin(), row.end());
        surface->SetPoints(std::move(points));
        m_block.m_generatedSurfaces.push_back(std::move(surface));
    }

    void AddCurve(std::vector<Vec3f> points, std::int32_t steps) {
        auto curve = std::make_unique<CCurve>();
        curve->m_closed = 1;
        curve->m_steps = steps;
        curve->SetPoints(std::move(points));
        m_block.m_generatedCurves.push_back(std::move(curve));
    }

    CBlock& m_block;
    BlockDepths m_depths;
};

}  // namespace

std::vector<Vec3f> OffsetOutline(const std::vector<Vec3f>& points, int axis1, int axis2, float r) {
    // Starting from a copy leaves skipped points in place, and reading only from points keeps one
    // moved corner from affecting the next.
    std::vector<Vec3f> out = points;
    const std::size_t n = points.size();
    if (n < 2)
        return out;
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at the
        // first point.
        const Vec3f before = points[(i + n - 1) % n];
        const Vec3f here = points[i];
        const Vec3f after = points[(i + 1) % n];
        Direction2 in{};
        Direction2 outgoing{};
        if (!EdgeDirection(before, here, axis1, axis2, in) ||
            !EdgeDirection(here, after, axis1, axis2, outgoing))
            continue;
        const double sx = in.x + outgoing.x;
        const double sy = in.y + outgoing.y;
        const double sum = std::sqrt(sx * sx + sy * sy);
        if (sum < kCoincident)
            continue;  // the outline turns back on itself here
        // The right-hand normal of the summed direction is the bisector of the edge normals.
        const double bx = sy / sum;
        const double by = -sx / sum;
        // The cosine between the bisector and the incoming edge's normal. At a square's corner
        // with edges (1, 0) then (0, 1), the bisector is (0.707, -0.707) and this is 0.707, so r =
        // 1 moves the point 1.414 along it, by (1, -1), and both edges shift by exactly 1.
        const double miter = bx * in.y - by * in.x;
        if (miter < kCoincident)
            continue;
        const double distance = r / miter;
        out[i][axis1] = static_cast<float>(here[axis1] + bx * distance);
        out[i][axis2] = static_cast<float>(here[axis2] + by * distance);
    }
    return out;
}

void CBlock::Generate() {
    m_generatedCurves.clear();
    m_generatedSurfaces.clear();
    CBlockBuilder builder(*this);
    std::size_t start = 0;
    for (std::size_t k = 0; k < m_outlineSizes.size(); ++k) {
        const std::int32_t size = m_outlineSizes[k];
        // start never passes the end of the points, so the subtraction cannot wrap. Sizes that do
        // not fit end the work, and pieces from earlier outlines remain.
        if (size < 0 || static_cast<std::size_t>(size) > m_outlinePoints.size() - start)
            return;
        const auto first = m_outlinePoints.begin() + static_cast<std::ptrdiff_t>(start);
        start += static_cast<std::size_t>(size);
        // start has already moved on, so a skipped outline does not shift the next: sizes 4, 2, 5
        // begin at 0, 4 and 6, and only the second is left out.
        if (size < 3)
            continue;
        const std::int32_t steps = k < m_outlineSteps.size() ? m_outlineSteps[k] : 8;
        builder.AddOutline(std::vector<Vec3f>(first, first + size), steps);
    }
}

}  // namespace orvane
