// The Copy menu's matrices and the copying, cutting and placing of objects.
#include "modelling/copy_operations.h"

#include "model/boolean_body.h"
#include "model/object_cast.h"
#include "model/surface.h"
#include "modelling/curve_shapes.h"
#include "modelling/xform_math.h"

namespace orvane {
namespace {

// Builds the matrices for mirrored, cycled, stepped and turned copies, and applies them to the
// picked objects of a list. It also carries objects through cutting and pasting, where the object
// state links the steps: CutPicked returns clones held outside the list, PasteSet puts copies of
// them in as placing, MovePlacing shifts whatever is placing, and FinishPlacing makes those
// objects picked. Each transform carries a mirrored flag beside its matrix, so that surfaces can
// have their orientation negated after a reflection.
CopyTransform Diagonal(float x, float y, float z) {
    CopyTransform copy;
    copy.matrix(0, 0) = x;
    copy.matrix(1, 1) = y;
    copy.matrix(2, 2) = z;
    // An odd number of reflections reverses handedness.
    const int negated = (x < 0.0f ? 1 : 0) + (y < 0.0f ? 1 : 0) + (z < 0.0f ? 1 : 0);
    copy.mirrored = negated % 2 == 1;
    return copy;
}

}  // namespace

std::vector<CopyTransform> MirrorCopies(const Matrix4f& view, bool vertical) {
    const int axis = WorldAxisOfScreen(view, vertical ? 0 : 1);
    CopyTransform copy;
    copy.matrix(axis, axis) = -1.0f;
    copy.mirrored = true;
    return {copy};
}

// The depth axis keeps its factor of 1, so the copies and the original fill the four quadrants of
// the view plane. With depth axis 2, the point (1, 1, 5) gives (-1, 1, 5), (1, -1, 5) and (-1, -1,
// 5). The copy with two negated axes is a half turn and is not flagged as mirrored.
std::vector<CopyTransform> CycleCopies(const Matrix4f& view) {
    switch (WorldAxisOfScreen(view, 2)) {
        case 0:
            return {Diagonal(1, -1, -1), Diagonal(1, -1, 1), Diagonal(1, 1, -1)};
        case 1:
            return {Diagonal(-1, 1, 1), Diagonal(-1, 1, -1), Diagonal(1, 1, -1)};
        default:
            return {Diagonal(-1, 1, 1), Diagonal(1, -1, 1), Diagonal(-1, -1, 1)};
    }
}

// The original counts as the first of n, so n = 4 gives three copies, with step, its square and
// its cube; n of 1 or less gives none.
std::vector<CopyTransform> StepCopies(const Matrix4f& step, int n) {
    std::vector<CopyTransform> copies;
    Matrix4f power = step;
    for (int i = 1; i < n; ++i) {
        copies.push_back({power, false});
        power = Multiply(power, step);
    }
    return copies;
}

std::vector<CopyTransform> Flip90Copies(const Matrix4f& view, int column, int sign) {
    return {{Flip90Matrix(view, column, sign), false}};
}

// Reaches surfaces inside bodies at any depth by recursion; other object types are left alone.
// Applying it twice restores the original values.
void NegateOrientation(CModelObject& object) {
    if (object.TypeTag() == kTypeSurface) {
        auto& surface = ObjectAs<CSurface>(object);
        surface.m_orientation = -surface.m_orientation;
    } else if (object.TypeTag() == kTypeBoolean) {
        for (const std::unique_ptr<CModelObject>& operand : ObjectAs<CBoolean>(object).m_operands)
            NegateOrientation(*operand);
    }
}

std::vector<CModelObject*> MakeTransformedCopies(CObjectList& list,
                                                 const std::vector<CopyTransform>& transforms) {
    std::vector<CModelObject*> copies;
    if (transforms.empty())
        return copies;
    list.ForEachObject(
        [&](CModelObject& source) {
            for (const CopyTransform& transform : transforms) {
                // Every copy is taken from the source, not from the previous copy, so the
                // transforms do not build on each other. The results are grouped by source, in the
                // order of the transforms.
                CModelObject* copy = list.CopyObject(source);
                copy->Swap(true);
                copy->ApplyMatrix(transform.matrix, kOriginWorld, true);
                if (transform.mirrored)
                    NegateOrientation(*copy);
                copies.push_back(copy);
            }
        },
        kStatePicked, 0);
    return copies;
}

std::vector<std::unique_ptr<CModelObject>> CutPicked(CObjectList& list) {
    std::vector<std::unique_ptr<CModelObject>> clones;
    // This pass only counts, so that cutting with nothing picked does not push an empty delete
    // level.
    if (list.ForEachObject(nullptr, kStatePicked, 0) == 0)
        return clones;
    list.PushDeleteLevels();
    list.ForEachObject(
        [&](CModelObject& object) {
            object.m_state = kStateDeleted;
            object.Commit(true);
            // Clone carries the material name, mapping kind and mapping frame with the header.
            std::unique_ptr<CModelObject> clone = object.Clone();
            // The clone gets a state of its own, apart from the deleted original that stays in the
            // list.
            clone->m_state = kStateDissolved;
            clones.push_back(std::move(clone));
        },
        kStatePicked, 0);
    return clones;
}

// The clones are only read, so one cut set can be pasted repeatedly. The returned pointers refer
// to the new copies in the list, not to the clones.
std::vector<CModelObject*> PasteSet(CObjectList& list,
                                    const std::vector<std::unique_ptr<CModelObject>>& clones,
                                    Vec3f offset) {
    std::vector<CModelObject*> placed;
    for (const std::unique_ptr<CModelObject>& clone : clones) {
        CModelObject* copy = list.CopyObject(*clone);
        copy->m_state = kStatePlacing;
        copy->MoveBy(offset, kOriginWorld, true);
        placed.push_back(copy);
    }
    return placed;
}

// Each offset adds to the earlier moves, so a caller following a pointer passes the change since
// the last call. Returns how many objects were placing.
int MovePlacing(CObjectList& list, Vec3f offset) {
    return list.ForEachObject(
        [offset](CModelObject& object) { object.MoveBy(offset, kOriginWorld, true); },
        kStatePlacing, 0);
}

// Once these objects are picked, MovePlacing no longer finds them, and a second call returns an
// empty result unless something was pasted in between.
std::vector<CModelObject*> FinishPlacing(CObjectList& list) {
    std::vector<CModelObject*> finished;
    list.ForEachObject(
        [&finished](CModelObject& object) {
            object.m_state = kStatePicked;
            finished.push_back(&object);
        },
        kStatePlacing, 0);
    return finished;
}

}  // namespace orvane
