#include "exchange/iges_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <span>
#include <vector>

#include "exchange/trim_polygons.h"
#include "geometry/bspline_surface.h"
#include "model/boolean_body.h"
#include "model/design_file.h"
#include "model/surface.h"

namespace orvane {
namespace {

// Deeper than any real body; a damaged file cannot make the writer recurse without end.
constexpr int kMaxDepth = 1000;

std::string Format(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return std::string(buffer, static_cast<size_t>(std::clamp(n, 0, 255)));
}

struct Entity {
    int type = 0;
    int form = 0;
    std::vector<std::string> lines;  // one value group each
    int directory = 0;               // sequence number of its first directory line
    int parameter = 0;               // its first parameter line
};

// The point of the extended net at parameters (u, v), u over rows, one unit per patch.
Vec3f NetPoint(const PointGrid& net, double u, double v) {
    auto basis = [](double a, double w[4]) {
        const double b = 1 - a;
        w[0] = b * b * b / 6;
        w[1] = (3 * a * a * a - 6 * a * a + 4) / 6;
        w[2] = (-3 * a * a * a + 3 * a * a + 3 * a + 1) / 6;
        w[3] = a * a * a / 6;
    };
    const int p = std::clamp(static_cast<int>(std::floor(u)), 0, net.rows - 4);
    const int q = std::clamp(static_cast<int>(std::floor(v)), 0, net.cols - 4);
    double wu[4], wv[4];
    basis(u - p, wu);
    basis(v - q, wv);
    double x = 0, y = 0, z = 0;
    for (int k = 0; k < 4; ++k) {
        for (int l = 0; l < 4; ++l) {
            const Vec3f e = net.at(p + k, q + l);
            const double w = wu[k] * wv[l];
            x += w * e.x;
            y += w * e.y;
            z += w * e.z;
        }
    }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

Entity SurfaceEntity(const PointGrid& net) {
    Entity e{128, 0, {}};
    e.lines.push_back(Format("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,", 128, net.rows - 1, net.cols - 1, 3,
                             3, 0, 0, 0, 0, 0));
    for (const int count : {net.rows, net.cols}) {
        for (int k = -3; k <= count; ++k)
            e.lines.push_back(Format("%6.1f,", static_cast<double>(k)));
    }
    for (int k = 0; k < net.rows * net.cols; ++k)
        e.lines.push_back(Format("%10.5f,", 1.0));
    for (int j = 0; j < net.cols; ++j) {
        for (int i = 0; i < net.rows; ++i) {
            const Vec3f p = net.at(i, j);
            e.lines.push_back(Format("%10.5f,%10.5f,%10.5f,", static_cast<double>(p.x),
                                     static_cast<double>(p.y), static_cast<double>(p.z)));
        }
    }
    e.lines.push_back(
        Format("%6.1f,%6.1f,%6.1f,%6.1f;", 0.0, double(net.rows - 3), 0.0, double(net.cols - 3)));
    return e;
}

// The entities of one surface in file order; none when its net cannot make a patch.
std::vector<Entity> SurfaceEntities(const CSurface& s) {
    const PointGrid net = s.EvalNet();
    if (net.rows <= 3 || net.cols <= 3)
        return {};
    std::vector<Entity> entities{SurfaceEntity(net)};
    const auto polygons = WholeSurfaceTrimPolygons(s, net.rows, net.cols);
    if (!polygons || polygons->empty())
        return entities;
    const double uScale = net.rows - 3, vScale = net.cols - 3;
    for (const TrimPolygon& polygon : *polygons) {
        const int n = static_cast<int>(polygon.size() / 2) + 1;  // closed by its first point
        Entity flat{106, 11, {Format("%d,%d,%d,%10.5f,", 106, 1, n, 0.0)}};
        Entity space{106, 12, {Format("%d,%d,%d,", 106, 2, n)}};
        for (int k = 0; k < n; ++k) {
            const size_t at = 2 * static_cast<size_t>(k % (n - 1));
            const double u = polygon[at] * uScale, v = polygon[at + 1] * vScale;
            const bool last = k == n - 1;
            flat.lines.push_back(Format(last ? "%10.5f,%10.5f;" : "%10.5f,%10.5f,", u, v));
            const Vec3f p = NetPoint(net, u, v);
            space.lines.push_back(Format(last ? "%10.5f,%10.5f,%10.5f;" : "%10.5f,%10.5f,%10.5f,",
                                         static_cast<double>(p.x), static_cast<double>(p.y),
                                         static_cast<double>(p.z)));
        }
        entities.push_back(std::move(flat));
        entities.push_back(std::move(space));
        entities.push_back(Entity{142, 0, {}});  // its references are known once numbered
    }
    entities.push_back(Entity{144, 0, {}});
    return entities;
}

void CollectEntities(const CModelObject& object, int depth, std::vector<Entity>& out,
                     std::vector<size_t>& surfaceStarts) {
    if (depth > kMaxDepth)
        return;
    if (object.TypeTag() == kTypeSurface) {
        std::vector<Entity> entities = SurfaceEntities(static_cast<const CSurface&>(object));
        if (entities.empty())
            return;
        surfaceStarts.push_back(out.size());
        for (Entity& e : entities)
            out.push_back(std::move(e));
    } else if (object.TypeTag() == kTypeBoolean) {
        for (const auto& operand : static_cast<const CBoolean&>(object).m_operands)
            CollectEntities(*operand, depth + 1, out, surfaceStarts);
    }
}

// The 142 and 144 entities name others by directory number, so they are filled in after
// numbering; their line counts are known beforehand.
size_t LineCount(const Entity& e, size_t curvesOfSurface) {
    if (e.type == 142)
        return 1;
    if (e.type == 144)
        return curvesOfSurface + 1;
    return e.lines.size();
}

void Line(std::string& text, const std::string& line) {
    text += line;
    text += "\r\n";
}

}  // namespace

std::string IgesText(const CModelObject* first) {
    std::vector<Entity> entities;
    std::vector<size_t> starts;
    for (const CModelObject* o = first; o != nullptr; o = o->m_next)
        CollectEntities(*o, 0, entities, starts);
    starts.push_back(entities.size());

    // Number every entity, then write the references of the curves on the surface and of the
    // trimmed surface.
    int d = 1, p = 1;
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
        const size_t begin = starts[k], end = starts[k + 1];
        const size_t curves = (end - begin - 1) / 3;
        for (size_t i = begin; i < end; ++i) {
            entities[i].directory = d;
            entities[i].parameter = p;
            d += 2;
            p += static_cast<int>(LineCount(entities[i], curves));
        }
        if (curves == 0)
            continue;
        const int surface = entities[begin].directory;
        for (size_t c = 0; c < curves; ++c) {
            Entity& onSurface = entities[begin + 3 + 3 * c];
            onSurface.lines = {Format("%d,%d,%d,%d,%d,%d;", 142, 0, surface,
                                      entities[begin + 1 + 3 * c].directory,
                                      entities[begin + 2 + 3 * c].directory, 1)};
        }
        Entity& trimmed = entities[end - 1];
        trimmed.lines = {Format("%d,%d,%d,%d,", 144, surface, 1, static_cast<int>(curves) - 1)};
        for (size_t c = 0; c < curves; ++c)
            trimmed.lines.push_back(
                Format(c + 1 < curves ? "%d," : "%d;", entities[begin + 3 + 3 * c].directory));
    }

