// The wireframe of a curve: the evaluated curve, its control points, their run labels and the
// picked control points.
#include <cmath>
#include <string>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "display/wireframe_strokes.h"
#include "geometry/tolerances.h"
#include "model/curve.h"

namespace orvane {
// Draws a curve as a line through its control points or as a spline, then adds markers, index
// labels and picked points as the mode allows. ControlPointLabels gives coincident neighbours one
// shared label, so that their numbers do not print over each other, and DrawWireframe places each
// label at the first point of its run.
std::vector<std::string> ControlPointLabels(const std::vector<Vec3f>& points,
                                            std::vector<int>* at) {
    std::vector<std::string> labels;
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n;) {
        int last = i;
        // Each candidate is compared with the run's first point, not its predecessor, so a chain
        // of tiny steps cannot drift into one run. Points P, P, Q, R, R, R give "0.1", "2" and
        // "3..5", with at holding 0, 2, 3.
        while (last + 1 < n &&
               Coincident(points[static_cast<size_t>(last + 1)], points[static_cast<size_t>(i)])) {
            ++last;
        }
        if (last == i) {
            labels.push_back(std::to_string(i));
        } else if (last == i + 1) {
            labels.push_back(std::to_string(i) + "." + std::to_string(last));
        } else {
            labels.push_back(std::to_string(i) + ".." + std::to_string(last));
        }
        if (at != nullptr)
            at->push_back(i);
        i = last + 1;
    }
    return labels;
}

void CCurve::DrawWireframe(CDrawDevice& device, int mode) {
    mode = WireframeMode(mode);
    const int n = PointCount();
    if (n == 0)
        return;
    if (m_steps == 1) {
        DrawPolyline(device, m_points.data(), n, m_closed != 0);
    } else {
        // Quick mode halves the steps only from 4 up, so 8 becomes 4 and 4 becomes 2, while 3
        // stays 3.
        const int steps = mode == kQuickMode && m_steps >= 4 ? m_steps / 2 : m_steps;
        DrawSplinePolyline(device, m_points.data(), n, 1, {m_startFree, m_endFree, m_closed},
                           steps);
    }
    if (mode == kQuickMode || mode == kMeshMode)
        return;
    // The hidden flag counts in normal mode alone; other modes that get this far still show the
    // control points.
    if (mode == kNormalMode && m_cvsHidden)
        return;
    DrawMarkers(device, m_points.data(), n);
    std::vector<int> at;
    const std::vector<std::string> labels = ControlPointLabels(m_points, &at);
    for (size_t k = 0; k < labels.size(); ++k) {
        device.DrawLabel(m_points[static_cast<size_t>(at[k])], labels[k]);
    }
    if (mode == kEditedMode)
        return;
    DrawPickedControlPoints(device, *this);
}

}  // namespace orvane
