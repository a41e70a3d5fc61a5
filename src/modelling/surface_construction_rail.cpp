// The rail surface: the normalised section of every row placed between the rails.
#include "modelling/surface_construction_rail.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/bspline_curve.h"
#include "geometry/tolerances.h"
#include "modelling/curve_shapes.h"
#include "modelling/surface_construction.h"

namespace orvane {
namespace {

// Extents up to this size count as none, which keeps the scales below from dividing by almost
// nothing.
constexpr float kTinyExtent = 0.00001f;

bool IsZero(Vec3f v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// Sections placed along the rail: row positions and the section at each, in row order.
struct PlacedSection {
    // A fraction is allowed, since the middle of Mirror may fall between rows: with 6 rows it is
    // at 2.5.
    float row;
    // Borrowed from the curve, which must outlive the placement.
    const std::vector<Vec3f>* points;
};

// Relies on checks made in RailSurface: two sections for Dual and Mirror, at least one otherwise,
// and as many section rows as sections for Multiple. Circular is passed in as Single.
std::vector<PlacedSection> PlaceSections(RailSection kind,
                                         const std::vector<const std::vector<Vec3f>*>& sections,
                                         const std::vector<int>& sectionRows, int rows) {
    const float last = static_cast<float>(rows - 1);
    switch (kind) {
        case RailSection::Multiple: {
            std::vector<PlacedSection> placed;
            for (size_t k = 0; k < sections.size(); ++k)
                placed.push_back({static_cast<float>(sectionRows[k]), sections[k]});
            return placed;
        }
        case RailSection::Dual:
            return {{0.0f, sections[0]}, {last, sections[1]}};
        case RailSection::Mirror:
            // Out to the second section half way along and back to the first.
            return {{0.0f, sections[0]}, {last / 2.0f, sections[1]}, {last, sections[0]}};
        default:
            return {{0.0f, sections[0]}};
    }
}

// The section of row i: the placed sections blended linearly between their rows.
std::vector<Vec3f> SectionOfRow(const std::vector<PlacedSection>& placed, int i) {
    const float row = static_cast<float>(i);
    size_t k = 0;
    // Stops at the last section placed at or before this row; the rows must be in rising order for
    // that.
    while (k + 1 < placed.size() && placed[k + 1].row <= row)
        ++k;
    // Before the first placed section and after the last the nearest one holds.
    if (row <= placed[k].row || k + 1 >= placed.size() || placed[k + 1].row == placed[k].row)
        return *placed[k].points;
    // The weights add up to span: Dual over 5 rows has span 4, so row 1 is (3a + b) / 4. Both
    // sections have the same number of points, checked by RailSurface, so b[j] is in range.
    const float span = placed[k + 1].row - placed[k].row;
    const std::vector<Vec3f>& a = *placed[k].points;
    const std::vector<Vec3f>& b = *placed[k + 1].points;
    std::vector<Vec3f> blended(a.size());
    for (size_t j = 0; j < a.size(); ++j)
        blended[j] = ((span - (row - placed[k].row)) * a[j] + (row - placed[k].row) * b[j]) / span;
    return blended;
}

// The section in its plane's axes scaled to the unit width: (x, y, 0) per control point.
std::vector<Vec3f> NormalisedSection(const std::vector<Vec3f>& points, const CCurve& shape,
                                     const RailOptions& options, const Matrix4f& view) {
    const Vec3f normal = NewellNormal(points);
    // A section without area, such as a straight line, has no normal to go by; the view's depth
    // axis stands in for it.
    int t = WorldAxisOfScreen(view, 2);
    if (std::fabs(normal.x) >= kCoincident || std::fabs(normal.y) >= kCoincident ||
        std::fabs(normal.z) >= kCoincident) {
        t = 0;
        // The largest component wins, and on a tie the later axis: a normal of (1, 1, 0) gives t =
        // 1.
        for (int axis = 1; axis < 3; ++axis)
            if (std::fabs(normal[axis]) >= std::fabs(normal[t]))
                t = axis;
    }
    // The two axes left in rising order: t = 0 gives 1 and 2, t = 1 gives 0 and 2, t = 2 gives 0
    // and 1.
    int p = t == 0 ? 1 : 0;
    int q = t == 2 ? 1 : 2;
    if (options.byHeight)
        std::swap(p, q);

    // The extent is measured on the drawn curve, because the control points reach further out. The
    // circular section has control points at x = 1.2 and -1.2, but its curve is about 2 wide, not
    // 2.4.
    const std::vector<Vec3f> eval =
        BuildCurveEvalPoints(points.data(), static_cast<int>(points.size()), 1,
                             {shape.m_startFree, shape.m_endFree, shape.m_closed});
    std::vector<Vec3f> drawn =
        EvaluateCurve(eval.data(), static_cast<int>(eval.size()), shape.m_steps);
    if (drawn.empty())
        drawn = points;
    float xmin = drawn.front()[p], xmax = xmin, ymin = drawn.front()[q], ymax = ymin;
    for (const Vec3f& e : drawn) {
        xmin = std::min(xmin, e[p]);
        xmax = std::max(xmax, e[p]);
        ymin = std::min(ymin, e[q]);
        ymax = std::max(ymax, e[q]);
    }
    // Moves the start of the width to the section's own 0. A section from x = 2 to 5 then has
    // width 5 and begins at 0.4 of the span; without the option it has width 3 and begins at 0. A
    // section with nothing on the positive side keeps its own minimum.
    if (options.widthFromZero && xmax > kTinyExtent)
        xmin = 0.0f;
    if (options.heightFromZero && ymax > kTinyExtent)
        ymin = 0.0f;
    const float w = xmax - xmin;
    const float h = ymax - ymin;
    float sx = 1.0f;
    float sy = 1.0f;
    // FixedSize keeps both scales at 1, so the section retains its own measures.
    if (options.kind != RailKind::FixedSize) {
        sx = w > kTinyExtent ? 1.0f / w : 1.0f;
        // Loop and SemiScale keep the section's own height. ThreeRails brings the height to 1, to
        // be stretched by the third rail; a section too flat for that falls through to the width's
        // scale.
        if (options.kind == RailKind::Loop || options.kind == RailKind::SemiScale)
            sy = 1.0f;
        else if (options.kind == RailKind::ThreeRails && h >= kTinyExtent)
            sy = 1.0f / h;
        else
            sy = sx;
    }
    std::vector<Vec3f> local;
    local.reserve(points.size());
    // Control points may land outside 0 to 1, since the scale fits the drawn curve: those of the
    // circle run from about -0.1 to 1.1 across.
    for (const Vec3f& point : points)
        local.push_back({(point[p] - xmin) * sx, (point[q] - ymin) * sy, 0.0f});
    return local;
}

// The neighbours of index i: wrapped round a closed rail, clamped at the ends of an open one.
int Neighbour(int i, int step, int n, bool closed) {
    // With n = 6, one step back from 0 is 5 on a closed rail and 0 on an open one. The second % is
    // needed because the remainder of a negative number is negative in C++.
    const int j = i + step;
    if (closed)
        return (j % n + n) % n;
    return std::clamp(j, 0, n - 1);
}

// The rails A, B and C of the placement (B - A spans the width, C gives the height).
struct PlacementRails {
    // The points of a, b and c with the same index belong to one row; c stays empty unless there
    // are three rails.
    std::vector<Vec3f> a, b, c;
};

PlacementRails RailsOf(const RailOptions& options, const std::vector<const CCurve*>& rails,
                       const Matrix4f& view) {
    PlacementRails placed;
    if (RailCurveCount(options.kind) == 1) {
        // The width runs from the view axis (or, for Loop, the depth axis through the origin)
        // out to the rail.
        const int h = WorldAxisOfScreen(view, 0);
        const int v = WorldAxisOfScreen(view, 1);
        placed.b = rails[0]->m_points;
        placed.a = placed.b;
        // With h = x and v = y, a rail point (3, 4, 5) gets its partner at (0, 4, 5) for Vertical,
        // (3, 0, 5) for Horizontal and (0, 0, 5) for Loop, so the widths are 3, 4 and 5.
        for (Vec3f& p : placed.a) {
            if (options.kind != RailKind::Horizontal)
                p[h] = 0.0f;
            if (options.kind != RailKind::Vertical)
                p[v] = 0.0f;
        }
        return placed;
    }
    const std::vector<Vec3f>& first = rails[0]->m_points;
    const std::vector<Vec3f>& second = rails[1]->m_points;
    // byHeight also exchanges the section's axes in NormalisedSection; the two swaps belong
    // together, as the section's second axis is then the one that spans from rail to rail.
    placed.a = options.byHeight ? second : first;
    placed.b = options.byHeight ? first : second;
    if (rails.size() > 2)
        placed.c = rails[2]->m_points;
    return placed;
}

// Multiple: one row per section, rising strictly, within the rail.
bool MultipleRowsValid(const std::vector<int>& rows, const std::vector<const CCurve*>& sections,
                       int n) {
    // The sizes must agree before PlaceSections reads sectionRows by section index.
    if (sections.empty() || rows.size() != sections.size())
        return false;
    // With 6 rows, 0, 3, 5 passes and 0, 3, 3 doesn't. The first need not be 0 nor the last n - 1,
    // because SectionOfRow holds the nearest section beyond them.
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k] < 0 || rows[k] >= n || (k > 0 && rows[k] <= rows[k - 1]))
            return false;
    return true;
}

}  // namespace

