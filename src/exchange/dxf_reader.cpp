#include "exchange/dxf_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "model/curve.h"
#include "model/design_file.h"
#include "model/object_list.h"

namespace orvane {
namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kQuarterPi = 0.7853982;
constexpr float kSamePoint = 0.00001f;

struct Group {
    int code = 0;
    std::string_view value;
};

std::string_view Trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// Groups are a code line and a value line. Lines may end in LF or CR LF and carry spaces
// around the code or the value; the end of the text, or a code that is not a number, reads as
// 0 EOF.
class CGroupReader {
public:
    explicit CGroupReader(std::string_view text) : m_text(text) {}

    Group Next() {
        std::string_view codeLine, valueLine;
        if (!ReadLine(codeLine) || !ReadLine(valueLine))
            return {0, "EOF"};
        const std::string code(Trimmed(codeLine));
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(code.c_str(), &end, 10);
        if (code.empty() || end != code.c_str() + code.size() || errno != 0 || value < -99999 ||
            value > 99999)
            return {0, "EOF"};
        return {static_cast<int>(value), Trimmed(valueLine)};
    }

private:
    bool ReadLine(std::string_view& line) {
        if (m_pos >= m_text.size())
            return false;
        const size_t end = m_text.find('\n', m_pos);
        const size_t stop = end == std::string_view::npos ? m_text.size() : end;
        line = m_text.substr(m_pos, stop - m_pos);
        m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
        return true;
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

// A decimal number of a value; 0 when there is none. Infinities and NaN count as absent so a
// hostile file cannot put them into the model.
double Number(std::string_view value) {
    const std::string s(value);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(v) ? 0.0 : v;
}

// The groups of one entity up to the next code 0, which is returned as the next entity.
template <typename OnGroup>
Group ReadEntity(CGroupReader& reader, OnGroup onGroup) {
    for (;;) {
        const Group g = reader.Next();
        if (g.code == 0)
            return g;
        onGroup(g);
    }
}

bool Same(Vec3f a, Vec3f b) {
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint &&
           std::fabs(a.z - b.z) < kSamePoint;
}

Vec3f ToPoint(const double* p) {
    return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

bool Finite(Vec3f p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// steps < 0 keeps a new curve's own steps per span.
bool AppendCurve(CObjectList& list, std::vector<Vec3f> points, int closed, int steps) {
    for (const Vec3f p : points) {
        if (!Finite(p))  // a coordinate beyond float range
            return false;
    }
    auto curve = std::make_unique<CCurve>();
    curve->m_points = std::move(points);
    curve->m_basePoints = curve->m_points;
    curve->m_closed = closed;
    if (steps >= 0)
        curve->m_steps = steps;
    curve->m_cvsHidden = 1;
    list.AppendObject(std::move(curve));
    return true;
}

}  // namespace

int ImportDxfText(std::string_view text, CObjectList& list) {
    CGroupReader reader(text);
    int appended = 0;
    auto append = [&](std::vector<Vec3f> points, int closed, int steps) {
        if (AppendCurve(list, std::move(points), closed, steps))
            ++appended;
    };
    Group g = reader.Next();
    for (;;) {
        if (g.code != 0) {
            g = reader.Next();
            continue;
        }
        if (g.value == "EOF")
            break;
        if (g.value == "LINE" || g.value == "3DLINE") {
            double p[6] = {};
            g = ReadEntity(reader, [&](const Group& e) {
                const int i = e.code == 10   ? 0
                              : e.code == 20 ? 1
                              : e.code == 30 ? 2
                              : e.code == 11 ? 3
                              : e.code == 21 ? 4
                              : e.code == 31 ? 5
                                             : -1;
                if (i >= 0)
                    p[i] = Number(e.value);
            });
            append({ToPoint(p), ToPoint(p + 3)}, 0, -1);
        } else if (g.value == "CIRCLE" || g.value == "ARC") {
            const bool arc = g.value == "ARC";
            double c[3] = {}, r = 0.0, start = 0.0, end = 0.0;
            g = ReadEntity(reader, [&](const Group& e) {
                if (e.code == 10 || e.code == 20 || e.code == 30)
                    c[(e.code - 10) / 10] = Number(e.value);
                else if (e.code == 40)
                    r = Number(e.value);
                else if (e.code == 50)
                    start = Number(e.value);
                else if (e.code == 51)
                    end = Number(e.value);
            });
            std::vector<Vec3f> points;
            if (!arc) {
                // The B-spline of this octagon passes through radius r at its span joints.
                const double radius = r * 3.0 / (std::cos(kQuarterPi) + 2.0);
                for (int k = 0; k < 8; ++k)
                    points.push_back(ToPoint(
                        std::array<double, 3>{c[0] + radius * std::cos(k * kQuarterPi),
                                              c[1] + radius * std::sin(k * kQuarterPi), c[2]}
                            .data()));
                append(std::move(points), 1, -1);
            } else {
                // Arcs run counterclockwise from start to end: one across 0 degrees gets 360
                // added, and an equal start and end is the whole circle. Far-off angles are
                // brought within one turn so the point count stays small.
                double span = std::fmod(end - start, 360.0);
                if (!std::isfinite(span) || span <= 0.0)
                    span += 360.0;
                const int n = std::max(1, static_cast<int>(std::ceil(span * 0.2)));
                for (int i = 0; i <= n; ++i) {
                    const double a = (start + i * span / n) * kDegree;
                    points.push_back(ToPoint(
                        std::array<double, 3>{c[0] + r * std::cos(a), c[1] + r * std::sin(a), c[2]}
                            .data()));
                }
                append(std::move(points), 0, 0);
            }
        } else if (g.value == "POLYLINE") {
            g = ReadEntity(reader, [](const Group&) {});
            std::vector<Vec3f> points;
            double p[3] = {};
            while (g.code == 0 && g.value == "VERTEX") {
                g = ReadEntity(reader, [&](const Group& e) {
                    if (e.code == 10 || e.code == 20 || e.code == 30)
                        p[(e.code - 10) / 10] = Number(e.value);
                });
                const Vec3f point = ToPoint(p);
                if (points.empty() || !Same(point, points.back()))
                    points.push_back(point);
            }
            if (!points.empty()) {
                int closed = 0;
                if (points.size() > 2 && Same(points.back(), points.front())) {
                    points.pop_back();
                    closed = 1;
                }
                append(std::move(points), closed, 0);
            }
        } else {
            g = ReadEntity(reader, [](const Group&) {});
        }
    }
    return appended;
}

int ImportDxf(const std::string& path, CObjectList& list) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes)
        return 0;
    return ImportDxfText(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), list);
}

}  // namespace orvane
