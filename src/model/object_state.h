// ObjectState and ObjectType: the integer state every object carries and the class tags.
#pragma once

#include <cstdint>

namespace orvane {

// 0 shown, 1 picked, 2 hidden, 3 hidden and picked, -1, -2 ... deleted at that depth,
// -99 dissolved, 10 and 11 transient during XForm. Only 0 and 1 are drawn and picked.
using ObjectState = std::int32_t;

inline constexpr ObjectState kStateShown = 0;
inline constexpr ObjectState kStatePicked = 1;
inline constexpr ObjectState kStateHidden = 2;
inline constexpr ObjectState kStateHiddenPicked = 3;
inline constexpr ObjectState kStateDeleted = -1;
inline constexpr ObjectState kStateDissolved = -99;
inline constexpr ObjectState kStateTransientOffset = 10;

// The value of TypeTag, also the record tag of the design file. 0: display-only objects.
enum ObjectType : std::int32_t {
    kTypeDisplayOnly = 0,
    kTypeCurve = 2,
    kTypeSurface = 3,
    kTypePolyMesh = 4,
    kTypeBlock = 5,
    kTypeBoolean = 32,
    kTypeTLine = 90,
    kTypeJewel = 99,
    kTypeLight = 100,
};

// Category: 0 plain, 1 point set, 2 placed.
enum ObjectCategory : int { kCategoryPlain = 0, kCategoryPointSet = 1, kCategoryPlaced = 2 };

// Origin modes of the transform slots: world origin, object axes, object origin.
enum OriginMode : int { kOriginWorld = 0, kOriginObjectAxes = 1, kOriginObjectOrigin = 2 };

}  // namespace orvane
