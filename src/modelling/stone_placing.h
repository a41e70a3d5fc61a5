// Placing a gem of the library on a surface: the stone's frame from a surface point and
// normal, the typed values it accepts, and the jewel it becomes.
#pragma once

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"
#include "modelling/stone_shape.h"

namespace orvane {

class CJewel;
class CObjectList;

// Typed values outside these are refused before anything is made (millimetres).
inline constexpr double kMinStoneSize = 0.1;
inline constexpr double kMaxStoneSize = 50.0;
inline constexpr double kMaxClearance = 1.0;
inline constexpr double kMinProngDiameter = 0.05;

// Where one stone goes: the girdle centre, the unit direction its table faces, a unit
// direction across it (perpendicular to the normal: the length of an oval or marquise lies
// along it) and its size across the girdle.
struct StoneFrame {
    Vec3f girdleCentre;
    Vec3f normal;
    Vec3f across;
    double size = 0.0;
};

// The frame of a stone on surface point `point` with unit normal `normal`, its girdle depth
// below the surface (negative: above). `along` gives the stone's length direction; when it is
// (nearly) parallel to the normal any perpendicular is taken.
StoneFrame FrameOnSurface(Vec3f point, Vec3f normal, Vec3f along, double size, double depth);

// The placement that carries the gem of shape into frame: the girdle centre onto the frame's,
// the table along the normal, the larger girdle extent scaled to the size.
Matrix4f StonePlacement(const GemShape& shape, const StoneFrame& frame);

// 0 when size and depth are fit to place a stone, otherwise the id of the message that says why
// not (the size outside kMinStoneSize .. kMaxStoneSize, the depth more than the size either
// way, or either not a number).
int CheckStoneValues(double size, double depth);

// Appends the jewel of gemIndex placed in frame (picked, material kJewelMaterial).
CJewel& AppendStone(CObjectList& list, int gemIndex, const GemShape& shape,
                    const StoneFrame& frame);

}  // namespace orvane
