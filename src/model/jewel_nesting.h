// The one nesting rule of every walk over jewels (drawing, extents, picking, shading, every
// export): a jewel stands for a gem of the library, a gem may itself place jewels, and a walk
// follows at most kMaxJewelNesting jewels inside each other, so a gem library whose gems place
// each other, or themselves, cannot recurse without end.
#pragma once

namespace orvane {

class CGemLibrary;
class CJewel;
class CModelObject;

// A gem is a stone; one that places jewels of its own is already more than any library
// makes. A few levels also keep a library whose gems place several of each other from
// multiplying the walk at every level.
inline constexpr int kMaxJewelNesting = 4;

// The gem jewel stands for in a walk already inside depth jewels (0 at the top), or nullptr
// when gems is nullptr, holds no such gem, or the walk may go no deeper. A walk that descends
// into the gem passes depth + 1 on.
const CModelObject* NestedGem(const CJewel& jewel, const CGemLibrary* gems, int depth);

}  // namespace orvane
