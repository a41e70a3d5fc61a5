// A reader of slice files for the tests, written from the file's published layout alone (not
// from the program's writer): every field is taken apart and kept, and any inconsistency is
// reported rather than read past.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace orvane::testing {

struct SlcBoundary {
    std::uint32_t gaps = 0;
    std::vector<float> xy;  // x0, y0, x1, y1, ... as stored (last vertex repeating the first)
};

struct SlcLayer {
    float z = 0.0f;
    std::vector<SlcBoundary> boundaries;
};

struct SlcFile {
    std::string header;  // up to and including the end-of-file mark
    std::string reserved;
    std::vector<float> table;  // 4 floats per entry
    std::vector<SlcLayer> layers;
    float endZ = 0.0f;
    std::string error;  // empty when the whole file was consistent
};

class CSlcBytes {
public:
    explicit CSlcBytes(const std::string& bytes) : m_b(bytes) {}
    bool Left(std::size_t n) const { return m_at + n <= m_b.size(); }
    std::uint32_t U32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_b[m_at + i])) << (8 * i);
        m_at += 4;
        return v;
    }
    float F32() { return std::bit_cast<float>(U32()); }
    unsigned char Byte() { return static_cast<unsigned char>(m_b[m_at++]); }
    std::string Take(std::size_t n) {
        std::string s = m_b.substr(m_at, n);
        m_at += n;
        return s;
    }
    std::size_t At() const { return m_at; }
    std::size_t Size() const { return m_b.size(); }

private:
    const std::string& m_b;
    std::size_t m_at = 0;
};

inline SlcFile ReadSlcForTest(const std::string& bytes) {
    SlcFile f;
    CSlcBytes in(bytes);
    const std::size_t mark = bytes.find('\x1a');
    if (mark == std::string::npos)
        return f.error = "no end of header", f;
    f.header = in.Take(mark + 1);
    if (!in.Left(257))
        return f.error = "short reserved block", f;
    f.reserved = in.Take(256);
    const unsigned entries = in.Byte();
    if (!in.Left(16 * entries))
        return f.error = "short sampling table", f;
    for (unsigned i = 0; i < 4 * entries; ++i)
        f.table.push_back(in.F32());
    for (;;) {
        if (!in.Left(8))
            return f.error = "no termination", f;
        const float z = in.F32();
        const std::uint32_t count = in.U32();
        if (count == 0xFFFFFFFFu) {
            f.endZ = z;
            break;
        }
        SlcLayer layer{z, {}};
        for (std::uint32_t b = 0; b < count; ++b) {
            if (!in.Left(8))
                return f.error = "short boundary", f;
            const std::uint32_t vertices = in.U32();
            SlcBoundary boundary;
            boundary.gaps = in.U32();
            if (!in.Left(8ull * vertices))
                return f.error = "short vertices", f;
            for (std::uint32_t v = 0; v < 2 * vertices; ++v)
                boundary.xy.push_back(in.F32());
            layer.boundaries.push_back(std::move(boundary));
        }
        f.layers.push_back(std::move(layer));
    }
    if (in.At() != in.Size())
        f.error = "bytes after the termination";
    return f;
}

// The enclosed area of a boundary (positive anticlockwise), in the file's units squared.
inline double SlcBoundaryArea(const SlcBoundary& b) {
    double twice = 0.0;
    for (std::size_t i = 0; i + 3 < b.xy.size(); i += 2)
        twice += static_cast<double>(b.xy[i]) * b.xy[i + 3] -
                 static_cast<double>(b.xy[i + 2]) * b.xy[i + 1];
    return twice / 2.0;
}

inline double SlcLayerArea(const SlcLayer& layer) {
    double area = 0.0;
    for (const SlcBoundary& b : layer.boundaries)
        area += SlcBoundaryArea(b);
    return area;
}

}  // namespace orvane::testing