// RailSurface checks the number of rails against this, and RailsOf reads rails[1] on the strength
// of it, so a new kind must be given its count here.
int RailCurveCount(RailKind kind) {
    switch (kind) {
        case RailKind::Vertical:
        case RailKind::Horizontal:
        case RailKind::Loop:
            return 1;
        case RailKind::ThreeRails:
            return 3;
        default:
            return 2;
    }
}

// Not consulted for Multiple, whose count is checked against its rows instead.
int RailSectionCount(RailSection section) {
    switch (section) {
        case RailSection::Circular:
            return 0;
        case RailSection::Dual:
        case RailSection::Mirror:
            return 2;
        default:
            return 1;
    }
}

// Rails and sections are paired point by point, so counts and ends must agree. The number of steps
// may differ; the surface takes it from the first curve.
bool SameCurveShape(const CCurve& a, const CCurve& b) {
    return a.PointCount() == b.PointCount() && a.m_closed == b.m_closed &&
           a.m_startFree == b.m_startFree && a.m_endFree == b.m_endFree;
}

std::unique_ptr<CSurface> RailSurface(const RailOptions& options,
                                      const std::vector<const CCurve*>& rails,
                                      const std::vector<const CCurve*>& sections,
                                      const Matrix4f& viewMatrix,
                                      const std::vector<int>& sectionRows) {
    // The count is tested first, which guarantees that rails[0] exists.
    if (static_cast<int>(rails.size()) != RailCurveCount(options.kind) || !rails[0] ||
        rails[0]->m_points.empty())
        return nullptr;
    for (const CCurve* rail : rails)
        if (!rail || !SameCurveShape(*rails[0], *rail))
            return nullptr;
    // Held here for the whole call, since used and sectionPoints may point into it.
    const std::unique_ptr<CCurve> circle = CircularPipeSection();
    std::vector<const CCurve*> used = sections;
    // Sections that were passed in are ignored for Circular.
    if (options.section == RailSection::Circular)
        used = {circle.get()};
    else if (options.section == RailSection::Multiple
                 ? !MultipleRowsValid(sectionRows, used, rails[0]->PointCount())
                 : static_cast<int>(used.size()) != RailSectionCount(options.section))
        return nullptr;
    for (const CCurve* section : used)
        if (!section || section->m_points.empty() || !SameCurveShape(*used[0], *section))
            return nullptr;

    const int n = rails[0]->PointCount();
    const bool closed = rails[0]->m_closed != 0;
    std::vector<const std::vector<Vec3f>*> sectionPoints;
    for (const CCurve* section : used)
        sectionPoints.push_back(&section->m_points);
    const std::vector<PlacedSection> placed = PlaceSections(
        options.section == RailSection::Circular ? RailSection::Single : options.section,
        sectionPoints, sectionRows, n);
    const PlacementRails r = RailsOf(options, rails, viewMatrix);

    // Used when the rails give no up direction: the view's depth axis.
    Vec3f fallbackUp;
    fallbackUp[WorldAxisOfScreen(viewMatrix, 2)] = 1.0f;

    std::vector<Vec3f> net;
    net.reserve(static_cast<size_t>(n) * used[0]->m_points.size());
    for (int i = 0; i < n; ++i) {
        const int before = Neighbour(i, -1, n, closed);
        const int after = Neighbour(i, 1, n, closed);
        // The difference of the two neighbours; at the end of an open rail one neighbour is the
        // point itself.
        const auto tangent = [&](const std::vector<Vec3f>& rail) {
            return rail[after] - rail[before];
        };
        // Six times the knot point. The factor does no harm, as across serves just for a direction
        // that is normalised afterwards.
        const auto knot = [&](const std::vector<Vec3f>& rail) {
            return rail[before] + 4.0f * rail[i] + rail[after];
        };
        // The tangents of both rails are added, so up belongs to the pair and not to one of them.
        // If they cancel out, the fallback is used.
        const Vec3f along = tangent(r.a) + tangent(r.b);
        const Vec3f across = knot(r.b) - knot(r.a);
        const Vec3f up =
            IsZero(along) || IsZero(across) ? fallbackUp : Normalize(Cross(along, across));
        // Placement uses the control points, while the directions use the knot points: section x =
        // 0 falls on rail A's control point and x = 1 on B's.
        const Vec3f origin = r.a[i];
        Vec3f x = r.b[i] - r.a[i];
        Vec3f y = up;
        const float width = std::sqrt(LengthSquared(x));
        switch (options.kind) {
            case RailKind::FixedSize:
                // A unit x lays the section out from A in its own size, however far away B is.
                // Where the rails meet there is no direction to normalise, and x stays as it is.
                if (width > kCoincident)
                    x = x / width;
                break;
            case RailKind::ThreeRails:
                // The height is the part of C - A that lies along up; any lean of C sideways or
                // along the rail is dropped. A point of C on the other side gives a negative
                // height and turns the section over.
                y = up * Dot(up, r.c[i] - r.a[i]);
                break;
            case RailKind::Scale:
            case RailKind::Vertical:
                // The section's height was scaled by the same factor as its width, so multiplying
                // by the row's width keeps its proportions.
                y = up * width;
                break;
            default:
                break;
        }
        // Normalised anew for each row, because a blend of two sections has extents of its own.
        // The flags and steps of used[0] serve for all of them.
        const std::vector<Vec3f> local =
            NormalisedSection(SectionOfRow(placed, i), *used[0], options, viewMatrix);
        // With A at the origin, B at (4, 0, 0) and up along z, Scale puts the section point (0.5,
        // 0.25) at (2, 0, 1).
        for (const Vec3f& s : local)
            net.push_back(origin + s.x * x + s.y * y);
    }

    auto surface = std::make_unique<CSurface>();
    surface->SetPoints(std::move(net));
    const CCurve& rail = *rails[0];
    const CCurve& section = *used[0];
    // Must match the order in which the net was filled: n rows, one per rail point, each as long
    // as the section.
    surface->m_uCount = n;
    surface->m_vCount = section.PointCount();
    CopyUFrom(*surface, rail);
    CopyVFrom(*surface, section);
    return surface;
}

}  // namespace orvane
