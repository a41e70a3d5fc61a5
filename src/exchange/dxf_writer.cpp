// The DXF writers: 3DFACE and polyface entities over the solid walk, and plain curve lists,
// streamed as text through a file sink.
#include "exchange/dxf_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/solid_walk.h"
#include "exchange/stl_writer.h"
#include "exchange/surface_facets.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/matrix4f.h"
#include "model/curve.h"
#include "model/gem_library.h"
#include "model/object_cast.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "shell/file_sink.h"

namespace orvane {
namespace {

// A coordinate's line: "%8.3f" of at most 48 characters (the widest float), a group code of
// two and two line ends.
constexpr size_t kMaxCoordinateText = 48 + 2 + 4;

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

bool Finite(Vec3f p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// A mesh's faces as 1-based vertex triples of their fans; faces naming a missing or broken
// vertex are left out (CPolyMesh::FaceIsValid), so the declared count matches what is written,
// and the triangles of those with a non-finite point are counted in skippedNonFinite.
std::vector<std::array<int, 3>> MeshFanTriples(const CPolyMesh& m, long& skippedNonFinite) {
    std::vector<std::array<int, 3>> triples;
    m.ForEachFace([&](int, std::span<const std::int32_t> face) {
        if (!m.FaceIsValid(face)) {
            skippedNonFinite += NonFiniteFanTriangles(m, face);
            return;
        }
        for (size_t k = 2; k < face.size(); ++k)
            triples.push_back({face[0] + 1, face[k - 1] + 1, face[k] + 1});
    });
    return triples;
}

class CDxfWriter : public CSolidWalk {
public:
    enum class Kind { Faces, Meshes };

    CDxfWriter(const CGemLibrary& gems, Kind kind, CFileSink& sink)
        : CSolidWalk(gems), m_kind(kind), m_sink(sink) {
        m_sink.Write("0\r\nSECTION\r\n2\r\nENTITIES\r\n");
    }

    void Finish() { m_sink.Write("0\r\nENDSEC\r\n0\r\nEOF\r\n"); }
    long SkippedNonFinite() const { return m_skippedNonFinite; }

private:
    void BeginTopLevelObject() override {
        ++m_layer;
        m_layerText = "8\r\n" + std::to_string(m_layer) + "\r\n";
    }

    void ExportSurface(const CSurface& s) override {
        PointGrid grid = ExportSurfaceGrid(s);
        if (grid.empty()) {
            NoteEmptySurface();
            return;
        }
        const SurfaceFacets facets = SurfaceFacetsOf(s, std::move(grid));
        NoteLeftOutLoops(facets.leftOutLoops);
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
        const std::vector<std::array<int, 3>> triples = MeshFanTriples(m, m_skippedNonFinite);
        if (m_kind == Kind::Faces) {
            for (const auto& t : triples)
                Face(m.m_points[t[0] - 1], m.m_points[t[1] - 1], m.m_points[t[2] - 1]);
        } else {
            Polyface(m.m_points, triples);
        }
    }

    void Line(int value) {
        m_sink.WriteInteger(value);
        m_sink.Write("\r\n");
    }

    void Layer() { m_sink.Write(m_layerText); }

    // Point index b, already in the file's coordinates: group codes 10 + b, 20 + b, 30 + b.
    static char* PutPoint(char* out, int b, Vec3f p) {
        const float xyz[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            *out++ = static_cast<char>('1' + k);
            *out++ = static_cast<char>('0' + b);
            out = Put(FormatCoordinate(Put(out, "\r\n"), xyz[k]), "\r\n");
        }
        return out;
    }

    void Point(int b, Vec3f p) {
        char text[3 * kMaxCoordinateText];
        m_sink.Write(std::string_view(text, static_cast<size_t>(PutPoint(text, b, p) - text)));
    }

    // A 3DFACE whose fourth corner repeats the third; left out and counted when a corner is
    // not finite in the file's coordinates.
    void Face(Vec3f p1, Vec3f p2, Vec3f p3) {
        const Matrix4f& top = ToFile();
        p1 = TransformPoint(top, p1);
        p2 = TransformPoint(top, p2);
        p3 = TransformPoint(top, p3);
        if (!Finite(p1) || !Finite(p2) || !Finite(p3)) {
            ++m_skippedNonFinite;
            return;
        }
        char text[12 * kMaxCoordinateText + 64];
        char* out = Put(Put(text, "0\r\n3DFACE\r\n"), m_layerText);
        out = PutPoint(out, 0, p1);
        out = PutPoint(out, 1, p2);
        out = PutPoint(out, 2, p3);
        out = PutPoint(out, 3, p3);
        m_sink.Write(std::string_view(text, static_cast<size_t>(out - text)));
    }

    // One polyface POLYLINE of points and 1-based vertex triples. Points no face names are not
    // written; points that are not finite in the file's coordinates are left out with the faces
    // that use them and counted with them; the others are renumbered in their order.
    void Polyface(const std::vector<Vec3f>& points, const std::vector<std::array<int, 3>>& faces) {
        // Only the points a face names are written: a trimmed surface's facets use few of its
        // grid's points, and a mesh may hold points no face uses.
        std::vector<char> used(points.size(), 0);
        for (const auto& f : faces)
            used[f[0] - 1] = used[f[1] - 1] = used[f[2] - 1] = 1;
        std::vector<Vec3f> placed;
        std::vector<int> number(points.size(), 0);  // 1-based in the file; 0 left out
        placed.reserve(points.size());
        long unused = 0;  // finite points no face names; a non-finite one still counts
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec3f p = TransformPoint(ToFile(), points[i]);
            if (!used[i]) {
                unused += Finite(p);
                continue;
            }
            if (Finite(p)) {
                placed.push_back(p);
                number[i] = static_cast<int>(placed.size());
            }
        }
        long keptFaces = 0;
        for (const auto& f : faces)
            keptFaces += number[f[0] - 1] && number[f[1] - 1] && number[f[2] - 1];
        m_skippedNonFinite += static_cast<long>(points.size() - placed.size()) - unused +
                              (static_cast<long>(faces.size()) - keptFaces);
        m_sink.Write("0\r\nPOLYLINE\r\n");
        Layer();
        m_sink.Write("66\r\n1\r\n70\r\n64\r\n71\r\n");
        Line(static_cast<int>(placed.size()));
        m_sink.Write("72\r\n");
        Line(static_cast<int>(keptFaces));
        for (const Vec3f p : placed) {
            m_sink.Write("0\r\nVERTEX\r\n");
            Layer();
            Point(0, p);
            m_sink.Write("70\r\n192\r\n");
        }
        for (const auto& f : faces) {
            const int a = number[f[0] - 1], b = number[f[1] - 1], c = number[f[2] - 1];
            if (!a || !b || !c)
                continue;
            m_sink.Write("0\r\nVERTEX\r\n");
            Layer();
            m_sink.Write("10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n70\r\n128\r\n71\r\n");
            Line(a);
            m_sink.Write("72\r\n");
            Line(b);
            m_sink.Write("73\r\n");
            Line(c);
        }
        m_sink.Write("0\r\nSEQEND\r\n");
        Layer();
    }

    Kind m_kind;
    CFileSink& m_sink;
    int m_layer = 0;                         // the number of the top-level object being written
    std::string m_layerText = "8\r\n0\r\n";  // its group
    long m_skippedNonFinite = 0;
};

ExportResult Committed(CFileSink& sink, long skippedNonFinite) {
    ExportResult result;
    result.written = sink.Commit();
    result.error = sink.Error();
    result.skippedNonFinite = skippedNonFinite;
    return result;
}

ExportResult WriteSolid(const CModelObject* first, const CGemLibrary& gems, CDxfWriter::Kind kind,
                        CFileSink& sink) {
    CDxfWriter writer(gems, kind, sink);
    writer.ExportChain(first);
    writer.Finish();
    ExportResult result = Committed(sink, writer.SkippedNonFinite());
    result.leftOut = writer.LeftOutLine(first, kDxfForms);
    return result;
}

ExportResult WriteCurveLists(const CModelObject* first, CFileSink& sink) {
    long skipped = 0;
    for (const CModelObject* o = first; o != nullptr; o = o->m_next) {
        if (o->TypeTag() != kTypeCurve)
            continue;
        const auto& curve = ObjectAs<CCurve>(*o);
        const std::vector<Vec3f> e =
            BuildCurveEvalPoints(curve.m_points.data(), static_cast<int>(curve.m_points.size()), 1,
                                 {curve.m_startFree, curve.m_endFree, curve.m_closed});
        std::vector<Vec3f> line =
            EvaluateCurve(e.data(), static_cast<int>(e.size()),
                          FitCurveSteps(static_cast<int>(e.size()), curve.m_steps));
        // Only x and y are written, so only they must be finite.
        const auto bad = std::remove_if(line.begin(), line.end(), [](Vec3f p) {
            return !std::isfinite(p.x) || !std::isfinite(p.y);
        });
        skipped += static_cast<long>(line.end() - bad);
        line.erase(bad, line.end());
        sink.WriteInteger(static_cast<long long>(line.size()));
        sink.Write("\r\n");
        for (const Vec3f p : line) {
            sink.WriteGeneral(static_cast<double>(p.x));
            sink.Write(" ");
            sink.WriteGeneral(static_cast<double>(p.y));
            sink.Write("\r\n");
        }
    }
    sink.Write("-2\r\n");
    return Committed(sink, skipped);
}

}  // namespace

char* FormatCoordinate(char* out, float value) {
    const double v = value;
    if (!(std::fabs(v) < 1e9))
        return FormatFixed(out, out + 64, v, 3, 8);
    // v * 1000 is exact for a float, so rounding it to a whole number, halves to even, is the
    // rounding printf makes of v's exact value.
    const double scaled = std::fabs(v * 1000.0);
    auto whole = static_cast<std::int64_t>(scaled);
    const double rest = scaled - static_cast<double>(whole);
    if (rest > 0.5 || (rest == 0.5 && (whole & 1) != 0))
        ++whole;
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, whole / 1000).ptr;
    const auto thousandths = static_cast<int>(whole % 1000);
    *end++ = '.';
    *end++ = static_cast<char>('0' + thousandths / 100);
    *end++ = static_cast<char>('0' + thousandths / 10 % 10);
    *end++ = static_cast<char>('0' + thousandths % 10);
    const bool negative = std::signbit(v);  // printf writes "-0.000" for small negatives
    const auto length = static_cast<int>(end - digits) + (negative ? 1 : 0);
    for (int pad = 8 - length; pad > 0; --pad)
        *out++ = ' ';
    if (negative)
        *out++ = '-';
    return Put(out, std::string_view(digits, static_cast<size_t>(end - digits)));
}

