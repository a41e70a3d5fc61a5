// Reading slice files defensively.
#include "manufacturing/slc_reader.h"

#include <bit>
#include <cctype>
#include <cmath>

namespace orvane {
namespace {

// Longer header texts than this are taken for a file of another kind.
constexpr std::size_t kMaxHeaderBytes = 1 << 16;
// Sits where a layer's boundary count would; Next tests for it before weighing the count against
// the bytes left.
constexpr std::uint32_t kTermination = 0xFFFFFFFFu;

}  // namespace

bool SlcHeaderNamesInch(const std::string& header) {
    std::string upper;
    for (const char c : header)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t unit = upper.find("-UNIT");
    if (unit == std::string::npos)
        return false;
    for (std::size_t i = unit + 5; i < upper.size(); ++i) {
        const char c = upper[i];
        if (c == 'I')
            return true;
        if (c == 'M' || c == '-' || c == '\x1a')
            return false;
    }
    return false;
}

CSlcReader::CSlcReader(std::istream& in) : m_in(in) {
    m_in.seekg(0, std::ios::end);
    const std::streamoff size = m_in.tellg();
    m_in.seekg(0, std::ios::beg);
    // tellg gives -1 on a failed stream; taken as size 0, it makes the first read fail, so the
    // status becomes NotSlc.
    m_size = size > 0 ? static_cast<std::uint64_t>(size) : 0;
    ReadHeader();
}

bool CSlcReader::ReadBytes(void* out, std::size_t n) {
    // Testing before reading keeps m_at from passing m_size, so the unsigned subtraction in Left()
    // cannot wrap.
    if (Left() < n)
        return false;
    m_in.read(static_cast<char*>(out), static_cast<std::streamsize>(n));
    if (m_in.gcount() != static_cast<std::streamsize>(n))
        return false;
    m_at += n;
    return true;
}

bool CSlcReader::ReadU32(std::uint32_t& v) {
    unsigned char b[4];
    if (!ReadBytes(b, 4))
        return false;
    // The lowest byte comes first whatever the machine: 00 00 80 3F gives 0x3F800000, which
    // ReadF32 turns into 1.0. The cast keeps a top byte of 0x80 or more out of an int's sign bit.
    v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}

bool CSlcReader::ReadF32(float& v) {
    std::uint32_t bits = 0;
    if (!ReadU32(bits))
        return false;
    v = std::bit_cast<float>(bits);
    return true;
}

// The status stays, so later calls of Next return it without reading. m_at stands after the last
// whole read, so a bad float is reported just past its four bytes.
SlcReadStatus CSlcReader::Fail(SlcReadStatus status, const char* what) {
    m_status = status;
    m_problem = what;
    m_problemAt = m_at;
    return status;
}

void CSlcReader::ReadHeader() {
    std::string header;
    char c = 0;
    while (header.size() < kMaxHeaderBytes && ReadBytes(&c, 1)) {
        header += c;
        if (c == '\x1a')
            break;
    }
    std::string start = header.substr(0, 7);
    for (char& k : start)
        k = static_cast<char>(std::toupper(static_cast<unsigned char>(k)));
    if (header.empty() || header.back() != '\x1a' || start != "-SLCVER") {
        Fail(SlcReadStatus::NotSlc, "no slice file header");
        return;
    }
    m_inch = SlcHeaderNamesInch(header);
    char reserved[256];
    unsigned char entries = 0;
    if (!ReadBytes(reserved, sizeof reserved) || !ReadBytes(&entries, 1)) {
        Fail(SlcReadStatus::Damaged, "the file ends in its header");
        return;
    }
    m_tableEntries = entries;
    // The entries are dropped; reading them brings m_at to the first layer, 16 bytes on for each
    // entry.
    for (int i = 0; i < entries; ++i) {
        char entry[16];
        if (!ReadBytes(entry, sizeof entry)) {
            Fail(SlcReadStatus::Damaged, "the file ends in its sampling table");
            return;
        }
    }
}

SlcReadStatus CSlcReader::Next(SlcReadLayer& layer) {
    if (m_status != SlcReadStatus::Layer)
        return m_status;
    layer.boundaries.clear();
    std::uint32_t count = 0;
    if (Left() == 0)
        return Fail(SlcReadStatus::Damaged, "the file ends without its termination");
    if (!ReadF32(layer.z) || !ReadU32(count))
        return Fail(SlcReadStatus::Damaged, "the file ends in a layer");
    // The termination carries a level too, which is left in layer.z with no boundaries. Storing
    // End makes later calls return it at once.
    if (count == kTermination)
        return m_status = SlcReadStatus::End;
    if (!std::isfinite(layer.z))
        return Fail(SlcReadStatus::Damaged, "a layer's level is not a number");
    // A boundary needs at least its two 4-byte counts. The product is taken in 64 bits because
    // 0x20000000 * 8 would wrap to 0 in 32 bits and pass.
    if (static_cast<std::uint64_t>(count) * 8 > Left())
        return Fail(SlcReadStatus::Damaged, "more boundaries than the file holds");
    for (std::uint32_t b = 0; b < count; ++b) {
        std::uint32_t vertices = 0;
        std::uint32_t gaps = 0;
        if (!ReadU32(vertices) || !ReadU32(gaps))
            return Fail(SlcReadStatus::Damaged, "the file ends in a boundary");
        // A vertex takes two 4-byte floats; checking first keeps a damaged count from asking for a
        // huge allocation.
        if (static_cast<std::uint64_t>(vertices) * 8 > Left())
            return Fail(SlcReadStatus::Damaged, "more vertices than the file holds");
        std::vector<float>& xy = layer.boundaries.emplace_back(2 * std::size_t{vertices});
        for (float& v : xy) {
            if (!ReadF32(v))
                return Fail(SlcReadStatus::Damaged, "the file ends in a boundary");
            if (!std::isfinite(v))
                return Fail(SlcReadStatus::Damaged, "a vertex is not a number");
        }
    }
    return SlcReadStatus::Layer;
}

}  // namespace orvane
