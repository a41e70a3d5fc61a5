// The box of the solids: objects that can bound a volume, enlarged by their Zoom All extents.
#include "manufacturing/solid_extents.h"

#include "display/viewport_set.h"
#include "model/model_object.h"

namespace orvane {

bool IsSolidCandidate(const CModelObject& object) {
    if (object.m_state != kStateShown && object.m_state != kStatePicked)
        return false;
    const ObjectType type = object.TypeTag();
    return type != kTypeCurve && type != kTypeTLine && type != kTypeLight;
}

SolidBox ObjectBox(const CModelObject& object) {
    SolidBox box;
    ObjectExtents(object, box.min, box.max, Identity());
    return box;
}

SolidBox SolidExtents(const CModelObject* first) {
    SolidBox box;
    for (const CModelObject* object = first; object != nullptr; object = object->m_next) {
        if (IsSolidCandidate(*object))
            ObjectExtents(*object, box.min, box.max, Identity());
    }
    return box;
}

}  // namespace orvane
