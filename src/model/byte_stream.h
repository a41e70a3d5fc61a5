// CByteReader and CByteWriter: little-endian fields over an in-memory byte buffer (or, for the
// writer, streamed into a file sink), the only way design records reach bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

class CFileSink;

// Reads fields in file order from a buffer it does not own (the buffer must outlive it).
// Every read checks the bytes remaining first. A read past the end fails the reader: the
// value is left unchanged, the reader jumps to the end and stays failed, so a record cut short
// can never be mistaken for a complete one.
class CByteReader {
public:
    explicit CByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }
    bool AtEnd() const { return m_position == m_bytes.size(); }
    bool Failed() const { return m_failed; }
    // Marks the input as unusable from here on (cut short, or framing lost).
    void Fail();

    // Each returns false, leaving value unchanged, when the bytes are not all there.
    bool ReadByte(std::uint8_t& value);
    bool ReadInt16(std::int16_t& value);
    bool ReadInt32(std::int32_t& value);
    bool ReadFloat(float& value);
    bool ReadVec3f(Vec3f& value);
    // The 16 elements in row-major order.
    bool ReadMatrix(Matrix4f& value);
    // count raw bytes as text; count must fit in what remains.
    bool ReadText(std::size_t count, std::string& value);

    // True when count items of itemSize bytes each could still be read; a negative count
    // never fits. Callers check this before allocating for a count read from the input.
    bool CanHold(std::int64_t count, std::size_t itemSize) const;

private:
    bool Take(std::size_t count, const std::uint8_t*& data);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

// Appends fields little-endian to a byte vector it owns, or streams them into a file sink
// holding at most kStreamChunk bytes itself.
class CByteWriter {
public:
    static constexpr std::size_t kStreamChunk = 64 * 1024;

    // Collects every byte in memory (Bytes()).
    CByteWriter() = default;
    // Streams into sink, which must outlive the writer; Flush() before committing the sink.
    explicit CByteWriter(CFileSink& sink) : m_sink(&sink) {}

    void WriteByte(std::uint8_t value) {
        m_bytes.push_back(value);
        Spill();
    }
    void WriteInt16(std::int16_t value);
    void WriteInt32(std::int32_t value);
    void WriteFloat(float value);
    void WriteVec3f(Vec3f value);
    void WriteMatrix(const Matrix4f& value);
    // The raw bytes of text, without length or terminator.
    void WriteText(const std::string& text);

    // A streaming writer hands the bytes it holds to its sink; nothing for an in-memory one.
    void Flush();

    // In memory: every byte written. Streaming: only what is not yet flushed.
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    void Spill() {
        if (m_sink != nullptr && m_bytes.size() >= kStreamChunk)
            Flush();
    }

    std::vector<std::uint8_t> m_bytes;
    CFileSink* m_sink = nullptr;
};

}  // namespace orvane
