// Surface edits on nets, flags and steps, and the list walks that apply them to picked surfaces.
#include "modelling/surface_edits.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "model/boolean_body.h"
#include "model/object_cast.h"
#include "modelling/curve_edits.h"

namespace orvane {
namespace {

// Grid cells along one direction of the evaluated surface: steps per patch times patches.
float GridCells(int count, SplineEnds ends, int steps) {
    if (count <= 1 || steps <= 0)
        return 0.0f;
    // A closed direction wraps three points round; an open one gains a point at each end that is
    // not free. Four consecutive points make a patch, so 5 points with neither end free extend to
    // 7 and give 4 patches, or 32 cells at 8 steps.
    const int extended = ends.closed ? count + 3 : count + !ends.startFree + !ends.endFree;
    return extended > 3 ? static_cast<float>(steps) * static_cast<float>(extended - 3) : 0.0f;
}

// Trim points are (u, v) in grid cells; fn maps each pair in place.
void MapTrimLoops(CSurface& surface, const std::function<void(float& u, float& v)>& fn) {
    // Stopping at k + 1 leaves an unpaired last value untouched instead of reading past the end.
    for (TrimLoop& loop : surface.m_trimLoops)
        for (size_t k = 0; k + 1 < loop.uv.size(); k += 2)
            fn(loop.uv[k], loop.uv[k + 1]);
}

// Points and counts are replaced together, since the edits here refuse a surface whose net and
// counts disagree.
void SetNet(CSurface& surface, DividedNet net) {
    surface.SetPoints(std::move(net.points));
    surface.m_uCount = net.uCount;
    surface.m_vCount = net.vCount;
}

}  // namespace

void ReverseSurfaceRows(CSurface& surface) {
    if (!surface.NetMatchesCounts())
        return;
    const int nU = surface.m_uCount, nV = surface.m_vCount;
    // Each entry names the old index that moves into that slot. With 3 rows of 2 points the order
    // is 4, 5, 2, 3, 0, 1.
    std::vector<int> order(static_cast<size_t>(nU) * nV);
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j)
            order[static_cast<size_t>(i) * nV + j] = (nU - 1 - i) * nV + j;
    ReorderPoints(surface, order);
    // The ends travel with the rows, or a surface with one free end would change shape.
    std::swap(surface.m_uStartFree, surface.m_uEndFree);
    // Running one parameter backwards turns dS/du x dS/dv round; negating the orientation keeps
    // the normal on the same side.
    surface.m_orientation = -surface.m_orientation;
    // The ends are already exchanged here, which does not matter because the cell count is the
    // same either way round. With 32 cells, a trim point at u = 5 moves to 27.
    const float cells = GridCells(nU, surface.UEnds(), surface.m_uSteps);
    MapTrimLoops(surface, [cells](float& u, float&) { u = cells - u; });
}

void ReverseSurfaceColumns(CSurface& surface) {
    if (!surface.NetMatchesCounts())
        return;
    const int nU = surface.m_uCount, nV = surface.m_vCount;
    // Rows stay in place and each is mirrored within itself: 3 rows of 2 points give 1, 0, 3, 2,
    // 5, 4.
    std::vector<int> order(static_cast<size_t>(nU) * nV);
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j)
            order[static_cast<size_t>(i) * nV + j] = i * nV + (nV - 1 - j);
    ReorderPoints(surface, order);
    std::swap(surface.m_vStartFree, surface.m_vEndFree);
    surface.m_orientation = -surface.m_orientation;
    const float cells = GridCells(nV, surface.VEnds(), surface.m_vSteps);
    MapTrimLoops(surface, [cells](float&, float& v) { v = cells - v; });
}

