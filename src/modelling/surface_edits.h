// The Surface menu's edits of a net and its flags: Reverse, V-Curves Reverse, Swap U/V, the
// side flip of key V, Divide and Step, on one surface or on the picked surfaces of a list.
#pragma once

#include <functional>
#include <vector>

#include "model/object_list.h"
#include "model/surface.h"

namespace orvane {

// Every edit leaves a surface whose net does not match its counts (CSurface::NetMatchesCounts)
// alone.

// Row i becomes row nU - 1 - i (points, base points, pick flags); orientation negated. The
// trim loops follow, so they stay on the same part of the surface.
void ReverseSurfaceRows(CSurface& surface);
// Column j becomes column nV - 1 - j in every row; orientation negated; trim loops follow.
void ReverseSurfaceColumns(CSurface& surface);
// Transposes the net (point (i, j) becomes (j, i)) and exchanges the two counts, closed flags,
// start-free flags, end-free flags and steps; orientation negated; trim loops follow.
void SwapSurfaceUV(CSurface& surface);

enum class SurfaceDivision { Both, UCurves, VCurves };

// The net refined parts times along V (every row as a curve with the V ends) and/or along U
// (every column with the U ends, after the rows for Both). Empty points when the surface
// cannot be refined in a direction asked for, or parts <= 0.
struct DividedNet {
    std::vector<Vec3f> points;
    int uCount = 0;
    int vCount = 0;
};
DividedNet DivideSurfaceNet(const CSurface& surface, int parts, SurfaceDivision division);

// Divide of the Surface menu: one PushDeleteLevels, then every picked surface that can be
// refined is replaced by a divided copy appended picked and itself deleted at level -1. With
// nothing divided the push is taken back. Returns how many surfaces were divided.
int DividePickedSurfaces(CObjectList& list, int parts, SurfaceDivision division);

enum class StepMethod { Assign, Multiple, Divide };

// What Step does to each checked direction: Assign sets the steps to number, Multiple
// multiplies them by it (at most kMaxSurfaceSteps), Divide sets them to the quotient
// rounded up (a number of 0 leaves them unchanged).
struct SurfaceStepChange {
    bool u = false;
    bool v = false;
    int uNumber = 8;
    int vNumber = 8;
    StepMethod method = StepMethod::Assign;
};
inline constexpr int kMaxSurfaceSteps = 256;

// The steps that method and number make of steps.
int ChangedSteps(int steps, int number, StepMethod method);
// Changes the checked directions' steps; trim loops, counted in grid cells, follow.
void ApplyStepChange(CSurface& surface, const SurfaceStepChange& change);

// Calls edit on every picked surface (state 1) in list order and, when insideBodies, on every
// surface inside a picked Boolean body, however deeply nested. Returns how many were edited.
int ForEachPickedSurface(CObjectList& list, bool insideBodies,
                         const std::function<void(CSurface&)>& edit);

}  // namespace orvane
