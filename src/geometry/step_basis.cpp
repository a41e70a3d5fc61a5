// Step tables of the uniform cubic B-spline and the two per-thread step caches.
#include "geometry/step_basis.h"

namespace orvane {
namespace {

thread_local StepCache g_curveSteps;
thread_local StepCache g_surfaceSteps;

}  // namespace

StepBasis MakeStepBasis(int steps) {
    if (steps <= 0)
        return StepCache{}.basis;
    // Every intermediate is a float, so the table is the same on every compiler and platform.
    const float h = 1.0f / static_cast<float>(steps);
    const float h2 = h * h;
    const float h3 = h2 * h;
    StepBasis b;
    const float value[4] = {kOneSixth, kTwoThirds, kOneSixth, 0.0f};
    const float first[4] = {h2 / 2 - h / 2 - h3 / 6, h3 / 2 - h2, (h + h2) / 2 - h3 / 2, h3 / 6};
    const float second[4] = {h2 - h3, 3 * h3 - 2 * h2, h2 - 3 * h3, h3};
    const float third[4] = {-h3, 3 * h3, -3 * h3, h3};
    for (int j = 0; j < 4; ++j) {
        b.row[0][j] = value[j];
        b.row[1][j] = first[j];
        b.row[2][j] = second[j];
        b.row[3][j] = third[j];
    }
    return b;
}

const StepCache& UpdateSteps(StepCache& cache, int steps) {
    if (steps < 0)
        steps = 0;
    if (steps != cache.steps) {
        cache.basis = MakeStepBasis(steps);
        cache.steps = steps;
    }
    return cache;
}

StepCache& CurveSteps() {
    return g_curveSteps;
}
StepCache& SurfaceSteps() {
    return g_surfaceSteps;
}

}  // namespace orvane
