// Forming Boolean bodies from the picked objects and taking picked bodies apart again. Both only
// relink objects: no geometry is computed, so nothing is lost either way.
#pragma once

#include <cstddef>

#include "model/boolean_body.h"
#include "model/object_list.h"

namespace orvane {

// Solids a body can combine: surfaces, polygon meshes, blocks, jewels and bodies.
bool IsBooleanOperand(const CModelObject& object);

// How many bodies deep object is: 0 for a plain object, 1 for a body of plain operands.
std::size_t BooleanNestingDepth(const CModelObject& object);

// Every picked admissible object, and minuend (when given, whatever its state), moves out of
// the list into a new body with operation op, in list order with minuend first and picked.
// The body is appended picked, without a material name of its own. With fewer than two such
// objects, or when the body would nest deeper than a design may hold, the list is left as it
// was and nullptr is returned.
CBoolean* FormBoolean(CObjectList& list, BooleanOperation op, CModelObject* minuend);

// Every picked body becomes dissolved and hands its operands, in order and with their own
// states, to the tail of the list. Returns how many bodies were taken apart.
int DissolvePickedBodies(CObjectList& list);

}  // namespace orvane
