// Ring blanks: a band of a given inner diameter, width and thickness as one closed B-spline
// surface of revolution about the Y axis (seen round in the front view), and the check of the
// typed values before anything is made.
#pragma once

#include <memory>

#include "model/surface.h"

namespace orvane {

enum class RingProfile { kFlat = 0, kComfortFit = 1, kDShaped = 2 };

// All lengths in millimetres (model units).
struct RingBlankShape {
    double innerDiameter = 17.32;
    double width = 4.0;
    double thickness = 1.6;
    RingProfile profile = RingProfile::kComfortFit;
};

// The widths and thicknesses a blank may have.
inline constexpr double kMinRingWidth = 0.5;
inline constexpr double kMaxRingWidth = 30.0;
inline constexpr double kMinRingThickness = 0.3;
inline constexpr double kMaxRingThickness = 10.0;
// Rows round the axis: enough that the band is round to a ten-thousandth of its diameter.
inline constexpr int kRingBlankRows = 32;

enum class RingBlankProblem { kNone, kBadDiameter, kBadWidth, kBadThickness };

// kNone when every value is finite and within its limits (the diameter above 0 and at most
// 100 mm, width kMinRingWidth to kMaxRingWidth, thickness kMinRingThickness to
// kMaxRingThickness); otherwise the first value that is not.
RingBlankProblem CheckRingBlank(const RingBlankShape& shape);

// The band: kRingBlankRows rows round the Y axis through the origin (U closed), each the closed
// profile (V closed) in the plane of its angle; the innermost points of the band lie exactly
// innerDiameter / 2 from the axis at the row knots (a comfort fit's at the middle of its width,
// the others' along the whole inner face), the band spans y = -width/2 .. width/2 and reaches
// innerDiameter / 2 + thickness. Normals point out of the metal. nullptr when CheckRingBlank
// refuses the shape.
std::unique_ptr<CSurface> MakeRingBlank(const RingBlankShape& shape);

}  // namespace orvane
