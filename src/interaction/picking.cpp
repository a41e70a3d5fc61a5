// The pick passes over the object list and the hit records they leave.
#include "interaction/picking.h"

#include <algorithm>

#include "display/state_color.h"
#include "display/viewport_set.h"
#include "model/boolean_body.h"
#include "model/object_list.h"
#include "model/point_set_object.h"

namespace orvane {
namespace {

// Draws objects or control points with names attached, then turns the names the device recorded
// into hits. A pass sets an object's name before its geometry, and control points push their index
// on top, so a record reads index first, then object. Callers bracket a pass with BeginPick and
// EndPick, having chosen the region beforehand, and give the buffer and count to HitRecords.
// PickObjectAt runs that whole sequence for a single pixel.
bool PickableState(ObjectState state) {
    return state == kStateShown || state == kStatePicked || state == 10 || state == 11;
}

void DrawPointsForPick(CDrawDevice& device, CModelObject& object) {
    ForEachPointSet(object, [&device](CPointSetObject& points) {
        if (points.m_cvsHidden)
            return;
        device.SetName(NameOf(&points));
        for (int i = 0; i < points.PointCount(); ++i) {
            // The push keeps the point set's name underneath while the index takes the top place;
            // the pop uncovers it again for the next point. Point 5 thus leaves the two names 5,
            // then the set.
            device.PushName();
            device.SetName(i);
            device.BeginPrimitive(kPoints);
            device.Vertex(points.m_points[static_cast<std::size_t>(i)]);
            device.EndPrimitive();
            device.PopName();
        }
    });
}

}  // namespace

void DrawForPick(CDrawDevice& device, int displayMode, int typeFilter) {
    const int mode = displayMode >= 100 ? kNormalMode : displayMode;
    const CModelObject* head = ObjectList().Sentinel();
    // The walk ends at the sentinel, not at null, so an empty list must have its sentinel as its
    // tail.
    for (CModelObject* object = ObjectList().Tail(); object != head; object = object->m_prev) {
        if (!PickableState(object->m_state))
            continue;
        if (typeFilter != 0 && object->TypeTag() != typeFilter)
            continue;
        device.SetName(NameOf(object));
        object->DrawWireframe(device, mode);
    }
}

void DrawControlPointsForPick(CDrawDevice& device) {
    const CModelObject* head = ObjectList().Sentinel();
    for (CModelObject* object = ObjectList().Tail(); object != head; object = object->m_prev)
        if (object->m_state == kStateShown)
            DrawPointsForPick(device, *object);
}

bool ChoosePickRegion(CDrawDevice& device, int x0, int y0, int x1, int y1) {
    if (x0 == x1 && y0 == y1) {
        device.PickAroundPoint(x0, y0);
        return true;
    }
    // A click has already returned, so at most one of the two widenings applies. A vertical band
    // at x = 50 becomes 48 to 52, with its height unchanged.
    if (x0 == x1) {
        x0 -= 2;
        x1 += 2;
    }
    if (y0 == y1) {
        y0 -= 2;
        y1 += 2;
    }
    device.PickInRectangle(x0, y0, x1, y1);
    return false;
}

std::vector<PickHit> HitRecords(const std::vector<PickName>& buffer, int count, bool firstOnly) {
    std::vector<PickHit> hits;
    std::size_t at = 0;
    for (int k = 0; k < count && at < buffer.size(); ++k) {
        // Each record is a name count followed by that many names. With {1, A, 2, 5, B} and a
        // count of 2, the first hit is {A}, at moves to 2, and the second is {5, B}. A negative
        // length or one running past the buffer ends the reading, and the hits found so far are
        // kept.
        const int n = static_cast<int>(buffer[at]);
        if (n < 0 || at + 1 + static_cast<std::size_t>(n) > buffer.size())
            break;
        hits.push_back({buffer.data() + at + 1, n});
        at += 1 + static_cast<std::size_t>(n);
        if (firstOnly)
            break;
    }
    return hits;
}

CModelObject* PickObjectAt(int x, int y, int typeFilter) {
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    views.PrepareViewport();
    device.PickAroundPoint(x, y);
    std::vector<PickName> buffer(kPickObjectAtRoom);
    device.BeginPick(buffer.data(), kPickObjectAtRoom);
    DrawForPick(device, views.m_displayMode, typeFilter);
    const int count = device.EndPick();
    const std::vector<PickHit> hits = HitRecords(buffer, count, true);
    if (hits.empty() || hits[0].count < 1)
        return nullptr;
    CModelObject* object = NamedObject(hits[0].names[0]);
    // DrawForPick maps modes of 100 and above to kNormalMode for its own pass; the highlight needs
    // the same mapping in the views' member, which is put back right after the redraw.
    const int displayMode = views.m_displayMode;
    if (displayMode >= 100)
        views.m_displayMode = kNormalMode;
    views.RedrawObject(*object, kReferenceColor);
    views.m_displayMode = displayMode;
    return object;
}

void ForEachPointSet(CModelObject& object, const std::function<void(CPointSetObject&)>& fn) {
    // Bodies may nest to any depth, so the walk keeps its own stack.
    std::vector<CModelObject*> pending{&object};
    while (!pending.empty()) {
        CModelObject* next = pending.back();
        pending.pop_back();
        if (auto* points = dynamic_cast<CPointSetObject*>(next)) {
            fn(*points);
        } else if (auto* body = dynamic_cast<CBoolean*>(next)) {
            // Pushing in reverse makes the first operand come off the stack first. For operands A
            // and B, A and everything nested in it is visited before B.
            for (auto operand = body->m_operands.rbegin(); operand != body->m_operands.rend();
                 ++operand)
                pending.push_back(operand->get());
        }
    }
}

}  // namespace orvane
