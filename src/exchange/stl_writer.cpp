#include "exchange/stl_writer.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "exchange/surface_facets.h"
#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/poly_mesh.h"
#include "model/surface.h"

namespace orvane {
namespace {

float Round4(float v) {
    return static_cast<float>(std::floor(static_cast<double>(v) * 10000.0 + 0.5) * 0.0001);
}

Vec3f Round4(Vec3f p) {
    return {Round4(p.x), Round4(p.y), Round4(p.z)};
}

bool NearZero(Vec3f v) {
    return std::fabs(v.x) < 0.0001f && std::fabs(v.y) < 0.0001f && std::fabs(v.z) < 0.0001f;
}

void AppendLine(std::string& text, const char* format, Vec3f v) {
    char line[160];
    const int n = std::snprintf(line, sizeof line, format, static_cast<double>(v.x),
                                static_cast<double>(v.y), static_cast<double>(v.z));
    text.append(line, static_cast<size_t>(n));
    text += "\r\n";
}

}  // namespace

PointGrid ExportSurfaceGrid(const CSurface& s) {
    const PointGrid net = s.EvalNet();
    if (net.empty())
        return {};
    PointGrid g = EvaluateSurfaceGrid(BsplineBasis, net.points.data(), net.rows, net.cols,
                                      s.m_uSteps, s.m_vSteps);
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

CStlWriter::CStlWriter(const CGemLibrary& gems) : CSolidWalk(gems) {}

void CStlWriter::ExportSurface(const CSurface& s) {
    const SurfaceFacets facets = SurfaceFacetsOf(s, ExportSurfaceGrid(s));
    for (const auto& t : facets.triangles)
        StlFacet(facets.points[t[0]], facets.points[t[1]], facets.points[t[2]]);
}

void CStlWriter::ExportMesh(const CPolyMesh& m) {
    size_t start = 0;
    for (const std::int32_t size : m.m_faceSizes) {
        if (size < 0 || start + static_cast<size_t>(size) > m.m_faceIndices.size())
            break;
        auto vertex = [&](size_t k, Vec3f& out) {
            const std::int32_t index = m.m_faceIndices[start + k];
            if (index < 0 || index >= m.PointCount())
                return false;
            out = m.m_points[static_cast<size_t>(index)];
            return true;
        };
        Vec3f w0, w1, w2;
        for (size_t k = 2; k < static_cast<size_t>(size); ++k) {
            if (vertex(0, w0) && vertex(k - 1, w1) && vertex(k, w2))
                StlFacet(w0, w1, w2);
        }
        start += static_cast<size_t>(size);
    }
}

void CStlWriter::StlFacet(Vec3f p1, Vec3f p2, Vec3f p3) {
    const Matrix4f& top = ToFile();
    p1 = Round4(TransformPoint(top, p1));
    p2 = Round4(TransformPoint(top, p2));
    p3 = Round4(TransformPoint(top, p3));
    const Vec3f e1 = p2 - p1;
    const Vec3f e2 = p3 - p1;
    if (NearZero(e1) || NearZero(e2))
        return;
    Vec3f n = Cross(e1, e2);
    if (NearZero(n))
        return;
    const double squared = static_cast<double>(n.x) * n.x + static_cast<double>(n.y) * n.y +
                           static_cast<double>(n.z) * n.z;
    if (squared > 1e-10)
        n = n / static_cast<float>(std::sqrt(squared));
    n = Round4(n);
    AppendLine(m_text, "    facet normal %g %g %g", n);
    m_text += "        outer loop\r\n";
    AppendLine(m_text, "            vertex %g %g %g", p1);
    AppendLine(m_text, "            vertex %g %g %g", p2);
    AppendLine(m_text, "            vertex %g %g %g", p3);
    m_text += "        endloop\r\n";
    m_text += "    endfacet\r\n";
}

std::string CStlWriter::Document() const {
    return "solid kervmodel\r\n" + m_text + "endsolid\r\n";
}

std::string StlText(const CModelObject* first, const CGemLibrary& gems) {
    CStlWriter writer(gems);
    writer.ExportChain(first);
    return writer.Document();
}

bool WriteStlFile(const std::string& path, const std::string& text) {
    return ReplaceFileBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool ExportStl(const CModelObject* first, const std::string& path) {
    return WriteStlFile(path, StlText(first, GemLibrary()));
}

}  // namespace orvane