std::string DxfFacesText(const CModelObject* first, const CGemLibrary& gems) {
    CFileSink sink;
    WriteSolid(first, gems, CDxfWriter::Kind::Faces, sink);
    return sink.Text();
}

std::string DxfMeshesText(const CModelObject* first, const CGemLibrary& gems) {
    CFileSink sink;
    WriteSolid(first, gems, CDxfWriter::Kind::Meshes, sink);
    return sink.Text();
}

std::string CurveListsText(const CModelObject* first) {
    CFileSink sink;
    WriteCurveLists(first, sink);
    return sink.Text();
}

ExportResult ExportDxfFaces(const CModelObject* first, const std::string& path,
                            const CGemLibrary& gems) {
    CFileSink sink(path, SinkMode::kReplace);
    return WriteSolid(first, gems, CDxfWriter::Kind::Faces, sink);
}

ExportResult ExportDxfMeshes(const CModelObject* first, const std::string& path,
                             const CGemLibrary& gems) {
    CFileSink sink(path, SinkMode::kReplace);
    return WriteSolid(first, gems, CDxfWriter::Kind::Meshes, sink);
}

ExportResult ExportCurveLists(const CModelObject* first, const std::string& path) {
    CFileSink sink(path, SinkMode::kReplace);
    return WriteCurveLists(first, sink);
}

}  // namespace orvane
