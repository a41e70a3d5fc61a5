// The Copy menu's arithmetic: the matrices of the mirror, cycle, step and quarter-turn copies,
// transformed copies of the picked objects, and cutting and placing for Cut & Paste.
#pragma once

#include <memory>
#include <vector>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"
#include "model/object_list.h"

namespace orvane {

// The state of a pasted copy while the mouse places it; no other command ever sees it.
inline constexpr ObjectState kStatePlacing = 100;

// One copy's transform; mirrored copies reverse handedness, so surfaces turn their orientation.
struct CopyTransform {
    Matrix4f matrix;
    bool mirrored = false;
};

// Vert-Mirror (vertical true): reflection across the world axis of view's horizontal screen
// direction; Hori-Mirror: across that of the vertical direction. One mirrored copy.
std::vector<CopyTransform> MirrorCopies(const Matrix4f& view, bool vertical);

// Cycle: three diagonal matrices that, with the source, fill the four quadrants of the view
// plane; the two single reflections are mirrored, the half turn about the depth axis is not.
std::vector<CopyTransform> CycleCopies(const Matrix4f& view);

// Extend and Revolve: S, S x S, ..., S^(n-1); empty when n <= 1. None is mirrored.
std::vector<CopyTransform> StepCopies(const Matrix4f& step, int n);

// Flip 90: the quarter turn of screen column (1 Up/Down, 0 Left/Right) with the command's sign.
std::vector<CopyTransform> Flip90Copies(const Matrix4f& view, int column, int sign);

// Negates the orientation of a surface, or of every surface inside a Boolean body (nested
// bodies included); other objects are left as they are.
void NegateOrientation(CModelObject& object);

// For every object picked when the call starts, one copy per transform: CopyObject, Swap(true),
// ApplyMatrix(transform, world origin, whole), orientation negated when mirrored. The copies
// are picked and returned in the order made.
std::vector<CModelObject*> MakeTransformedCopies(CObjectList& list,
                                                 const std::vector<CopyTransform>& transforms);

// Cut: with anything picked, pushes the delete levels, deletes every picked object at level -1
// and returns a clone of each (committed first, in list order). The clones are kept out of
// sight (dissolved) so a cut light does not shine. Nothing picked: nothing changes, empty.
std::vector<std::unique_ptr<CModelObject>> CutPicked(CObjectList& list);

// Paste: one copy of every clone appended in state kStatePlacing and moved by offset.
std::vector<CModelObject*> PasteSet(CObjectList& list,
                                    const std::vector<std::unique_ptr<CModelObject>>& clones,
                                    Vec3f offset);
// Every object being placed moved from its base by offset. Returns how many there are.
int MovePlacing(CObjectList& list, Vec3f offset);
// Every object being placed becomes picked. Returns them in list order.
std::vector<CModelObject*> FinishPlacing(CObjectList& list);

}  // namespace orvane
