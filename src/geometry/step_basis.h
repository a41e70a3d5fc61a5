// The uniform cubic B-spline basis, the forward-difference step tables built from it, and the
// two step caches (CurveSteps for curves and the V direction of surfaces, SurfaceSteps for U).
#pragma once

#include "geometry/matrix4f.h"

namespace orvane {

inline constexpr float kOneSixth = 0.16666667f;
inline constexpr float kTwoThirds = 0.6666667f;

// Power-basis matrix of the uniform cubic B-spline: one span with control points E0..E3 is
// C(t) = (1, t, t^2, t^3) x BsplineBasis x (E0, E1, E2, E3), t in [0, 1].
inline constexpr Matrix4f BsplineBasis{{kOneSixth, kTwoThirds, kOneSixth, 0.0f,  //
                                        -0.5f, 0.0f, 0.5f, 0.0f,                 //
                                        0.5f, -1.0f, 0.5f, 0.0f,                 //
                                        -kOneSixth, 0.5f, -0.5f, kOneSixth}};

// Forward-difference table for s steps per span: rows are the value at t = 0 and the first,
// second and third differences per step of 1/s; columns multiply E0, E1, E2, E3.
struct StepBasis {
    float row[4][4] = {};

    friend bool operator==(const StepBasis&, const StepBasis&) = default;
};

// The table for s steps, every entry rounded to float. For s <= 0 the
// control polygon table: value (0, 1, 0, 0), first difference (0, -1, 1, 0), the rest 0.
StepBasis MakeStepBasis(int steps);

// A step count and its table. steps is never negative; 0 selects the control polygon table.
struct StepCache {
    int steps = 0;
    StepBasis basis{{{0, 1, 0, 0}, {0, -1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
};

// Steps per span actually taken by an evaluation: the cached count, or 1 when it is 0.
constexpr int EffectiveSteps(const StepCache& cache) {
    return cache.steps > 0 ? cache.steps : 1;
}

// Brings cache up to steps (negative raised to 0), rebuilding the table only on a change.
const StepCache& UpdateSteps(StepCache& cache, int steps);

// The caches are global by design, one instance per thread so that a worker thread
// evaluating geometry can never see another thread's table half rebuilt.
StepCache& CurveSteps();
StepCache& SurfaceSteps();

}  // namespace orvane
