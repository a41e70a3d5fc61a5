// Making a block from the picked curves: they become its outlines and are consumed.
#pragma once

#include <cstdint>

#include "geometry/matrix4f.h"

namespace orvane {

class CBlock;
class CObjectList;

// The choices of the Block dialog.
struct BlockSettings {
    std::int32_t frontEnd = 0;  // BlockEndKind
    std::int32_t rearEnd = 0;
    float length = 1.0f;
    float radius = 1.0f;
};

struct BlockBuilt {
    int consumed = 0;         // picked curves deleted
    CBlock* block = nullptr;  // nullptr when none had three or more control points
};

// Every picked curve is deleted at a new delete level (none is pushed when no curve is picked);
// those with three or more control points become the outlines, in list order, with the view's
// horizontal, vertical and depth axes as the block's axes (three different axes even in a
// turned 3D view). The generated block is appended (picked).
BlockBuilt BuildBlockFromPickedCurves(CObjectList& list, const BlockSettings& settings,
                                      const Matrix4f& view);

}  // namespace orvane
