// Glyph outlines to control points.
#include "modelling/text_curves.h"

#include <algorithm>
#include <cmath>

#include "geometry/bspline_curve.h"
#include "geometry/tolerances.h"

namespace orvane {
namespace {

// Turns a UTF-8 string into closed curves. MakeTextCurves decodes the string to character codes,
// asks the toolkit for each glyph's outline and has ContourPoints flatten each contour, with
// AppendSpline sampling the curved records. The pen position x0 travels through these calls in
// glyph units; only GlyphToModel applies kGlyphScale, so lengths must not be scaled before it.
constexpr int kSplineSteps = 4;

// The input is 16.16 fixed point: 65536 gives 1.0 and 98304 gives 1.5.
double FromFixed(std::int32_t v) {
    return static_cast<double>(v) / 65536.0;
}

Vec3f GlyphToModel(GlyphPoint p, double x0, const TextAxes& axes) {
    Vec3f out;
    out[axes.h] = static_cast<float>((FromFixed(p.x) + x0) * kGlyphScale);
    out[axes.v] = static_cast<float>(FromFixed(p.y) * kGlyphScale);
    out[axes.d] = 0.0f;
    return out;
}

// S, Q1 .. Qm as a B-spline pinned at both ends (phantoms 2S - Q1 and 2Qm - Q(m-1)).
void AppendSpline(std::vector<Vec3f>& points, const std::vector<Vec3f>& controls) {
    const std::vector<Vec3f> eval =
        BuildCurveEvalPoints(controls.data(), static_cast<int>(controls.size()), 1, SplineEnds{});
    const std::vector<Vec3f> curve =
        EvaluateCurve(eval.data(), static_cast<int>(eval.size()), kSplineSteps);
    points.insert(points.end(), curve.begin(), curve.end());
}

// The next code of text from position i, moving i past it.
std::uint32_t NextCode(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    std::uint32_t code = lead;
    // Leads 0xC0 and 0xC1 could only encode values below 0x80, and those from 0xF5 up only values
    // past 0x10FFFF, so neither counts as a lead. For example 0xC3 0xA9 becomes 3 << 6 | 0x29 =
    // 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07u;
    }
    // i + extra is the index of the last trailing byte, so a sequence cut off by the end of the
    // text falls back to its lead byte. ASCII leaves here too, with extra 0.
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return lead;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0u) != 0x80u) {
            // Only the lead is consumed, so the byte that broke the sequence is looked at afresh
            // as a possible lead.
            ++i;
            return lead;
        }
        code = code << 6 | (next & 0x3Fu);
    }
    // Indexed by extra, this rejects overlong forms: 0xE0 0x80 0x80 decodes to 0, below 0x800.
    const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return lead;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

}  // namespace

std::vector<std::uint32_t> TextCodes(const std::string& text) {
    std::vector<std::uint32_t> codes;
    for (std::size_t i = 0; i < text.size();)
        codes.push_back(NextCode(text, i));
    return codes;
}

std::vector<Vec3f> ContourPoints(const GlyphContour& contour, double x0, const TextAxes& axes) {
    std::vector<Vec3f> raw{GlyphToModel(contour.start, x0, axes)};
    for (const GlyphRecord& record : contour.records) {
        if (record.points.empty())
            continue;
        if (record.kind == GlyphRecordKind::Line) {
            for (GlyphPoint p : record.points)
                raw.push_back(GlyphToModel(p, x0, axes));
            continue;
        }
        // The spline starts where the previous record ended; raw holds the start point from the
        // outset, so back() is valid.
        std::vector<Vec3f> controls{raw.back()};
        for (GlyphPoint p : record.points)
            controls.push_back(GlyphToModel(p, x0, axes));
        AppendSpline(raw, controls);
    }
    std::vector<Vec3f> kept;
    for (const Vec3f& p : raw) {
        if (kept.empty() || !Coincident(p, kept.back()))
            kept.push_back(p);
    }
    // The size test keeps the last point of a contour that has shrunk to one, where front and back
    // are the same element.
    if (kept.size() > 1 && Coincident(kept.back(), kept.front()))
        kept.pop_back();
    std::reverse(kept.begin(), kept.end());
    return kept;
}

std::vector<std::unique_ptr<CCurve>> MakeTextCurves(const std::string& text,
                                                    const std::string& font, const TextAxes& axes) {
    std::vector<std::unique_ptr<CCurve>> curves;
    double x0 = 0.0;
    for (std::uint32_t code : TextCodes(text)) {
        const std::optional<GlyphOutline> outline = Toolkit().GlyphOutlineOf(font, code);
        if (!outline)
            continue;
        for (const GlyphContour& contour : outline->contours) {
            std::vector<Vec3f> points = ContourPoints(contour, x0, axes);
            if (points.size() <= 1)
                continue;
            auto curve = std::make_unique<CCurve>();
            curve->SetPoints(std::move(points));
            curve->m_closed = 1;
            curve->m_steps = 0;
            curves.push_back(std::move(curve));
        }
        // A glyph without contours, such as a space, still moves the pen.
        x0 += outline->advance;
    }
    return curves;
}

}  // namespace orvane
