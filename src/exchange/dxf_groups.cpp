// Group and entity reading for the DXF import: lines, codes, values and their numbers.
#include "exchange/dxf_groups.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvane {
namespace {

// Turns DXF text into code and value pairs, gathers the pairs into entities, and looks up numbers,
// texts and points in them. CDxfEntityReader pulls groups from CDxfGroupReader and cuts them at
// each code 0; CDxfValues then searches one finished entity. Values stay views into the text given
// to the constructor, so that text must outlive every group and entity. The first fault is kept
// and ends all further reading.
constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

CDxfGroupReader::CDxfGroupReader(std::string_view text) : m_text(text) {
    if (m_text.starts_with(kBinarySentinel)) {
        m_fault = DxfFault::Binary;
        m_faultLine = 1;
    }
}

// The line is counted before its length is checked, so LineTooLong names the line at fault. A
// carriage return stays in the line and counts towards its length; Next trims it.
bool CDxfGroupReader::ReadLine(std::string_view& line) {
    if (m_fault != DxfFault::None || m_pos >= m_text.size())
        return false;
    const std::size_t end = m_text.find('\n', m_pos);
    const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
    ++m_line;
    if (stop - m_pos > kMaxDxfLine) {
        m_fault = DxfFault::LineTooLong;
        m_faultLine = m_line;
        return false;
    }
    line = m_text.substr(m_pos, stop - m_pos);
    m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
    return true;
}

// The first fault wins, so a caller may refuse after a read has already failed without hiding the
// cause.
void CDxfGroupReader::Refuse(DxfFault fault) {
    if (m_fault != DxfFault::None)
        return;
    m_fault = fault;
    m_faultLine = m_line;
}

bool CDxfGroupReader::Next(DxfGroup& group) {
    std::string_view codeLine, valueLine;
    if (!ReadLine(codeLine))
        return false;
    // By the time the code is checked, m_line stands on the value line, so the code's own line is
    // kept for the fault.
    const int codeLineNumber = m_line;
    if (!ReadLine(valueLine))
        return false;
    const std::string_view code = Trimmed(codeLine);
    int value = 0;
    // The end check below rejects trailing characters: "10x" parses as 10 but stops before the x.
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    // Group codes run from -5 to 1071; anything else means the lines are out of step.
    if (code.empty() || error != std::errc() || end != code.data() + code.size() || value < -9999 ||
        value > 9999) {
        m_fault = DxfFault::BadCode;
        m_faultLine = codeLineNumber;
        return false;
    }
    group = {value, Trimmed(valueLine)};
    return true;
}

// Reads one group ahead: the code 0 that ends an entity also starts the next, so it waits in
// m_next. For 0 LINE, 8 A, 0 ARC the first call gives LINE with one group and keeps ARC for the
// second.
bool CDxfEntityReader::Next(DxfEntity& entity) {
    DxfGroup g;
    if (!m_started) {
        m_started = true;
        while (m_groups.Next(g)) {
            if (g.code == 0) {
                m_next = g;
                m_pending = true;
                break;
            }
        }
    }
    if (!m_pending)
        return false;
    entity.type = m_next.value;
    entity.groups.clear();
    m_pending = false;
    while (m_groups.Next(g)) {
        if (g.code == 0) {
            m_next = g;
            m_pending = true;
            break;
        }
        if (entity.groups.size() == kMaxDxfEntityGroups) {
            m_groups.Refuse(DxfFault::EntityTooLarge);
            break;
        }
        entity.groups.push_back(g);
    }
    // A fault inside the entity's groups leaves it unread.
    return m_groups.Fault() == DxfFault::None;
}

std::optional<double> ParseDxfNumber(std::string_view value) {
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    double v = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
    // from_chars also accepts "inf" and "nan", hence the finite test.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
        !std::isfinite(v))
        return std::nullopt;
    return v;
}

Vec3f ToFloatPoint(double x, double y, double z, bool& damaged) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Written as a negated test so that NaN fails it too; converting a double beyond float range
    // would be undefined.
    if (!(std::fabs(x) <= kMax && std::fabs(y) <= kMax && std::fabs(z) <= kMax)) {
        damaged = true;
        return {};
    }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

double CDxfValues::Number(int code, double fallback) {
    // Searched from the back so the last value wins; if that one is malformed, an earlier good one
    // is not used.
    for (auto g = m_entity.groups.rbegin(); g != m_entity.groups.rend(); ++g) {
        if (g->code != code)
            continue;
        if (const std::optional<double> v = ParseDxfNumber(g->value))
            return *v;
        m_damaged = true;
        return fallback;
    }
    return fallback;
}

long CDxfValues::Integer(int code, long fallback) {
    const double v = Number(code, static_cast<double>(fallback));
    // The range is tested before the cast because long may have only 32 bits. 3.0 passes as 3,
    // while 3.5 marks the entity damaged.
    if (v != std::floor(v) || std::fabs(v) > 2147483647.0) {
        m_damaged = true;
        return fallback;
    }
    return static_cast<long>(v);
}

std::string_view CDxfValues::Text(int code) const {
    for (auto g = m_entity.groups.rbegin(); g != m_entity.groups.rend(); ++g) {
        if (g->code == code)
            return g->value;
    }
    return {};
}

bool CDxfValues::Has(int code) const {
    for (const DxfGroup& g : m_entity.groups) {
        if (g.code == code)
            return true;
    }
    return false;
}

Vec3f CDxfValues::Point(int index) {
    return ToFloatPoint(Number(10 + index), Number(20 + index), Number(30 + index), m_damaged);
}

Vec3f CDxfValues::Extrusion() {
    return ToFloatPoint(Number(210), Number(220), Number(230, 1.0), m_damaged);
}

}  // namespace orvane
