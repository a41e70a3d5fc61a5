// Record bodies of the common header, the point-set section, curves, surfaces and meshes.
// Every reader parses into a fresh object that its caller discards when the bytes cannot be
// followed; values that do not fit together are kept as read and checked where they are used.
#include "model/byte_stream.h"
#include "model/curve.h"
#include "model/poly_mesh.h"
#include "model/record_sections.h"
#include "model/surface.h"

namespace orvane {

// Turns objects into record bodies and back. Each WriteBody puts down the type tag, the common
// header and then the class's own sections; each ReadBody starts after the tag and takes the same
// fields in the same order, so a change on one side needs its twin on the other. Counts are
// checked with CanHold before memory is sized by them. A reader that returns false may leave its
// object half filled, although the header part is stored only once it has been read whole.
bool CModelObject::ReadBody(CByteReader& reader) {
    std::int32_t state = 0;
    std::int32_t mappingKind = 0;
    std::int32_t nameLength = 0;
    Matrix4f frame;
    Matrix4f mapping;
    if (!reader.ReadInt32(state) || !reader.ReadMatrix(frame) || !reader.ReadInt32(mappingKind) ||
        !reader.ReadMatrix(mapping) || !reader.ReadInt32(nameLength))
        return false;
    std::string name;
    if (nameLength > 0 && !reader.ReadText(static_cast<std::size_t>(nameLength), name))
        return false;
    m_state = state;
    m_objectFrame.current = frame;
    m_mappingKind = mappingKind;
    m_mappingFrame.current = mapping;
    m_materialName = std::move(name);
    return true;
}

void CModelObject::WriteBody(CByteWriter& writer) const {
    // TypeTag is virtual, so a curve that calls this base body writes 2 here.
    writer.WriteInt32(TypeTag());
    writer.WriteInt32(m_state);
    writer.WriteMatrix(m_objectFrame.current);
    writer.WriteInt32(m_mappingKind);
    writer.WriteMatrix(m_mappingFrame.current);
    writer.WriteInt32(static_cast<std::int32_t>(m_materialName.size()));
    writer.WriteText(m_materialName);
}

bool ReadInt32Array(CByteReader& reader, std::int64_t n, std::vector<std::int32_t>& values) {
    // Checking first keeps a wild count from driving a huge allocation, and lets the loop below
    // ignore the results of the single reads.
    if (!reader.CanHold(n, 4)) {
        reader.Fail();
        return false;
    }
    values.assign(static_cast<std::size_t>(n), 0);
    for (std::int32_t& value : values)
        reader.ReadInt32(value);
    return true;
}

std::int64_t SumOfCounts(const std::vector<std::int32_t>& counts) {
    std::int64_t sum = 0;
    for (std::int32_t count : counts) {
        // -1 marks a list with a negative entry, such as {4, -2}, while {3, 4} gives 7. The sum is
        // 64-bit, so large 32-bit counts add up without wrapping.
        if (count < 0)
            return -1;
        sum += count;
    }
    return sum;
}

bool ReadPointSetSection(CByteReader& reader, CPointSetObject& object) {
    std::int32_t n = 0;
    if (!reader.ReadInt32(n))
        return false;
    // The old points go before the count is judged, so a record with no points leaves an empty set
    // and still succeeds.
    object.ResizePoints(0);
    if (n <= 0)
        return true;
    if (!reader.CanHold(n, 16)) {
        reader.Fail();
        return false;
    }
    std::vector<Vec3f> points(static_cast<std::size_t>(n));
    std::vector<std::int32_t> flags(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < points.size(); ++i) {
        reader.ReadVec3f(points[i]);
        reader.ReadInt32(flags[i]);
    }
    // The record holds one set of points and flags, so base and current points, and both flag
    // banks, start out equal.
    object.m_basePoints = points;
    object.m_points = std::move(points);
    object.m_flagBanks = {flags, flags};
    object.m_currentBank = 0;
    return true;
}

void WritePointSetSection(CByteWriter& writer, const CPointSetObject& object) {
    const std::vector<std::int32_t>& flags = object.Flags();
    writer.WriteInt32(object.PointCount());
    for (std::size_t i = 0; i < object.m_points.size(); ++i) {
        writer.WriteVec3f(object.m_points[i]);
        // A point without a flag still gets a word, which keeps 16 bytes per point for the reader.
        writer.WriteInt32(i < flags.size() ? flags[i] : 0);
    }
}

bool ReadPlacementSection(CByteReader& reader, CPlacedObject& object) {
    // The qualified call bypasses virtual dispatch. A plain ReadBody call would reach the derived
    // class's version, which itself comes through here, and recurse without end.
    return object.CModelObject::ReadBody(reader) && reader.ReadMatrix(object.m_placement.current);
}

void WritePlacementSection(CByteWriter& writer, const CPlacedObject& object) {
    object.CModelObject::WriteBody(writer);
    writer.WriteMatrix(object.m_placement.current);
}

bool CCurve::ReadBody(CByteReader& reader) {
    // The && chain fixes the field order and stops at the first short read. m_cvsHidden takes 2
    // bytes, the four fields before it 4 each.
    return CModelObject::ReadBody(reader) && ReadPointSetSection(reader, *this) &&
           reader.ReadInt32(m_startFree) && reader.ReadInt32(m_endFree) &&
           reader.ReadInt32(m_closed) && reader.ReadInt32(m_steps) && reader.ReadInt16(m_cvsHidden);
}

void CCurve::WriteBody(CByteWriter& writer) const {
    CModelObject::WriteBody(writer);
    WritePointSetSection(writer, *this);
    writer.WriteInt32(m_startFree);
    writer.WriteInt32(m_endFree);
    writer.WriteInt32(m_closed);
    writer.WriteInt32(m_steps);
    writer.WriteInt16(m_cvsHidden);
}

namespace {

constexpr std::int16_t kKnotNormalsBit = 1;
constexpr std::int16_t kCvsHiddenBit = 2;

// The loops end at a point count below 0; each loop is m, closed, then m (u, v) pairs.
bool ReadTrimLoops(CByteReader& reader, std::vector<TrimLoop>& loops) {
    for (;;) {
        std::int32_t m = 0;
        if (!reader.ReadInt32(m))
            return false;
        // Only a negative count ends the list; a count of 0 is an empty loop, still followed by
        // its closed word.
        if (m < 0)
            return true;
        TrimLoop loop;
        if (!reader.ReadInt32(loop.closed))
            return false;
        // A point is two 4-byte floats, so m = 3 needs 24 bytes and fills 6 values.
        if (!reader.CanHold(m, 8)) {
            reader.Fail();
            return false;
        }
        loop.uv.resize(static_cast<std::size_t>(m) * 2);
        for (float& value : loop.uv)
            reader.ReadFloat(value);
        loops.push_back(std::move(loop));
    }
}

}  // namespace

bool CSurface::ReadBody(CByteReader& reader) {
    if (!CModelObject::ReadBody(reader) || !ReadPointSetSection(reader, *this))
        return false;
    // The order here is the order in the record and has to match the list in WriteBody.
    std::int32_t* const fields[] = {&m_uCount,     &m_vCount,  &m_uStartFree,   &m_uEndFree,
                                    &m_uClosed,    &m_uSteps,  &m_secondUSteps, &m_vStartFree,
                                    &m_vEndFree,   &m_vClosed, &m_vSteps,       &m_secondVSteps,
                                    &m_orientation};
    for (std::int32_t* field : fields) {
        if (!reader.ReadInt32(*field))
            return false;
    }
    std::int16_t flags = 0;
    if (!reader.ReadInt16(flags) || !ReadTrimLoops(reader, m_trimLoops))
        return false;
    m_knotNormals = (flags & kKnotNormalsBit) != 0 ? 1 : 0;
    m_cvsHidden = (flags & kCvsHiddenBit) != 0 ? 1 : 0;
    // Bits with no field of their own are carried along: a word of 7 gives 1, 1 and 4, and
    // WriteBody puts 7 together again.
    m_otherFlagBits = static_cast<std::int16_t>(flags & ~(kKnotNormalsBit | kCvsHiddenBit));
    // A net that does not match its counts is kept as read, so saving gives it back unchanged;
    // every user of the net asks NetMatchesCounts first.
    return true;
}

void CSurface::WriteBody(CByteWriter& writer) const {
    CModelObject::WriteBody(writer);
    WritePointSetSection(writer, *this);
    for (std::int32_t value :
         {m_uCount, m_vCount, m_uStartFree, m_uEndFree, m_uClosed, m_uSteps, m_secondUSteps,
          m_vStartFree, m_vEndFree, m_vClosed, m_vSteps, m_secondVSteps, m_orientation})
        writer.WriteInt32(value);
    const int flags = ((m_knotNormals & 1) != 0 ? kKnotNormalsBit : 0) |
                      (m_cvsHidden != 0 ? kCvsHiddenBit : 0) | m_otherFlagBits;
    writer.WriteInt16(static_cast<std::int16_t>(flags));
    for (const TrimLoop& loop : m_trimLoops) {
        writer.WriteInt32(loop.PointCount());
        writer.WriteInt32(loop.closed);
        for (int i = 0; i < loop.PointCount() * 2; ++i)
            writer.WriteFloat(loop.uv[static_cast<std::size_t>(i)]);
    }
    // ReadTrimLoops stops at this value, so it is written even when there are no loops.
    writer.WriteInt32(-1);
}

bool CPolyMesh::ReadBody(CByteReader& reader) {
    if (!CModelObject::ReadBody(reader) || !ReadPointSetSection(reader, *this))
        return false;
    std::int32_t faceCount = 0;
    if (!reader.ReadInt32(faceCount))
        return false;
    if (!ReadInt32Array(reader, faceCount, m_faceSizes))
        return false;
    // The sizes fix how many indices follow: faces of 4 and 3 vertices give 7.
    const std::int64_t indexCount = SumOfCounts(m_faceSizes);
    // A negative vertex count leaves the length of the index block unknown.
    if (indexCount < 0) {
        reader.Fail();
        return false;
    }
    // Indices past the points are kept as read, so saving gives the record back unchanged;
    // drawing, picking and the exports leave such faces out (FaceIsValid).
    return ReadInt32Array(reader, indexCount, m_faceIndices);
}

void CPolyMesh::WriteBody(CByteWriter& writer) const {
    CModelObject::WriteBody(writer);
    WritePointSetSection(writer, *this);
    writer.WriteInt32(FaceCount());
    // All sizes come before the first index, because ReadBody must sum them to know how many
    // indices to read.
    for (std::int32_t size : m_faceSizes)
        writer.WriteInt32(size);
    for (std::int32_t index : m_faceIndices)
        writer.WriteInt32(index);
}

}  // namespace orvane
