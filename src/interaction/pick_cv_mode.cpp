// The Pick CV mode: control points picked with a click or a band in the current flag bank.
#include "interaction/pick_cv_mode.h"

#include <algorithm>

#include "display/state_color.h"
#include "display/viewport_set.h"
#include "display/wireframe_strokes.h"
#include "interaction/program.h"
#include "model/object_list.h"
#include "model/point_set_object.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// The point sets of every object in state 0: themselves, or a Boolean body's operands.
template <typename Fn>
int ForEachShownPointSet(Fn fn) {
    int count = 0;
    for (CModelObject* object = ObjectList().First(); object; object = object->m_next) {
        if (object->m_state != kStateShown)
            continue;
        ForEachPointSet(*object, [&](CPointSetObject& points) {
            fn(points);
            ++count;
        });
    }
    return count;
}

// The other bank becomes current; it starts as a copy of the old one (copy true) or cleared.
void NewFlagBank(CPointSetObject& points, bool copy) {
    points.SwapPointFlags();
    std::vector<std::int32_t>& flags = points.Flags();
    if (copy)
        flags = points.m_flagBanks[static_cast<std::size_t>(1 - points.m_currentBank)];
    else
        std::fill(flags.begin(), flags.end(), 0);
    flags.resize(points.m_points.size(), 0);
}

// Every control point of the shown objects in every viewport: picked white, the rest visible.
void RedrawShownControlPoints() {
    if (!HasViews())
        return;
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    views.ForEachShown([&](CViewport& viewport) {
        views.PrepareViewport(viewport);
        ForEachShownPointSet([&device](CPointSetObject& points) {
            if (points.m_cvsHidden)
                return;
            StateColor(device, kVisibleColor);
            DrawMarkers(device, points.m_points.data(), points.PointCount());
            DrawPickedControlPoints(device, points);
        });
    });
    views.PrepareViewport();
    views.Present();
}

}  // namespace

void CPickCvMode::OnInstall() {
    ShowPromptId(kStrPickingCvs);
}

int CPickCvMode::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    const std::vector<PickHit> hits = FinishBand(kPickCvModeRoom, DrawControlPointsForPick);
    if (hits.empty())
        return 0;
    ForEachShownPointSet([](CPointSetObject& points) { NewFlagBank(points, true); });
    for (const PickHit& hit : hits) {
        if (hit.count < 2)
            continue;
        // Names from the top of the stack down: the control point's index, then its object.
        auto* points = dynamic_cast<CPointSetObject*>(NamedObject(hit.names[1]));
        const PickName index = hit.names[0];
        if (!points || index < 0 || index >= points->PointCount())
            continue;
        std::int32_t& flag = points->Flags()[static_cast<std::size_t>(index)];
        flag = flag == 0 ? 1 : 0;
    }
    RedrawShownControlPoints();
    WriteSnapshot();
    return 0;
}

int CPickCvMode::OnRightDown(int /*flags*/, int /*x*/, int /*y*/) {
    const int count =
        ForEachShownPointSet([](CPointSetObject& points) { NewFlagBank(points, false); });
    RedrawShownControlPoints();
    if (count > 0)
        WriteSnapshot();
    return 0;
}

}  // namespace orvane
