// Writing and reading undo snapshots with the design file's record bodies.
#include "interaction/undo_snapshot.h"

#include "model/byte_stream.h"

namespace orvane {

std::vector<std::uint8_t> EncodeSnapshot(const CModelObject* first) {
    CByteWriter writer;
    for (const CModelObject* object = first; object; object = object->m_next) {
        if (object->TypeTag() == kTypeDisplayOnly)
            continue;
        writer.WriteByte(kSnapshotRecordMark);
        object->WriteBody(writer);
    }
    writer.WriteByte(kEndMark);
    return writer.TakeBytes();
}

SnapshotDecode DecodeSnapshot(std::span<const std::uint8_t> bytes, CObjectChain& chain) {
    CByteReader reader(bytes);
    SnapshotDecode decode;
    std::uint8_t mark = 0;
    while (reader.ReadByte(mark)) {
        if (mark == kEndMark || mark == kLegacyEndMark) {
            decode.whole = true;
            break;
        }
        if (mark != kSnapshotRecordMark)
            continue;
        ReadObjectResult record = ReadObject(reader);
        if (record.object) {
            chain.Append(std::move(record.object));
            ++decode.count;
            continue;
        }
        ++chain.m_droppedRecords;
        // After a bad body the framing is lost: whatever follows is not trusted.
        if (record.status == RecordStatus::kBad)
            break;
    }
    return decode;
}

}  // namespace orvane
