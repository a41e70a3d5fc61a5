// CSlcReader: slice files (version 2.0) of any writer read back one layer at a time, with
// every count checked against the bytes left, so a damaged file gives a message, never a
// crash or a drawing of garbage.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace orvane {

struct SlcReadLayer {
    float z = 0.0f;
    // Each boundary's vertices as x, y pairs, as stored (closed by its repeated first vertex).
    std::vector<std::vector<float>> boundaries;
};

enum class SlcReadStatus {
    Layer,  // a layer was read
    End,    // the termination was reached
    NotSlc,
    Damaged,  // Problem() says what, ProblemOffset() where
};

class CSlcReader {
public:
    // Reads the header, the reserved block and the sampling table from in (which must stay
    // alive); Status() is NotSlc or Damaged when they are not whole.
    explicit CSlcReader(std::istream& in);

    SlcReadStatus Status() const { return m_status; }
    bool Inch() const { return m_inch; }
    int TableEntries() const { return m_tableEntries; }
    // The next layer into layer (Layer), or End, or why the file cannot be read further.
    SlcReadStatus Next(SlcReadLayer& layer);
    const std::string& Problem() const { return m_problem; }
    std::uint64_t ProblemOffset() const { return m_problemAt; }

private:
    void ReadHeader();
    bool ReadBytes(void* out, std::size_t n);
    bool ReadU32(std::uint32_t& v);
    bool ReadF32(float& v);
    SlcReadStatus Fail(SlcReadStatus status, const char* what);
    std::uint64_t Left() const { return m_size - m_at; }

    std::istream& m_in;
    std::uint64_t m_size = 0;
    std::uint64_t m_at = 0;
    SlcReadStatus m_status = SlcReadStatus::Layer;
    bool m_inch = false;
    int m_tableEntries = 0;
    std::string m_problem;
    std::uint64_t m_problemAt = 0;
};

// Whether the header text (up to its end-of-file mark) names inches: after "-UNIT", an "I"
// comes before any "M", "-" or the end.
bool SlcHeaderNamesInch(const std::string& header);

}  // namespace orvane
