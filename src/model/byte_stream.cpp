// Little-endian field encoding, assembled byte by byte so the host's byte order never matters.
#include "model/byte_stream.h"

#include <bit>

#include "shell/file_sink.h"

namespace orvane {

// Reads and writes the fields of a byte stream. Fixed-size reads and text go through Take, which
// checks the length and advances; larger values are built from the smaller reads. Failure is
// lasting: the flag makes every later Take and CanHold refuse, so a caller may read several fields
// and test once at the end. The writer mirrors the same layouts, gathering bytes in m_bytes until
// Flush hands them to the sink.
void CByteReader::Fail() {
    m_failed = true;
    m_position = m_bytes.size();
}

bool CByteReader::Take(std::size_t count, const std::uint8_t*& data) {
    // Compares with what is left instead of adding count to the position, which a huge count could
    // overflow.
    if (m_failed || count > Remaining()) {
        Fail();
        return false;
    }
    data = m_bytes.data() + m_position;
    m_position += count;
    return true;
}

bool CByteReader::ReadByte(std::uint8_t& value) {
    const std::uint8_t* data = nullptr;
    if (!Take(1, data))
        return false;
    value = data[0];
    return true;
}

bool CByteReader::ReadInt16(std::int16_t& value) {
    const std::uint8_t* data = nullptr;
    if (!Take(2, data))
        return false;
    // The bytes FE FF make 0xFFFE, which the bit cast turns into -2.
    const auto bits = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
    value = std::bit_cast<std::int16_t>(bits);
    return true;
}

bool CByteReader::ReadInt32(std::int32_t& value) {
    const std::uint8_t* data = nullptr;
    if (!Take(4, data))
        return false;
    const std::uint32_t bits =
        static_cast<std::uint32_t>(data[0]) | (static_cast<std::uint32_t>(data[1]) << 8) |
        (static_cast<std::uint32_t>(data[2]) << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
    value = std::bit_cast<std::int32_t>(bits);
    return true;
}

bool CByteReader::ReadFloat(float& value) {
    std::int32_t bits = 0;
    if (!ReadInt32(bits))
        return false;
    value = std::bit_cast<float>(bits);
    return true;
}

bool CByteReader::ReadVec3f(Vec3f& value) {
    // Asks for all 12 bytes first, so a short stream leaves value untouched and the three reads
    // below cannot fail halfway.
    if (!CanHold(3, 4)) {
        Fail();
        return false;
    }
    ReadFloat(value.x);
    ReadFloat(value.y);
    ReadFloat(value.z);
    return true;
}

bool CByteReader::ReadMatrix(Matrix4f& value) {
    if (!CanHold(16, 4)) {
        Fail();
        return false;
    }
    for (float& element : value.m)
        ReadFloat(element);
    return true;
}

bool CByteReader::ReadText(std::size_t count, std::string& value) {
    const std::uint8_t* data = nullptr;
    if (!Take(count, data))
        return false;
    // The count sets the length, so zero bytes inside the text are kept.
    value.assign(reinterpret_cast<const char*>(data), count);
    return true;
}

// Tells whether count items could still follow, without reading or marking a failure; callers that
// need one call Fail themselves. Dividing avoids an overflowing product: with 10 bytes left and
// 4-byte items, 10 / 4 = 2, so a count of 3 is refused.
bool CByteReader::CanHold(std::int64_t count, std::size_t itemSize) const {
    if (m_failed || count < 0)
        return false;
    if (itemSize == 0)
        return true;
    return static_cast<std::uint64_t>(count) <= Remaining() / itemSize;
}

void CByteWriter::WriteInt16(std::int16_t value) {
    const auto bits = std::bit_cast<std::uint16_t>(value);
    m_bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    Spill();
}

void CByteWriter::WriteInt32(std::int32_t value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
    Spill();
}

void CByteWriter::WriteFloat(float value) {
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void CByteWriter::WriteVec3f(Vec3f value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
}

void CByteWriter::WriteMatrix(const Matrix4f& value) {
    for (float element : value.m)
        WriteFloat(element);
}

// Neither a length nor a terminator is written, so the reader has to learn the count for ReadText
// some other way.
void CByteWriter::WriteText(const std::string& text) {
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    Spill();
}

void CByteWriter::Flush() {
    // Without a sink the bytes stay gathered in m_bytes.
    if (m_sink == nullptr || m_bytes.empty())
        return;
    m_sink->Write(m_bytes);
    m_bytes.clear();
}

}  // namespace orvane
