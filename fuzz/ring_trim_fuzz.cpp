// Fuzz target: a typed ring size and a closed curve from any bytes. A size that reads and checks
// must have a finite inner diameter within the sizes' span and a name that reads back as it; a
// curve of at most 12 control points (any floats, NaN included) projected onto a small sheet
// must give either a refusal with no loop or a closed loop of finite points within the grid
// that encloses an area.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "geometry/matrix4f.h"
#include "geometry/trim_cells.h"
#include "modelling/curve_trim.h"
#include "modelling/ring_sizes.h"

namespace {

constexpr std::size_t kSizeText = 24;
constexpr std::size_t kMaxPoints = 12;
constexpr int kSheetPoints = 6;

void CheckSize(const std::uint8_t* data, std::size_t size) {
    const auto system = static_cast<orvane::RingSizeSystem>(data[0] % orvane::kRingSizeSystems);
    const std::string_view text(reinterpret_cast<const char*>(data + 1),
                                std::min(size - 1, kSizeText));
    const std::optional<double> parsed = orvane::ParseRingSize(system, text);
    if (!parsed || orvane::CheckRingSize(system, *parsed) != orvane::RingSizeProblem::kNone)
        return;
    const double diameter = orvane::RingInnerDiameter(system, *parsed);
    if (!std::isfinite(diameter) || diameter < 11 || diameter > 25)
        std::abort();
    if (orvane::ParseRingSize(system, orvane::RingSizeName(system, *parsed)) != parsed)
        std::abort();
}

std::unique_ptr<orvane::CSurface> Sheet() {
    auto sheet = std::make_unique<orvane::CSurface>();
    std::vector<orvane::Vec3f> net;
    for (int i = 0; i < kSheetPoints; ++i)
        for (int j = 0; j < kSheetPoints; ++j)
            net.push_back({float(i), float(j), 0.3f * float((i * j) % 3)});
    sheet->SetPoints(std::move(net));
    sheet->m_uCount = sheet->m_vCount = kSheetPoints;
    sheet->m_uSteps = sheet->m_vSteps = 2;
    return sheet;
}

void CheckTrim(const std::uint8_t* data, std::size_t size) {
    orvane::CCurve curve;
    curve.m_closed = 1;
    curve.m_steps = 1 + data[0] % 8;
    std::vector<orvane::Vec3f> points;
    for (std::size_t at = 1; at + 12 <= size && points.size() < kMaxPoints; at += 12) {
        float xyz[3];
        std::memcpy(xyz, data + at, sizeof xyz);
        points.push_back({xyz[0], xyz[1], xyz[2]});
    }
    curve.SetPoints(std::move(points));
    static const std::unique_ptr<orvane::CSurface> sheet = Sheet();
    const auto keep = data[0] & 0x80 ? orvane::TrimKeep::kInside : orvane::TrimKeep::kOutside;
    const orvane::CurveTrim trim =
        orvane::ProjectCurveTrim(curve, *sheet, orvane::Identity(), keep);
    if (trim.problem != orvane::CurveTrimProblem::kNone) {
        if (!trim.loop.uv.empty())
            std::abort();
        return;
    }
    // Six points with pinned ends make five patches each way; at two steps, 11 x 11 points.
    const double last = 5.0 * 2 + 1e-6;
    orvane::TrimPolygon polygon;
    for (int k = 0; k < trim.loop.PointCount(); ++k) {
        const double u = trim.loop.uv[2 * k], v = trim.loop.uv[2 * k + 1];
        if (!(u >= -1e-6 && u <= last && v >= -1e-6 && v <= last))
            std::abort();
        polygon.push_back({u, v});
    }
    const double area = orvane::SignedArea(polygon);
    if (trim.loop.closed != 1 || polygon.size() < 3 || area == 0 ||
        (area > 0) != (keep == orvane::TrimKeep::kInside))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    CheckSize(data, size);
    CheckTrim(data, size);
    return 0;
}
