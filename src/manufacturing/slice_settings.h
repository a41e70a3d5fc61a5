// The settings of Cut into Slices, kept for the run of the program, and the grid one run
// derives from them and the solids' extents.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/matrix4f.h"
#include "manufacturing/solid_extents.h"

namespace orvane {

enum class SliceUnit : std::int32_t { Millimetre = 0, Inch = 1, None = 2 };

struct SliceSettings {
    std::string path = "orvn.slc";
    SliceUnit objectUnit = SliceUnit::Millimetre;  // None counts as millimetres
    SliceUnit outputUnit = SliceUnit::Millimetre;  // Millimetre or Inch
    double thickness = 0.0127;                     // millimetres
    bool autoXY = true;
    bool autoZ = true;
};

// The thinnest layer a run accepts, in millimetres.
inline constexpr double kMinSliceThickness = 0.00001;
// The sampling step along X and Y, in millimetres (a quarter of a thousandth of an inch).
inline constexpr double kSliceSampling = 0.00635;

struct SliceGrid {
    double c = 1.0;                             // millimetres per object unit
    double s = 1.0;                             // output units per object unit
    double t = 0.0;                             // layer thickness, object units
    double q = 0.0;                             // sampling step, object units
    Vec3f min;                                  // the solids' box
    std::int64_t nx = 0;                        // samples along X (depth)
    std::int64_t ny = 0;                        // samples along Y (columns)
    std::int64_t nz = 0;                        // layers (scan lines)
    double offX = 0.0, offY = 0.0, offZ = 0.0;  // grid units
    double ex = 0.0, ey = 0.0, ez = 0.0;        // output units per grid step
    bool inch = false;                          // output unit
    bool autoZ = true;                          // leading empty layers are skipped
};

// The grid of a run over box (Valid or not: an empty box gives no samples).
SliceGrid PlanSliceGrid(const SolidBox& box, const SliceSettings& settings);

// The view that maps a model point to column (y - minY) / q, line (z - minZ) / t and depth
// (x - minX) / q.
Matrix4f SlicingView(const SliceGrid& grid);

}  // namespace orvane
