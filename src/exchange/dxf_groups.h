// The group layer of a DXF text file: a code line and a value line per group, read without
// copying, with the limits that keep a damaged or hostile file from misleading the reader.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

struct DxfGroup {
    int code = 0;
    std::string_view value;  // without surrounding blanks
};

// Why a DXF text cannot be read at all.
enum class DxfFault { None, Binary, LineTooLong, BadCode, EntityTooLarge, DrawingTooLarge };

// Lines longer than this are not DXF: no writer produces them, and a reader that took them
// would hold megabytes of one value.
inline constexpr std::size_t kMaxDxfLine = 65536;
// The most groups one entity, and the most VERTEX records one POLYLINE, may hold (a polyline
// of two million vertices); beyond it the file is refused rather than held in memory.
inline constexpr std::size_t kMaxDxfEntityGroups = std::size_t{1} << 21;
// The most points (each object counting as 8 more) one import may make.
inline constexpr std::size_t kMaxDxfImportPoints = std::size_t{1} << 23;

class CDxfGroupReader {
public:
    explicit CDxfGroupReader(std::string_view text);

    // The next group. False at the end of the text (a code line without its value included)
    // and on a fault, which Fault() and FaultLine() then name.
    bool Next(DxfGroup& group);
    // Stops the reading with fault at the current line.
    void Refuse(DxfFault fault);
    DxfFault Fault() const { return m_fault; }
    // How far into the text the reading is, 0 to 1.
    double FractionRead() const {
        return m_text.empty() ? 1.0
                              : static_cast<double>(m_pos) / static_cast<double>(m_text.size());
    }
    int FaultLine() const { return m_faultLine; }

private:
    bool ReadLine(std::string_view& line);

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 0;
    DxfFault m_fault = DxfFault::None;
    int m_faultLine = 0;
};

// One entity: its type (the value of the code-0 group that starts it) and its groups up to
// the next code 0.
struct DxfEntity {
    std::string_view type;
    std::vector<DxfGroup> groups;
};

// Entities one after another; groups before the first code 0 are dropped.
class CDxfEntityReader {
public:
    explicit CDxfEntityReader(std::string_view text) : m_groups(text) {}

    // The next entity; false at the end of the text or on a fault.
    bool Next(DxfEntity& entity);
    const CDxfGroupReader& Groups() const { return m_groups; }
    void Refuse(DxfFault fault) { m_groups.Refuse(fault); }

private:
    CDxfGroupReader m_groups;
    bool m_started = false;
    bool m_pending = false;
    DxfGroup m_next;
};

// The values an entity reader asks for. A value that is not a finite decimal number, or a
// point beyond float range, marks the entity damaged instead of becoming 0.
class CDxfValues {
public:
    explicit CDxfValues(const DxfEntity& entity) : m_entity(entity) {}

    // The last value of code as a number, or fallback when the entity has none.
    double Number(int code, double fallback = 0.0);
    // The last value of code as a whole number (a flag or a count), or fallback.
    long Integer(int code, long fallback = 0);
    // The last text of code, or empty.
    std::string_view Text(int code) const;
    bool Has(int code) const;
    // The point of codes 10 + index, 20 + index, 30 + index (missing coordinates 0).
    Vec3f Point(int index);
    // The extrusion direction 210, 220, 230 (default 0, 0, 1).
    Vec3f Extrusion();

    bool Damaged() const { return m_damaged; }
    void MarkDamaged() { m_damaged = true; }

private:
    const DxfEntity& m_entity;
    bool m_damaged = false;
};

// A decimal number of a whole value; nothing when it is not one or not finite.
std::optional<double> ParseDxfNumber(std::string_view value);
// p in float, or damaged when a coordinate is beyond float range.
Vec3f ToFloatPoint(double x, double y, double z, bool& damaged);

}  // namespace orvane
