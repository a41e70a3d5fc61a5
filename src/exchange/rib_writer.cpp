#include "exchange/rib_writer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <span>

#include "exchange/trim_polygons.h"
#include "geometry/bspline_surface.h"
#include "model/boolean_body.h"
#include "model/design_file.h"
#include "model/surface.h"

namespace orvane {
namespace {

// Deeper than any real body; a damaged file cannot make the writer recurse without end.
constexpr int kMaxDepth = 1000;
// Appends one formatted piece; "\n" in format is written as CR LF.
void Put(std::string& text, const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    for (int i = 0; i < n && i < static_cast<int>(sizeof buffer) - 1; ++i) {
        if (buffer[i] == '\n')
            text += '\r';
        text += buffer[i];
    }
}

PointGrid ExtendedNet(const CSurface& s) {
    return s.EvalNet();
}

// One array of the trim curve: "[" then the pattern for every polygon, then "]".
template <typename Each>
void PutArray(std::string& text, const std::vector<TrimPolygon>& polygons, Each each) {
    text += "[";
    for (const TrimPolygon& p : polygons)
        each(p);
    text += "]\r\n";
}

void PutTrimCurve(std::string& text, const std::vector<TrimPolygon>& polygons, int rows, int cols) {
    auto count = [](const TrimPolygon& p) { return static_cast<int>(p.size() / 2); };
    text += "TrimCurve\r\n";
    PutArray(text, polygons, [&](const TrimPolygon&) { text += "1 "; });
    PutArray(text, polygons, [&](const TrimPolygon&) { text += "2 "; });
    PutArray(text, polygons, [&](const TrimPolygon& p) {
        if (&p == &polygons.front())
            text += "\r\n";
        for (int k = -1; k <= count(p) + 1; ++k)
            Put(text, "%d\n", k);
    });
    PutArray(text, polygons, [&](const TrimPolygon&) { text += "0 "; });
    PutArray(text, polygons, [&](const TrimPolygon& p) { Put(text, "%d ", count(p)); });
    PutArray(text, polygons, [&](const TrimPolygon& p) { Put(text, "%d ", count(p) + 1); });
    // The points scaled to the patch's parameter range, each polygon closed by its first.
    for (const int axis : {0, 1}) {
        const double scale = axis == 0 ? rows - 3 : cols - 3;
        PutArray(text, polygons, [&](const TrimPolygon& p) {
            if (&p == &polygons.front())
                text += "\r\n";
            for (int k = 0; k <= count(p); ++k) {
                const size_t at = 2 * static_cast<size_t>(k % count(p)) + axis;
                Put(text, "%g\n", static_cast<double>(p[at]) * scale);
            }
        });
    }
    PutArray(text, polygons, [&](const TrimPolygon& p) {
        if (&p == &polygons.front())
            text += "\r\n";
        for (int k = 0; k <= count(p); ++k)
            text += "1\r\n";
    });
}

void PutKnots(std::string& text, int count) {
    Put(text, "%d %d [", count, 4);
    for (int k = -3; k <= count; ++k)
        Put(text, "%d ", k);
    Put(text, "] %d %d\n", 0, count - 3);
}

void PutSurface(std::string& text, const CSurface& s) {
    const PointGrid net = ExtendedNet(s);
    // A patch needs four points each way; anything smaller would be refused by the renderer.
    if (net.rows < 4 || net.cols < 4)
        return;
    if (const auto polygons = WholeSurfaceTrimPolygons(s, net.rows, net.cols);
        polygons && !polygons->empty())
        PutTrimCurve(text, *polygons, net.rows, net.cols);
    text += "NuPatch\r\n";
    PutKnots(text, net.rows);
    PutKnots(text, net.cols);
    text += "\"P\" [\r\n";
    for (int j = 0; j < net.cols; ++j) {
        for (int i = 0; i < net.rows; ++i) {
            const Vec3f p = net.at(i, j);
            Put(text, "%g %g %g\n", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
        }
    }
    text += "]\r\n";
}

void PutObject(std::string& text, const CModelObject& object, int depth) {
    text += "AttributeBegin\r\n";
    if (depth <= kMaxDepth) {
        if (object.TypeTag() == kTypeSurface) {
            PutSurface(text, static_cast<const CSurface&>(object));
        } else if (object.TypeTag() == kTypeBoolean) {
            for (const auto& operand : static_cast<const CBoolean&>(object).m_operands)
                PutObject(text, *operand, depth + 1);
        }
    }
    text += "AttributeEnd\r\n";
}

}  // namespace

std::string RibText(const CModelObject* first, const Matrix4f& view) {
    std::string text =
        "##RenderMan RIB\r\nversion 3.03\r\n"
        "Projection \"perspective\" \"fov\" [21]\r\n"
        "Scale 1 1 -1\r\n"
        "Translate 0 0 -4\r\n"
        "LightSource \"ambientlight\" 1 \"intensity\" [0.25]\r\n"
        "LightSource \"distantlight\" 2 \"intensity\" [0.75]\"from\" [25 25 25]\"to\" [0 0 "
        "-25]\r\n"
        "LightSource \"distantlight\" 3 \"intensity\" [0.75]\"from\" [-25 -25 25]\"to\" [0 0 "
        "-25]\r\n"
        "Basis \"b-spline\" 1 \"b-spline\" 1\r\n"
        "WorldBegin\r\n"
        "Scale 0.2 0.2 0.2\r\n"
        "ConcatTransform [";
    for (size_t k = 0; k < view.m.size(); ++k)
        Put(text, k == 0 ? "%g" : " %g", static_cast<double>(view.m[k]));
    text += "]\r\n";
    for (const CModelObject* o = first; o != nullptr; o = o->m_next)
        PutObject(text, *o, 0);
    text += "WorldEnd\r\n";
    return text;
}

bool ExportRib(const CModelObject* first, const std::string& path, const Matrix4f& view) {
    const std::string text = RibText(first, view);
    return ReplaceFileBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace orvane