void SwapSurfaceUV(CSurface& surface) {
    if (!surface.NetMatchesCounts())
        return;
    const int nU = surface.m_uCount, nV = surface.m_vCount;
    // The new net has nV rows of nU points, hence the stride nU on the left and nV on the right.
    // For 2 rows of 3 points the order is 0, 3, 1, 4, 2, 5.
    std::vector<int> order(static_cast<size_t>(nU) * nV);
    for (int j = 0; j < nV; ++j)
        for (int i = 0; i < nU; ++i)
            order[static_cast<size_t>(j) * nU + i] = i * nV + j;
    ReorderPoints(surface, order);
    std::swap(surface.m_uCount, surface.m_vCount);
    std::swap(surface.m_uClosed, surface.m_vClosed);
    std::swap(surface.m_uStartFree, surface.m_vStartFree);
    std::swap(surface.m_uEndFree, surface.m_vEndFree);
    std::swap(surface.m_uSteps, surface.m_vSteps);
    // Exchanging the parameters swaps the factors of the cross product, which reverses the normal
    // unless the orientation changes too.
    surface.m_orientation = -surface.m_orientation;
    MapTrimLoops(surface, [](float& u, float& v) { std::swap(u, v); });
}

// Works on a copy of the points and fills the result at the very end, so an early return in either
// pass hands back empty points, which callers take as failure.
DividedNet DivideSurfaceNet(const CSurface& surface, int parts, SurfaceDivision division) {
    DividedNet net;
    if (!surface.NetMatchesCounts() || parts <= 0)
        return net;
    std::vector<Vec3f> points = surface.m_points;
    int nU = surface.m_uCount, nV = surface.m_vCount;
    if (division != SurfaceDivision::UCurves) {
        std::vector<Vec3f> rows;
        int refinedV = 0;
        for (int i = 0; i < nU; ++i) {
            const std::vector<Vec3f> row = RefineControlPoints(
                points.data() + static_cast<size_t>(i) * nV, nV, 1, surface.VEnds(), parts);
            if (row.empty())
                return net;
            refinedV = static_cast<int>(row.size());
            rows.insert(rows.end(), row.begin(), row.end());
        }
        // The column pass must see the refined rows and their new length, because nV is both its
        // loop limit and its stride.
        points = std::move(rows);
        nV = refinedV;
    }
    if (division != SurfaceDivision::VCurves) {
        std::vector<Vec3f> columns;
        int refinedU = 0;
        for (int j = 0; j < nV; ++j) {
            const std::vector<Vec3f> column =
                RefineControlPoints(points.data() + j, nU, nV, surface.UEnds(), parts);
            if (column.empty())
                return net;
            // The refined length is known once the first column is done, so the row-major buffer
            // is sized here and then filled one column at a time.
            if (columns.empty()) {
                refinedU = static_cast<int>(column.size());
                columns.resize(static_cast<size_t>(refinedU) * nV);
            }
            for (int i = 0; i < refinedU; ++i)
                columns[static_cast<size_t>(i) * nV + j] = column[i];
        }
        points = std::move(columns);
        nU = refinedU;
    }
    net.points = std::move(points);
    net.uCount = nU;
    net.vCount = nV;
    return net;
}

int DividePickedSurfaces(CObjectList& list, int parts, SurfaceDivision division) {
    list.PushDeleteLevels();
    int divided = 0;
    list.ForEachObject(
        [&](CModelObject& object) {
            auto& surface = ObjectAs<CSurface>(object);
            DividedNet net = DivideSurfaceNet(surface, parts, division);
            // A surface that cannot be refined stays picked and unchanged while the walk goes on
            // to the others.
            if (net.points.empty())
                return;
            auto& copy = static_cast<CSurface&>(*list.CopyObject(surface));
            SetNet(copy, std::move(net));
            // Every patch became parts x parts (or parts) patches of the same steps.
            const float uScale = division == SurfaceDivision::VCurves ? 1.0f : float(parts);
            const float vScale = division == SurfaceDivision::UCurves ? 1.0f : float(parts);
            // Trim points count grid cells, and the steps per patch stay the same, so they grow
            // with the number of patches. With parts = 3, a point at (10, 4) goes to (30, 12) for
            // Both and to (10, 12) for VCurves.
            MapTrimLoops(copy, [=](float& u, float& v) {
                u *= uScale;
                v *= vScale;
            });
            surface.m_state = kStateDeleted;
            ++divided;
        },
        kStatePicked, kTypeSurface);
    if (divided == 0)
        list.PopDeleteLevels();
    return divided;
}

