// The derived values of a slicing run.
#include <algorithm>
#include <cmath>

#include "manufacturing/slice_settings.h"

namespace orvane {
namespace {

// Samples covering extent at step; a thousandth of a step of float rounding in the extents
// must not add a sample (a 1 mm cube at 0.1 mm would get an eleventh, empty layer).
std::int64_t Steps(double extent, double step) {
    return static_cast<std::int64_t>(std::max(0.0, std::ceil(std::fabs(extent) / step - 0.001)));
}

}  // namespace

SliceGrid PlanSliceGrid(const SolidBox& box, const SliceSettings& settings) {
    SliceGrid g;
    g.c = settings.objectUnit == SliceUnit::Inch ? 25.4 : 1.0;
    g.autoZ = settings.autoZ;
    g.inch = settings.outputUnit == SliceUnit::Inch;
    g.s = g.inch ? g.c * 0.03937007874015748 : g.c;
    g.t = settings.thickness / g.c;
    g.q = kSliceSampling / g.c;
    g.min = box.min;
    if (box.Valid()) {
        g.nx = Steps(static_cast<double>(box.max.x) - box.min.x, g.q);
        g.ny = Steps(static_cast<double>(box.max.y) - box.min.y, g.q);
        g.nz = Steps(static_cast<double>(box.max.z) - box.min.z, g.t);
    }
    g.offX = settings.autoXY ? 2000.0 : box.min.x / g.q;
    g.offY = settings.autoXY ? 2000.0 : box.min.y / g.q;
    g.offZ = settings.autoZ ? 0.0 : box.min.z / g.t;
    if (!box.Valid()) {
        g.offX = settings.autoXY ? 2000.0 : 0.0;
        g.offY = g.offX;
        g.offZ = 0.0;
    }
    g.ex = g.s * g.q;
    g.ey = g.s * g.q;
    g.ez = g.s * g.t;
    return g;
}

Matrix4f SlicingView(const SliceGrid& grid) {
    Matrix4f view;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            view(r, c) = 0.0f;
    view(0, 2) = static_cast<float>(1.0 / grid.q);
    view(1, 0) = static_cast<float>(1.0 / grid.q);
    view(2, 1) = static_cast<float>(1.0 / grid.t);
    view(3, 0) = static_cast<float>(-grid.min.y / grid.q);
    view(3, 1) = static_cast<float>(-grid.min.z / grid.t);
    view(3, 2) = static_cast<float>(-grid.min.x / grid.q);
    view(3, 3) = 1.0f;
    return view;
}

}  // namespace orvane
