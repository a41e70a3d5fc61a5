#include "exchange/dxf_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <vector>

#include "exchange/solid_walk.h"
#include "exchange/stl_writer.h"
#include "exchange/surface_facets.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/matrix4f.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/poly_mesh.h"
#include "model/surface.h"

namespace orvane {
namespace {

void AppendFormatted(std::string& text, const char* format, double value) {
    char line[64];
    const int n = std::snprintf(line, sizeof line, format, value);
    if (n > 0)
        text.append(line, static_cast<size_t>(std::min<int>(n, sizeof line - 1)));
    text += "\r\n";
}

void AppendInt(std::string& text, int value) {
    text += std::to_string(value);
    text += "\r\n";
}

// "a\nb\n" with every line ended by CR LF.
void AppendLines(std::string& text, const char* lines) {
    for (const char* c = lines; *c != '\0'; ++c) {
        if (*c == '\n')
            text += '\r';
        text += *c;
    }
}

// A mesh's faces as 1-based vertex triples of their fans; faces naming a missing vertex are
// left out, so the declared count matches what is written.
std::vector<std::array<int, 3>> MeshFanTriples(const CPolyMesh& m) {
    std::vector<std::array<int, 3>> triples;
    size_t start = 0;
    for (const std::int32_t size : m.m_faceSizes) {
        if (size < 0 || start + static_cast<size_t>(size) > m.m_faceIndices.size())
            break;
        bool valid = true;
        for (size_t k = 0; k < static_cast<size_t>(size); ++k) {
            const std::int32_t index = m.m_faceIndices[start + k];
            valid = valid && index >= 0 && index < m.PointCount();
        }
        if (valid) {
            for (size_t k = 2; k < static_cast<size_t>(size); ++k)
                triples.push_back({m.m_faceIndices[start] + 1, m.m_faceIndices[start + k - 1] + 1,
                                   m.m_faceIndices[start + k] + 1});
        }
        start += static_cast<size_t>(size);
    }
    return triples;
}

class CDxfWriter : public CSolidWalk {
public:
    enum class Kind { Faces, Meshes };

    CDxfWriter(const CGemLibrary& gems, Kind kind) : CSolidWalk(gems), m_kind(kind) {
        AppendLines(m_text, "0\nSECTION\n2\nENTITIES\n");
    }

    std::string Document() {
        AppendLines(m_text, "0\nENDSEC\n0\nEOF\n");
        return m_text;
    }

private:
    void BeginTopLevelObject() override { ++m_layer; }

    void ExportSurface(const CSurface& s) override {
        const SurfaceFacets facets = SurfaceFacetsOf(s, ExportSurfaceGrid(s));
        if (facets.triangles.empty())
            return;
        if (m_kind == Kind::Faces) {
            for (const auto& t : facets.triangles)
                Face(facets.points[t[0]], facets.points[t[1]], facets.points[t[2]]);
        } else {
            std::vector<std::array<int, 3>> triples = facets.triangles;
            for (auto& t : triples)
                t = {t[0] + 1, t[1] + 1, t[2] + 1};
            Polyface(facets.points, triples);
        }
    }

    void ExportMesh(const CPolyMesh& m) override {
        const std::vector<std::array<int, 3>> triples = MeshFanTriples(m);
        if (m_kind == Kind::Faces) {
            for (const auto& t : triples)
                Face(m.m_points[t[0] - 1], m.m_points[t[1] - 1], m.m_points[t[2] - 1]);
        } else {
            Polyface(m.m_points, triples);
        }
    }

    void Layer() {
        AppendLines(m_text, "8\n");
        AppendInt(m_text, m_layer);
    }

    // Point index b: group codes 10 + b, 20 + b and 30 + b, through the top of the stack.
    void Point(int b, Vec3f p) {
        p = TransformPoint(ToFile(), p);
        AppendInt(m_text, 10 + b);
        AppendFormatted(m_text, "%8.3f", static_cast<double>(p.x));
        AppendInt(m_text, 20 + b);
        AppendFormatted(m_text, "%8.3f", static_cast<double>(p.y));
        AppendInt(m_text, 30 + b);
        AppendFormatted(m_text, "%8.3f", static_cast<double>(p.z));
    }