int ChangedSteps(int steps, int number, StepMethod method) {
    number = std::clamp(number, 0, kMaxSurfaceSteps);
    switch (method) {
        case StepMethod::Assign:
            return number;
        case StepMethod::Multiple: {
            // Repeated multiplying would soon ask for grids no memory holds.
            const std::int64_t product = static_cast<std::int64_t>(steps) * number;
            // The product is formed in 64 bits so it cannot overflow before it is limited. 100
            // steps times 4 gives 256, not 400, while 300 times 2 stays at 300: a count already
            // above the limit is not lowered by multiplying.
            return static_cast<int>(
                std::min<std::int64_t>(product, std::max(steps, kMaxSurfaceSteps)));
        }
        case StepMethod::Divide:
            // Adding number - 1 rounds up: 10 steps divided by 4 is 13 / 4 = 3. Positive steps
            // therefore never drop to 0 here.
            return number == 0 ? steps : (steps + number - 1) / number;
    }
    return steps;
}

void ApplyStepChange(CSurface& surface, const SurfaceStepChange& change) {
    // The old steps are read before either direction changes, because the trim scale needs both
    // old and new values.
    const int oldU = surface.m_uSteps, oldV = surface.m_vSteps;
    if (change.u)
        surface.m_uSteps = ChangedSteps(oldU, change.uNumber, change.method);
    if (change.v)
        surface.m_vSteps = ChangedSteps(oldV, change.vNumber, change.method);
    const int newU = surface.m_uSteps, newV = surface.m_vSteps;
    // The test keeps zero out of the divisors and stops a new count of 0 from collapsing the loops
    // onto the origin. Going from 8 to 12 steps scales by 1.5, so u = 16 becomes 24, still two
    // patches in.
    if (oldU > 0 && oldV > 0 && newU > 0 && newV > 0 && (oldU != newU || oldV != newV)) {
        const float uScale = float(newU) / float(oldU), vScale = float(newV) / float(oldV);
        MapTrimLoops(surface, [=](float& u, float& v) {
            u *= uScale;
            v *= vScale;
        });
    }
}

int ForEachPickedSurface(CObjectList& list, bool insideBodies,
                         const std::function<void(CSurface&)>& edit) {
    int edited = list.ForEachObject([&](CModelObject& object) { edit(ObjectAs<CSurface>(object)); },
                                    kStatePicked, kTypeSurface);
    if (!insideBodies)
        return edited;
    // Bodies nest to any depth; an explicit stack keeps deep nesting off the call stack.
    std::vector<CBoolean*> bodies;
    // Bodies must be picked to be collected here, but what lies inside them is edited whatever its
    // own state.
    list.ForEachObject([&](CModelObject& object) { bodies.push_back(&ObjectAs<CBoolean>(object)); },
                       kStatePicked, kTypeBoolean);
    while (!bodies.empty()) {
        CBoolean* body = bodies.back();
        bodies.pop_back();
        // Operands are owned by a single body, so no surface is reached twice. A body's own
        // surfaces are edited before those of the bodies nested in it.
        for (const std::unique_ptr<CModelObject>& operand : body->m_operands) {
            if (!operand)
                continue;
            if (operand->TypeTag() == kTypeSurface) {
                edit(ObjectAs<CSurface>(*operand));
                ++edited;
            } else if (operand->TypeTag() == kTypeBoolean) {
                bodies.push_back(&ObjectAs<CBoolean>(*operand));
            }
        }
    }
    return edited;
}

}  // namespace orvane
