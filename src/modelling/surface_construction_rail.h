// The rail surface: a section normalised to a unit width and carried, row by row, between one,
// two or three rail curves at their control points of the same index.
#pragma once

#include <memory>
#include <vector>

#include "geometry/matrix4f.h"
#include "model/curve.h"
#include "model/surface.h"

namespace orvane {

// The rail choices of the dialog, in its order.
enum class RailKind : int { Vertical, Horizontal, Loop, FixedSize, Scale, SemiScale, ThreeRails };
// The section choices.
enum class RailSection : int { Single, Dual, Mirror, Multiple, Circular };

// How many rail curves the kind needs: 1 for Vertical, Horizontal and Loop, 3 for 3 Rails,
// else 2.
int RailCurveCount(RailKind kind);
// How many sections are picked: none for Circular, two for Dual and Mirror, else one.
int RailSectionCount(RailSection section);

struct RailOptions {
    RailKind kind = RailKind::Scale;
    RailSection section = RailSection::Single;
    bool widthFromZero = false;   // "-|-->|" for the width: the section's own x = 0 is kept
    bool heightFromZero = false;  // the same for the height
    bool byHeight = false;        // "Height": the section runs from the Bottom to the Top rail
};

// Whether b may stand beside a: the same count and closed, start-free and end-free flags.
bool SameCurveShape(const CCurve& a, const CCurve& b);

// The surface, U from the first rail and V from the first section (the circle of Pipe Circular
// for Circular). Dual blends its sections from the first row to the last, Mirror goes out to
// the second half way and back, Multiple places section k at row sectionRows[k] (rising) and
// blends between them. nullptr when a rail or section is missing, empty or mismatched.
// viewMatrix gives the axes of the one-rail kinds and of sections without a plane.
std::unique_ptr<CSurface> RailSurface(const RailOptions& options,
                                      const std::vector<const CCurve*>& rails,
                                      const std::vector<const CCurve*>& sections,
                                      const Matrix4f& viewMatrix,
                                      const std::vector<int>& sectionRows = {});

}  // namespace orvane
