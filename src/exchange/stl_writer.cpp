// The STL writer: facets rounded to four decimals, streamed as text through a file sink.
#include "exchange/stl_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "exchange/surface_facets.h"
#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"
#include "model/gem_library.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "shell/file_sink.h"
#include "shell/progress.h"

namespace orvane {
namespace {

// Whole ten-thousandths beyond which the corners are compared in floating point; below it the
// cross product of corner differences is exact in 64-bit integers.
constexpr double kExactGridLimit = 1 << 30;

// A point rounded to four decimals: the ten-thousandths t of each coordinate, whole numbers
// held in doubles, and the float32 coordinates the file states.
struct RoundedPoint {
    double t[3];
    Vec3f p;
};

// floor(x), without the library call the baseline instruction set needs for std::floor.
double Floor(double x) {
    if (!(std::fabs(x) < 4.5e15))
        return std::floor(x);  // already whole, or not finite
    const auto whole = static_cast<double>(static_cast<std::int64_t>(x));
    return whole > x ? whole - 1 : whole;
}

bool Round4(Vec3f v, RoundedPoint& out) {
    const float in[3] = {v.x, v.y, v.z};
    float rounded[3];
    for (int k = 0; k < 3; ++k) {
        out.t[k] = Floor(static_cast<double>(in[k]) * 10000.0 + 0.5);
        rounded[k] = static_cast<float>(out.t[k] * 0.0001);
        if (!std::isfinite(rounded[k]))
            return false;
    }
    out.p = {rounded[0], rounded[1], rounded[2]};
    return true;
}

// The text after the point of each four-digit fraction, without trailing zeros ("" for 0).
struct FractionTexts {
    char text[10000][4];
    std::uint8_t length[10000];
    FractionTexts() {
        for (int f = 0; f < 10000; ++f) {
            int digits[4] = {f / 1000, f / 100 % 10, f / 10 % 10, f % 10};
            int n = 4;
            while (n > 0 && digits[n - 1] == 0)
                --n;
            for (int k = 0; k < 4; ++k)
                text[f][k] = static_cast<char>('0' + digits[k]);
            length[f] = static_cast<std::uint8_t>(n);
        }
    }
};

const FractionTexts& Fractions() {
    static const FractionTexts texts;
    return texts;
}

// True when the rounded corners coincide or lie on one line, exactly: on the grid of
// ten-thousandths where it is small enough, and always in the float32 coordinates written.
bool Degenerate(const RoundedPoint& a, const RoundedPoint& b, const RoundedPoint& c) {
    bool small = true;
    for (const RoundedPoint* p : {&a, &b, &c})
        for (const double t : p->t)
            small = small && std::fabs(t) < kExactGridLimit;
    if (small) {
        std::int64_t e1[3], e2[3];
        for (int k = 0; k < 3; ++k) {
            e1[k] = static_cast<std::int64_t>(b.t[k]) - static_cast<std::int64_t>(a.t[k]);
            e2[k] = static_cast<std::int64_t>(c.t[k]) - static_cast<std::int64_t>(a.t[k]);
        }
        if (e1[1] * e2[2] == e1[2] * e2[1] && e1[2] * e2[0] == e1[0] * e2[2] &&
            e1[0] * e2[1] == e1[1] * e2[0])
            return true;
    }
    const double e1[3] = {double(b.p.x) - a.p.x, double(b.p.y) - a.p.y, double(b.p.z) - a.p.z};
    const double e2[3] = {double(c.p.x) - a.p.x, double(c.p.y) - a.p.y, double(c.p.z) - a.p.z};
    return e1[1] * e2[2] == e1[2] * e2[1] && e1[2] * e2[0] == e1[0] * e2[2] &&
           e1[0] * e2[1] == e1[1] * e2[0];
}

// The unit normal of a facet that is not degenerate, rounded to four decimals; computed in
// double precision, so that even the smallest facet gets a unit normal.
RoundedPoint UnitNormal(Vec3f p1, Vec3f p2, Vec3f p3) {
    const double e1[3] = {double(p2.x) - p1.x, double(p2.y) - p1.y, double(p2.z) - p1.z};
    const double e2[3] = {double(p3.x) - p1.x, double(p3.y) - p1.y, double(p3.z) - p1.z};
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                         e1[0] * e2[1] - e1[1] * e2[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    RoundedPoint out{};
    if (length > 0 && std::isfinite(length)) {
        Round4({static_cast<float>(n[0] / length), static_cast<float>(n[1] / length),
                static_cast<float>(n[2] / length)},
               out);
    }
    return out;
}

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* PutPoint(char* out, const RoundedPoint& p) {
    out = FormatTenThousandths(out, p.t[0]);
    *out++ = ' ';
    out = FormatTenThousandths(out, p.t[1]);
    *out++ = ' ';
    return FormatTenThousandths(out, p.t[2]);
}

// "%g" of a float from 100 up to 100000, where its six digits leave 3 to 1 decimals: the float
// times 10^decimals is exact in double precision, so rounding it halves-to-even is printf's
// rounding of the exact value. Other values go through to_chars.
char* FormatLargeTenThousandths(char* out, float value) {
    const double v = std::fabs(static_cast<double>(value));
    int decimals = 3;
    double scale = 1000;
    for (double top = 1000; v >= top && decimals > 0; top *= 10, scale /= 10)
        --decimals;
    std::int64_t whole = 0;
    if (v >= 100 && decimals > 0) {
        const double scaled = v * scale;
        whole = static_cast<std::int64_t>(scaled);
        const double rest = scaled - static_cast<double>(whole);
        if (rest > 0.5 || (rest == 0.5 && (whole & 1) != 0))
            ++whole;
    }
    if (whole == 0 || whole >= 1000000)  // outside, or rounded up to a seventh digit
        return FormatGeneral(out, out + 32, static_cast<double>(value));
    if (std::signbit(value))
        *out++ = '-';
    auto unit = static_cast<std::int64_t>(scale);
    out = std::to_chars(out, out + 8, whole / unit).ptr;
    auto fraction = static_cast<int>(whole % unit);
    if (fraction == 0)
        return out;
    *out++ = '.';
    for (auto digit = static_cast<int>(unit / 10); fraction != 0; digit /= 10) {
        *out++ = static_cast<char>('0' + fraction / digit);
        fraction %= digit;
    }
    return out;
}

}  // namespace

char* FormatTenThousandths(char* out, double t) {
    if (!(std::fabs(t) < 1e6))
        return FormatLargeTenThousandths(out, static_cast<float>(t * 0.0001));
    // Six digits at most: "%g" shows t / 10000 exactly, without trailing zeros, because the
    // float32 error is far below half a unit of the sixth digit.
    auto whole = static_cast<std::int32_t>(t);
    if (whole < 0) {
        *out++ = '-';
        whole = -whole;
    }
    const int units = whole / 10000, fraction = whole % 10000;
    if (units >= 10)
        *out++ = static_cast<char>('0' + units / 10);
    *out++ = static_cast<char>('0' + units % 10);
    const FractionTexts& texts = Fractions();
    if (fraction == 0)
        return out;
    *out++ = '.';
    std::memcpy(out, texts.text[fraction], 4);
    return out + texts.length[fraction];
}

PointGrid ExportSurfaceGrid(const CSurface& s) {
    const PointGrid net = s.EvalNet();
    if (net.empty())
        return {};
    // Steps too many for one grid are written at the largest that fit. Trim loops are counted
    // in cells of the stored steps, so a trimmed surface keeps them (and is left out if over).
    const GridSteps steps = s.m_trimLoops.empty()
                                ? FitGridSteps(net.rows, net.cols, s.m_uSteps, s.m_vSteps)
                                : GridSteps{s.m_uSteps, s.m_vSteps};
    PointGrid g =
        EvaluateSurfaceGrid(BsplineBasis, net.points.data(), net.rows, net.cols, steps.u, steps.v);
    if (g.empty())
        return g;
    if (s.m_uClosed) {
        for (int c = 0; c < g.cols; ++c)
            g.at(g.rows - 1, c) = g.at(0, c);
    }
    if (s.m_vClosed) {
        for (int r = 0; r < g.rows; ++r)
            g.at(r, g.cols - 1) = g.at(r, 0);
    }
    return g;
}

CStlWriter::CStlWriter(const CGemLibrary& gems, CFileSink& sink) : CSolidWalk(gems), m_sink(sink) {
    m_sink.Write("solid orvane\r\n");
}

void CStlWriter::ExportSurface(const CSurface& s) {
    const std::optional<SurfaceFacets> facets = FacetsToWrite(s);
    if (!facets)
        return;
    for (const auto& t : facets->triangles)
        StlFacet(facets->points[t[0]], facets->points[t[1]], facets->points[t[2]]);
}

void CStlWriter::ExportMesh(const CPolyMesh& m) {
    m.ForEachFace([&](int, std::span<const std::int32_t> face) {
        if (!m.FaceIsValid(face)) {
            m_skippedNonFinite += NonFiniteFanTriangles(m, face);
            return;
        }
        const auto vertex = [&](size_t k) { return m.m_points[static_cast<size_t>(face[k])]; };
        for (size_t k = 2; k < face.size(); ++k)
            StlFacet(vertex(0), vertex(k - 1), vertex(k));
    });
}

void CStlWriter::StlFacet(Vec3f p1, Vec3f p2, Vec3f p3) {
    const Matrix4f& top = ToFile();
    RoundedPoint a, b, c;
    if (!Round4(TransformPoint(top, p1), a) || !Round4(TransformPoint(top, p2), b) ||
        !Round4(TransformPoint(top, p3), c)) {
        ++m_skippedNonFinite;
        return;
    }
    if (Degenerate(a, b, c))
        return;
    char text[512];  // the longest facet: 12 numbers of at most 16 characters
    char* out = Put(text, "    facet normal ");
    out = PutPoint(out, UnitNormal(a.p, b.p, c.p));
    out = Put(out, "\r\n        outer loop\r\n            vertex ");
    out = PutPoint(out, a);
    out = Put(out, "\r\n            vertex ");
    out = PutPoint(out, b);
    out = Put(out, "\r\n            vertex ");
    out = PutPoint(out, c);
    out = Put(out, "\r\n        endloop\r\n    endfacet\r\n");
    m_sink.Write(std::string_view(text, static_cast<std::size_t>(out - text)));
    ++m_facets;
}

void CStlWriter::Finish() {
    m_sink.Write("endsolid\r\n");
}

namespace {

ExportResult WriteStl(const CModelObject* first, CFileSink& sink, const CGemLibrary& gems,
                      CProgress& progress) {
    CStlWriter writer(gems, sink);
    ExportResult result;
    if (!writer.ExportChain(first, progress)) {
        result.cancelled = true;  // the sink goes uncommitted, and with it what it held
        return result;
    }
    writer.Finish();
    result.written = sink.Commit();
    result.error = sink.Error();
    result.skippedNonFinite = writer.SkippedNonFinite();
    result.leftOut = writer.LeftOutLine(first, kStlForms, writer.FacetsWritten() == 0);
    result.facingInwards = writer.FacingInwardsLine();
    return result;
}

}  // namespace

std::string StlText(const CModelObject* first, const CGemLibrary& gems) {
    CFileSink sink;
    CSilentProgress progress;
    WriteStl(first, sink, gems, progress);
    return sink.Text();
}

ExportResult ExportStl(const CModelObject* first, const std::string& path, const CGemLibrary& gems,
                       CProgress& progress) {
    CFileSink sink(path, SinkMode::kReplace);
    return WriteStl(first, sink, gems, progress);
}

ExportResult ExportStl(const CModelObject* first, const std::string& path,
                       const CGemLibrary& gems) {
    CSilentProgress progress;
    return ExportStl(first, path, gems, progress);
}

}  // namespace orvane
