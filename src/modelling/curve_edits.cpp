// Curve edits on control points and flags, and the list walks that apply them to picked curves.
#include "modelling/curve_edits.h"

#include <numeric>
#include <utility>

#include "model/object_cast.h"

namespace orvane {
namespace {

template <typename T>
void Reorder(std::vector<T>& values, const std::vector<int>& order) {
    // A list whose length differs from the order is left untouched, so an empty one is skipped
    // while its siblings are still permuted.
    if (values.size() != order.size())
        return;
    std::vector<T> reordered(values.size());
    for (size_t i = 0; i < order.size(); ++i)
        reordered[i] = values[order[i]];
    values = std::move(reordered);
}

}  // namespace

std::vector<Vec3f> RefineControlPoints(const Vec3f* points, int count, int stride, SplineEnds ends,
                                       int parts) {
    const std::vector<Vec3f> e = BuildCurveEvalPoints(points, count, stride, ends);
    std::vector<Vec3f> refined = DivideCurvePoints(e.data(), static_cast<int>(e.size()), parts);
    // Returning here keeps the iterator arithmetic below from stepping outside an empty vector.
    if (refined.empty())
        return refined;
    // Closed takes precedence over the free flags: a closed curve loses one point in front and two
    // at the back even if both ends are marked free.
    const int dropFront = (ends.closed || !ends.startFree) ? 1 : 0;
    const int dropBack = ends.closed ? 2 : (ends.endFree ? 0 : 1);
    return std::vector<Vec3f>(refined.begin() + dropFront, refined.end() - dropBack);
}

void ReorderPoints(CPointSetObject& object, const std::vector<int>& order) {
    Reorder(object.m_points, order);
    Reorder(object.m_basePoints, order);
    Reorder(object.m_flagBanks[0], order);
    Reorder(object.m_flagBanks[1], order);
}

void ReverseCurve(CCurve& curve) {
    std::vector<int> order(curve.m_points.size());
    // Filling through reverse iterators puts 0 in the last entry, so four points give the order 3,
    // 2, 1, 0.
    std::iota(order.rbegin(), order.rend(), 0);
    ReorderPoints(curve, order);
    std::swap(curve.m_startFree, curve.m_endFree);
}

std::vector<Vec3f> DividedCurvePoints(const CCurve& curve, int parts) {
    const SplineEnds ends{curve.m_startFree, curve.m_endFree, curve.m_closed};
    return RefineControlPoints(curve.m_points.data(), curve.PointCount(), 1, ends, parts);
}

int ForEachPickedCurve(CObjectList& list, const std::function<void(CCurve&)>& edit) {
    // The type filter is what makes the cast to CCurve valid.
    return list.ForEachObject([&](CModelObject& object) { edit(ObjectAs<CCurve>(object)); },
                              kStatePicked, kTypeCurve);
}

int DividePickedCurves(CObjectList& list, int parts) {
    // Pushed before the walk, so that level -1 holds only the curves this command deletes.
    list.PushDeleteLevels();
    // Counted separately because the walk's own total includes curves that could not be refined.
    int divided = 0;
    ForEachPickedCurve(list, [&](CCurve& curve) {
        std::vector<Vec3f> refined = DividedCurvePoints(curve, parts);
        // Leaves only the lambda, before any copy is made; the walk goes on to the next curve.
        if (refined.empty())
            return;
        auto& copy = static_cast<CCurve&>(*list.CopyObject(curve));
        copy.SetPoints(std::move(refined));
        curve.m_state = kStateDeleted;
        ++divided;
    });
    if (divided == 0)
        list.PopDeleteLevels();
    return divided;
}

}  // namespace orvane
