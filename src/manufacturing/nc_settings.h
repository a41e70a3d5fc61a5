// The settings of one NC program run (Misc > NC program, dialog 161) and of Show NC program
// (dialog 165), with their initial values.
#pragma once

#include <string>

#include "geometry/vec3f.h"

namespace orvane {

enum class NcToolShape { BallPoint = 0, FlatEnd = 1 };
enum class NcPasses { Altogether = 0, Roughing = 1, FineCut = 2 };

struct NcSettings {
    Vec3f corner1{-10.0f, -10.0f, -10.0f};  // the stock block, in output units (after scale)
    Vec3f corner2{10.0f, 10.0f, 10.0f};
    float fineX = 0.1f;  // fine cutting steps and the allowance the roughing leaves
    float fineY = 0.1f;
    float fineZ = 0.1f;
    float roughY = 1.0f;  // roughing row spacing and layer depth
    float roughZ = 1.0f;
    float toolDiameter = 1.0f;
    float offsetRadius = 0.0f;
    float rounding = 0.001f;
    float scale = 1.0f;  // output units per model unit
    NcToolShape tool = NcToolShape::BallPoint;
    NcPasses passes = NcPasses::Altogether;
    bool negative = false;
    std::string fileName = "orvn.nc";
};

struct ShowNcSettings {
    std::string fileName = "orvn.nc";
    float scale = 1.0f;
};

}  // namespace orvane
