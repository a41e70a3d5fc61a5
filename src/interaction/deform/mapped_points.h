// The control points UV-Map and ProjMap move, and the mappings as the commands run them.
#pragma once

#include <vector>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"
#include "modelling/projection_mapping.h"

namespace orvane {

class CModelObject;
class CObjectList;
class CProgress;

// Every point of the objects in state 1 and the picked points of those in state 0, Boolean
// operands included, of every object but except.
std::vector<Vec3f*> CollectMappedPoints(CObjectList& list, const CModelObject* except);

enum class MappingKind { UvMap, Projection };

// Commits the model and maps the collected points onto target (a curve or a surface) as the
// view of the viewport gives the axes; settings only for Projection. False when nothing moved.
bool MapOntoTarget(CObjectList& list, const CModelObject& target, const Matrix4f& view,
                   MappingKind kind, const ProjMapSettings& settings = {});

enum class MultipleResult {
    Nothing,  // no picked object, or no unpicked curve or surface: the model is unchanged
    Mapped,   // a mapped copy of the picked objects on every target
    Stopped,  // cancelled part-way: the copies made so far stay, every target is shown again
};

// UV-Map Multiple: the picked objects (the sources) are deleted at the newest level, so
// Undelete brings them back, and a mapped copy of them is made on every shown curve and
// surface (the targets), in list order. While it works the targets are set aside (state
// 9999); whatever stops it (progress, an exception), they are shown again and every copy made
// is left picked. Exceptions pass on after that.
MultipleResult UvMapMultiple(CObjectList& list, const Matrix4f& view, CProgress& progress);

}  // namespace orvane