    void Face(Vec3f p1, Vec3f p2, Vec3f p3) {
        AppendLines(m_text, "0\n3DFACE\n");
        Layer();
        Point(0, p1);
        Point(1, p2);
        Point(2, p3);
        Point(3, p3);
    }

    // One polyface POLYLINE of points and 1-based vertex triples.
    void Polyface(const std::vector<Vec3f>& points, const std::vector<std::array<int, 3>>& faces) {
        AppendLines(m_text, "0\nPOLYLINE\n");
        Layer();
        AppendLines(m_text, "66\n1\n70\n64\n71\n");
        AppendInt(m_text, static_cast<int>(points.size()));
        AppendLines(m_text, "72\n");
        AppendInt(m_text, static_cast<int>(faces.size()));
        for (const Vec3f p : points) {
            AppendLines(m_text, "0\nVERTEX\n");
            Layer();
            Point(0, p);
            AppendLines(m_text, "70\n192\n");
        }
        for (const auto& f : faces) {
            AppendLines(m_text, "0\nVERTEX\n");
            Layer();
            AppendLines(m_text, "10\n0\n20\n0\n30\n0\n70\n128\n71\n");
            AppendInt(m_text, f[0]);
            AppendLines(m_text, "72\n");
            AppendInt(m_text, f[1]);
            AppendLines(m_text, "73\n");
            AppendInt(m_text, f[2]);
        }
        AppendLines(m_text, "0\nSEQEND\n");
        Layer();
    }

    Kind m_kind;
    std::string m_text;
    int m_layer = 0;  // the number of the top-level object being written
};

}  // namespace

bool WriteDxfFile(const std::string& path, const std::string& text) {
    return ReplaceFileBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string DxfFacesText(const CModelObject* first, const CGemLibrary& gems) {
    CDxfWriter writer(gems, CDxfWriter::Kind::Faces);
    writer.ExportChain(first);
    return writer.Document();
}

std::string DxfMeshesText(const CModelObject* first, const CGemLibrary& gems) {
    CDxfWriter writer(gems, CDxfWriter::Kind::Meshes);
    writer.ExportChain(first);
    return writer.Document();
}

std::string CurveListsText(const CModelObject* first) {
    std::string text;
    for (const CModelObject* o = first; o != nullptr; o = o->m_next) {
        if (o->TypeTag() != kTypeCurve)
            continue;
        const auto& curve = static_cast<const CCurve&>(*o);
        const std::vector<Vec3f> e =
            BuildCurveEvalPoints(curve.m_points.data(), static_cast<int>(curve.m_points.size()), 1,
                                 {curve.m_startFree, curve.m_endFree, curve.m_closed});
        const std::vector<Vec3f> line =
            EvaluateCurve(e.data(), static_cast<int>(e.size()), curve.m_steps);
        AppendInt(text, static_cast<int>(line.size()));
        for (const Vec3f p : line) {
            char row[96];
            const int n = std::snprintf(row, sizeof row, "%g %g", static_cast<double>(p.x),
                                        static_cast<double>(p.y));
            if (n > 0)
                text.append(row, static_cast<size_t>(std::min<int>(n, sizeof row - 1)));
            text += "\r\n";
        }
    }
    AppendInt(text, -2);
    return text;
}

bool ExportDxfFaces(const CModelObject* first, const std::string& path) {
    return WriteDxfFile(path, DxfFacesText(first, GemLibrary()));
}

bool ExportDxfMeshes(const CModelObject* first, const std::string& path) {
    return WriteDxfFile(path, DxfMeshesText(first, GemLibrary()));
}

bool ExportCurveLists(const CModelObject* first, const std::string& path) {
    return WriteDxfFile(path, CurveListsText(first));
}

}  // namespace orvane
