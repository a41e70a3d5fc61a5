// CModelObject: the base of every object in the model, with its fifteen virtual operations.
#pragma once

#include <memory>
#include <string>

#include "geometry/matrix_pair.h"
#include "model/object_state.h"

namespace orvane {

class CByteReader;
class CByteWriter;
class CDrawDevice;
class ObjectTransform;
struct CRenderNode;
struct ScanBuild;

// Objects are linked into one list (or a free chain) through m_prev and m_next; whoever holds
// the chain owns the objects. Copying goes through Clone; the copy constructors are protected
// and serve only Clone, so that a class's copy takes every field its members declare.
class CModelObject {
public:
    CModelObject() = default;
    CModelObject& operator=(const CModelObject&) = delete;

    // Slot 0: 0 plain, 1 point set, 2 placed.
    virtual int Category() const { return kCategoryPlain; }
    // Slot 1: the object's shading polygons in the given matrix (its coordinates to view
    // space) for the scene build describes, or nothing. Reads the object only.
    virtual std::unique_ptr<CRenderNode> BuildShadingMesh(Matrix4f matrix,
                                                          const ScanBuild& build) const;
    // Slot 2: point sets make the other flag bank current.
    virtual void SwapPointFlags() {}
    // Slot 3: whole swaps the frames (and placement); point sets always swap points.
    virtual void Swap(bool whole);
    // Slot 4: whole commits the frames (and placement); point sets always commit points.
    virtual void Commit(bool whole);
    // Slots 5-8 compute current from base and never touch base.
    virtual void ApplyMatrix(const Matrix4f& matrix, int originMode, bool whole);
    virtual void MoveBy(Vec3f offset, int originMode, bool whole);
    virtual void SizeBy(double factor, int originMode, bool whole);
    virtual void SizeAxesBy(Vec3f factors, int originMode, bool whole);
    // Slot 9: releases what the object owns.
    virtual ~CModelObject();
    // Slot 10: the ObjectType.
    virtual ObjectType TypeTag() const { return kTypeDisplayOnly; }
    // Slot 11: draws the object through the device in display mode `mode`.
    virtual void DrawWireframe(CDrawDevice& device, int mode);
    // Slot 12: a deep copy of fields and owned data; links are left empty.
    virtual std::unique_ptr<CModelObject> Clone() const;
    // Slot 13: reads the fields after the type tag; false when the record is cut short or bad.
    virtual bool ReadBody(CByteReader& reader);
    // Slot 14: writes the type tag and the fields.
    virtual void WriteBody(CByteWriter& writer) const;

    // Header fields, in order.
    CModelObject* m_prev = nullptr;
    CModelObject* m_next = nullptr;
    ObjectState m_state = kStateShown;
    MatrixPair m_objectFrame;
    std::int32_t m_mappingKind = 0;
    MatrixPair m_mappingFrame;
    std::string m_materialName;  // empty: no material name

protected:
    // The header fields except the links, which stay empty (the start of every Clone).
    CModelObject(const CModelObject& source);
    // Copies the header fields except the links (for a Clone that cannot copy-construct).
    void CopyHeaderFrom(const CModelObject& source);
    // whole: current of the object frame and the mapping frame from their base.
    void TransformFrames(const ObjectTransform& transform, bool whole);
};

}  // namespace orvane
