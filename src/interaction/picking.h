// Picking over the model: the pick passes that draw objects or control points into the pick
// region, the hit records they leave, and the choice of region from a click or a band.
#pragma once

#include <functional>
#include <vector>

#include "display/draw_device.h"

namespace orvane {

class CModelObject;
class CPointSetObject;

// Room of the hit buffers, in names: the pick mode's holds 2048 object records, the Pick CV
// mode's 2730 control-point records, PickObjectAt's four.
inline constexpr int kPickModeRoom = 4096;
inline constexpr int kPickCvModeRoom = 8192;
inline constexpr int kPickObjectAtRoom = 8;

// Every object from the tail back whose state is 0, 1, 10 or 11 and whose type matches
// (0 matches all): SetName(object) and DrawWireframe in the views' display mode, in Normal
// when that is Shading or Rendering. The newest object is recorded first.
void DrawForPick(CDrawDevice& device, int displayMode, int typeFilter);
// Every object from the tail back whose state is 0: a point set whose CVs are shown names
// itself, then each control point i as PushName, SetName(i), a point, PopName; a Boolean body
// passes the pass on to its operands.
void DrawControlPointsForPick(CDrawDevice& device);

// The pick region of a finished band from (x0, y0) to (x1, y1). A click (both corners the same)
// picks around the point and only its first hit counts (returns true); otherwise a band of zero
// width or height is widened by 2 pixels to each side and all hits count (returns false).
bool ChoosePickRegion(CDrawDevice& device, int x0, int y0, int x1, int y1);

// One hit record: its names from the top of the name stack down.
struct PickHit {
    const PickName* names = nullptr;
    int count = 0;
};
// The first `count` records of a hit buffer (or only the first when firstOnly).
std::vector<PickHit> HitRecords(const std::vector<PickName>& buffer, int count, bool firstOnly);

// A pick name back to the object it names.
inline CModelObject* NamedObject(PickName name) {
    return reinterpret_cast<CModelObject*>(name);
}
inline PickName NameOf(const CModelObject* object) {
    return reinterpret_cast<PickName>(object);
}

// The newest object under the pick square around (x, y) in the active viewport whose type
// matches typeFilter, or nullptr; the object found is redrawn in the candidate colour.
CModelObject* PickObjectAt(int x, int y, int typeFilter);

// The point sets an object's control points belong to: itself, the point-set operands of a
// Boolean body (nested bodies included), or none.
void ForEachPointSet(CModelObject& object, const std::function<void(CPointSetObject&)>& fn);

}  // namespace orvane
