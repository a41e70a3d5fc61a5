// ReadDesign, WriteDesign and the record factory.
#include "model/design_file.h"

#include "model/block.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"

namespace orvane {

// Turns marked records into objects and an object list back into marked records. ReadDesign checks
// the magic and calls ReadObject at each record mark; that picks the class through CreateObject
// and lets its ReadBody parse the rest. Finished objects collect in a CObjectChain, which gives
// them up either as linked raw pointers or as separate unique_ptrs and is empty afterwards.
// WriteDesign follows the next links and frames each object it keeps with the same marks.
CModelObject* CObjectChain::ReleaseChain() {
    CModelObject* first = nullptr;
    CModelObject* last = nullptr;
    for (std::unique_ptr<CModelObject>& object : m_objects) {
        CModelObject* next = object.release();
        next->m_prev = last;
        next->m_next = nullptr;
        if (last)
            last->m_next = next;
        else
            first = next;
        last = next;
    }
    // By now each entry is a null unique_ptr; dropping them brings Count() to 0 and keeps a later
    // Append from following nulls.
    m_objects.clear();
    return first;
}

std::vector<std::unique_ptr<CModelObject>> CObjectChain::ReleaseObjects() {
    std::vector<std::unique_ptr<CModelObject>> objects = std::move(m_objects);
    m_objects.clear();
    for (auto& object : objects) {
        object->m_prev = nullptr;
        object->m_next = nullptr;
    }
    return objects;
}

std::unique_ptr<CModelObject> CreateObject(std::int32_t tag) {
    switch (tag) {
        case kTypeCurve:
            return std::make_unique<CCurve>();
        case kTypeSurface:
            return std::make_unique<CSurface>();
        case kTypePolyMesh:
            return std::make_unique<CPolyMesh>();
        case kTypeBlock:
            return std::make_unique<CBlock>();
        case kTypeBoolean:
            return std::make_unique<CBoolean>();
        case kTypeTLine:
            return std::make_unique<CTLine>();
        case kTypeJewel:
            return std::make_unique<CJewel>();
        case kTypeLight:
            return std::make_unique<CLight>();
        default:
            return nullptr;
    }
}

ReadObjectResult ReadObject(CByteReader& reader) {
    std::int32_t tag = 0;
    if (!reader.ReadInt32(tag))
        return {nullptr, RecordStatus::kBad};
    std::unique_ptr<CModelObject> object = CreateObject(tag);
    if (!object)
        return {nullptr, RecordStatus::kUnknownTag};
    // A half-filled object is destroyed on this return, so a caller gets a complete object or
    // none.
    if (!object->ReadBody(reader))
        return {nullptr, RecordStatus::kBad};
    return {std::move(object), RecordStatus::kRead};
}

// A file with the magic, ':' and a good record, then ':' and an unknown tag, then '#' returns 1
// and adds 1 to m_droppedRecords. Magic and '#' alone return 0, which differs from the -1 of a
// wrong magic.
int ReadDesign(CByteReader& reader, CObjectChain& chain) {
    for (char expected : kDesignMagic) {
        std::uint8_t byte = 0;
        if (!reader.ReadByte(byte) || byte != static_cast<std::uint8_t>(expected))
            return -1;
    }
    int count = 0;
    while (!reader.AtEnd()) {
        std::uint8_t mark = 0;
        // The result can be ignored because AtEnd() was false just before. A failed reader stands
        // at the end, so a record cut short also stops this loop.
        reader.ReadByte(mark);
        if (mark == kEndMark || mark == kLegacyEndMark)
            break;
        if (mark != kRecordMark)
            continue;
        ReadObjectResult record = ReadObject(reader);
        if (record.object) {
            chain.Append(std::move(record.object));
            ++count;
        } else {
            ++chain.m_droppedRecords;
        }
    }
    return count;
}

void WriteDesign(CByteWriter& writer, const CModelObject* first) {
    for (char c : kDesignMagic)
        writer.WriteByte(static_cast<std::uint8_t>(c));
    for (const CModelObject* object = first; object; object = object->m_next) {
        if (object->m_state < 0 || object->TypeTag() == kTypeDisplayOnly)
            continue;
        writer.WriteByte(kRecordMark);
        // No tag is written here although ReadObject reads one before ReadBody, so WriteBody has
        // to put the tag out first.
        object->WriteBody(writer);
    }
    writer.WriteByte(kEndMark);
}

}  // namespace orvane