    std::string text;
    Line(text, Format("%-72sS%7d", "KERV to IGES conversion", 1));
    Line(text, "1H,,1H;,6HDesign,8HFilename,8HVELORAND,4HIGES,16,38,7,38,14,6HDesign,   G      1");
    Line(text, "1.0,2,2HMM,1,,13H911129.130000,0.001,1000.0,6HTORVEL,6HTORVEL,5,0;      G      2");
    int directoryLines = 0;
    for (const Entity& e : entities) {
        Line(text, Format("%8d%8d%8d%8d%8d%8d%8d%8d%8dD%7d", e.type, e.parameter, 0,
                          e.type == 128 ? 1 : 0, 0, 0, 0, 0, 0, ++directoryLines));
        Line(text,
             Format("%8d%8d%8d%8d%8d%8s%8s%8s%8dD%7d", e.type, 0, 0,
                    static_cast<int>(e.lines.size()), e.form, "", "", "", 1, ++directoryLines));
    }
    int parameterLines = 0;
    for (const Entity& e : entities) {
        for (const std::string& group : e.lines)
            Line(text, Format("%-64s%8dP%7d", group.c_str(), e.directory, ++parameterLines));
    }
    Line(text, Format("S      1G      2D%7dP%7d%40sT      1", directoryLines, parameterLines, ""));
    return text;
}

bool ExportIges(const CModelObject* first, const std::string& path) {
    const std::string text = IgesText(first);
    return ReplaceFileBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace orvane
