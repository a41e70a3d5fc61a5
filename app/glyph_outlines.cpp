// Qt painter paths turned into contours of line and quadratic-spline records.
#include "glyph_outlines.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace orvane {
namespace {

// Far beyond any glyph, so that the fixed-point conversion never overflows.
constexpr double kMaxGlyphUnits = 30000.0;
// How often a true cubic (of an outline font that is not TrueType) is halved at most.
constexpr int kMaxCubicSplits = 3;

GlyphPoint ToFixed(QPointF p) {
    auto fixed = [](double v) {
        if (!std::isfinite(v))
            v = 0.0;
        v = std::fmax(-kMaxGlyphUnits, std::fmin(kMaxGlyphUnits, v));
        return static_cast<std::int32_t>(std::lround(v * 65536.0));
    };
    return {fixed(p.x()), fixed(-p.y())};  // Qt's y grows downwards
}

// Within a 64th of a glyph unit: the joins Qt computes between two quadratics.
bool SameFixed(GlyphPoint a, GlyphPoint b) {
    constexpr std::int32_t kSlack = 1024;
    return std::abs(a.x - b.x) <= kSlack && std::abs(a.y - b.y) <= kSlack;
}

GlyphPoint Midpoint(GlyphPoint a, GlyphPoint b) {
    return {static_cast<std::int32_t>((static_cast<std::int64_t>(a.x) + b.x) / 2),
            static_cast<std::int32_t>((static_cast<std::int64_t>(a.y) + b.y) / 2)};
}

void AddQuadratic(GlyphContour& contour, GlyphPoint control, GlyphPoint end) {
    if (!contour.records.empty()) {
        GlyphRecord& last = contour.records.back();
        if (last.kind == GlyphRecordKind::QuadraticSpline && last.points.size() >= 2) {
            const GlyphPoint join = last.points.back();
            const GlyphPoint before = last.points[last.points.size() - 2];
            if (SameFixed(join, Midpoint(before, control))) {
                last.points.back() = control;  // the join is implied again
                last.points.push_back(end);
                return;
            }
        }
    }
    contour.records.push_back({GlyphRecordKind::QuadraticSpline, {control, end}});
}

void AddLine(GlyphContour& contour, GlyphPoint end) {
    if (contour.records.empty() || contour.records.back().kind != GlyphRecordKind::Line)
        contour.records.push_back({GlyphRecordKind::Line, {}});
    contour.records.back().points.push_back(end);
}

// The cubic p0 c1 c2 p3 as quadratics: one when it is a raised quadratic (both control points
// name the same quadratic one), else its halves in turn, at most depth times.
void AddCubic(GlyphContour& contour, QPointF p0, QPointF c1, QPointF c2, QPointF p3, int depth) {
    constexpr double kQuadraticSlack = 1.0 / 64.0;
    const QPointF fromStart = p0 + 1.5 * (c1 - p0);
    const QPointF fromEnd = p3 + 1.5 * (c2 - p3);
    const QPointF gap = fromStart - fromEnd;
    if (depth == 0 || std::fabs(gap.x()) + std::fabs(gap.y()) <= kQuadraticSlack) {
        AddQuadratic(contour, ToFixed((fromStart + fromEnd) / 2.0), ToFixed(p3));
        return;
    }
    const QPointF a = (p0 + c1) / 2.0, b = (c1 + c2) / 2.0, c = (c2 + p3) / 2.0;
    const QPointF ab = (a + b) / 2.0, bc = (b + c) / 2.0, mid = (ab + bc) / 2.0;
    AddCubic(contour, p0, a, ab, mid, depth - 1);
    AddCubic(contour, mid, bc, c, p3, depth - 1);
}

}  // namespace

GlyphOutline QtGlyphOutline(const QFont& font, std::uint32_t code) {
    GlyphOutline outline;
    const char32_t ucs = static_cast<char32_t>(code);
    const QString text = QString::fromUcs4(&ucs, 1);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (std::isfinite(advance))
        outline.advance =
            static_cast<std::int32_t>(std::lround(std::fmin(advance, kMaxGlyphUnits)));
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            outline.contours.push_back({ToFixed(e), {}});
            current = e;
        } else if (outline.contours.empty()) {
            continue;  // a path always starts with a move; nothing to attach to otherwise
        } else if (e.isLineTo()) {
            AddLine(outline.contours.back(), ToFixed(e));
            current = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c1 = e;
            const QPointF c2 = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            AddCubic(outline.contours.back(), current, c1, c2, end, kMaxCubicSplits);
            current = end;
            i += 2;
        }
    }
    // Qt starts a path for a blank glyph too; a move alone is no contour.
    std::erase_if(outline.contours, [](const GlyphContour& c) { return c.records.empty(); });
    return outline;
}

}  // namespace orvane
