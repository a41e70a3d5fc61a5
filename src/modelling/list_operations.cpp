// Pick filters, Hide, Unhide, SwapHide, Delete and Undelete as operations on an object list.
#include "modelling/list_operations.h"

namespace orvane {

std::vector<CModelObject*> PickShownObjects(CObjectList& list, int typeFilter) {
    std::vector<CModelObject*> changed;
    // The callback changes the state that the walk filters on, so a second call finds these
    // objects picked and leaves them out.
    list.ForEachObject(
        [&changed](CModelObject& object) {
            object.m_state = kStatePicked;
            changed.push_back(&object);
        },
        kStateShown, typeFilter);
    return changed;
}

int HidePicked(CObjectList& list) {
    return list.ForEachObject([](CModelObject& object) { object.m_state = kStateHiddenPicked; },
                              kStatePicked, 0);
}

int UnhideAll(CObjectList& list) {
    int changed = 0;
    list.ForEachObject(
        [&changed](CModelObject& object) {
            if (object.m_state == kStateHidden || object.m_state == kStateHiddenPicked) {
                // Hidden states lie two above their shown counterparts, so subtracting 2 keeps the
                // pick: 3 becomes 1 and 2 becomes 0. The separate counter is needed because the
                // walk also visits objects that do not change.
                object.m_state -= 2;
                ++changed;
            }
        },
        -1, 0);
    return changed;
}

int SwapHidden(CObjectList& list) {
    int changed = 0;
    list.ForEachObject(
        [&changed](CModelObject& object) {
            if (object.m_state == kStateShown || object.m_state == kStatePicked) {
                object.m_state += 2;
                // The two cases must exclude each other: tested one after the other, an object
                // just raised from 0 to 2 would be lowered straight back.
                ++changed;
            } else if (object.m_state == kStateHidden || object.m_state == kStateHiddenPicked) {
                object.m_state -= 2;
                ++changed;
            }
        },
        -1, 0);
    return changed;
}

int DeletePicked(CObjectList& list) {
    // Earlier deletions have to move down a level before anything new is marked, or both would
    // share kStateDeleted and a single undelete would bring them back together.
    list.PushDeleteLevels();
    const int deleted = list.ForEachObject(
        [](CModelObject& object) { object.m_state = kStateDeleted; }, kStatePicked, 0);
    if (deleted == 0)
        list.PopDeleteLevels();
    return deleted;
}

void UndeleteLast(CObjectList& list) {
    list.PopDeleteLevels();
}

}  // namespace orvane
