// One trim loop keeps the same part of a surface in every export and in the Mesh view: the area
// each file keeps, read back, against the area of the cells TrimCells keeps on the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/dxf_writer.h"
#include "exchange/iges_writer.h"
#include "exchange/rib_writer.h"
#include "exchange/stl_writer.h"
#include "exported_file.h"
#include "geometry/matrix4f.h"
#include "geometry/trim_cells.h"
#include "geometry/trim_regions.h"
#include "iges_read_back.h"
#include "model/gem_library.h"
#include "model/surface.h"
#include "modelling/curve_trim.h"
#include "support/flat_nets.h"
#include "support/oval_curve.h"

namespace orvane {
namespace {

// A flat net of 12 x 12 points (i, j, 0) with free ends and one step per patch: 9 x 9 patches,
// a grid of 10 x 10 points whose cell (i, j) is the unit square at (i + 1, j + 1) in space.
constexpr int kGridPoints = 10;

std::unique_ptr<CSurface> Sheet(std::vector<float> loop) {
    auto s = testing::FlatNet(kGridPoints + 2, kGridPoints + 2);
    s->m_uStartFree = s->m_uEndFree = s->m_vStartFree = s->m_vEndFree = 1;
    s->m_uSteps = s->m_vSteps = 1;
    s->m_trimLoops.push_back({1, std::move(loop)});
    return s;
}

double Area(const std::vector<TrimPoint>& polygon) {
    return SignedArea(polygon);
}

double RegionsArea(const std::vector<TrimPolygon>& polygons) {
    double area = 0;
    for (const TrimRegion& region : TrimRegions(polygons)) {
        area += Area(region.outer);
        for (const TrimPolygon& hole : region.holes)
            area += Area(hole);  // clockwise: negative
    }
    return area;
}

// What the Mesh view draws: whole cells and the kept parts of cut cells.
double MeshViewArea(const CSurface& s) {
    const TrimLoop& loop = s.m_trimLoops.front();
    const TrimPath path = TrimPathFromPairs(loop.closed != 0, loop.uv);
    const TrimCellMap cells = TrimCells(std::span(&path, 1), kGridPoints, kGridPoints);
    double area = 0;
    for (int i = 0; i < cells.cellRows; ++i) {
        for (int j = 0; j < cells.cellCols; ++j) {
            if (cells.Kind(i, j) == TrimCellKind::kWhole)
                area += 1;
            else if (cells.Kind(i, j) == TrimCellKind::kCut)
                area += RegionsArea(cells.Polygons(i, j));
        }
    }
    return area;
}

double TriangleArea(const double (&p)[3][3]) {
    return ((p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[1][1] - p[0][1]) * (p[2][0] - p[0][0])) /
           2;
}

// The sum of the facets' areas seen from +z, each "vertex x y z" line read in turn.
double StlArea(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    double corners[3][3];
    int corner = 0;
    double area = 0;
    while (in >> word) {
        if (word != "vertex")
            continue;
        in >> corners[corner][0] >> corners[corner][1] >> corners[corner][2];
        if (++corner == 3) {
            area += TriangleArea(corners);
            corner = 0;
        }
    }
    return area;
}

// The same over the 3DFACE entities: groups 10 + b, 20 + b, 30 + b give corner b.
double DxfArea(const std::string& text) {
    std::istringstream in(text);
    std::string code, value;
    double corners[3][3];
    double area = 0;
    bool inFace = false;
    while (std::getline(in, code) && std::getline(in, value)) {
        const int group = std::stoi(code);
        if (group == 0) {
            if (inFace)
                area += TriangleArea(corners);
            inFace = value.rfind("3DFACE", 0) == 0;
        } else if (inFace && group >= 10 && group < 40 && group % 10 < 3) {
            corners[group % 10][group / 10 - 1] = std::stod(value);
        }
    }
    return area;
}

double PlanarArea(const std::vector<Vec3f>& path) {
    TrimPolygon polygon;
    for (const Vec3f p : path)
        polygon.push_back({p.x, p.y});
    return std::fabs(Area(polygon));
}

// The kept area of every trimmed surface (outer boundary less its holes), or of the whole sheet
// when the file has its surface without a trim.
double IgesArea(const std::string& text) {
    const auto surfaces = testing::TrimBoundaries(testing::ReadIges(text));
    if (surfaces.empty())
        return text.find("     128       1") != std::string::npos ? 81.0 : 0.0;
    double area = 0;
    for (const auto& boundaries : surfaces) {
        for (size_t k = 0; k < boundaries.size(); ++k)
            area += (k == 0 ? 1 : -1) * PlanarArea(boundaries[k]);
    }
    return area;
}

// The trim curve's polygons from its nine arrays (the sixth holds the point counts, the seventh
// every u, the eighth every v; one parameter unit is one cell). Outer boundaries run
// counter-clockwise and holes clockwise, so the signed areas add up to what is kept.
double RibArea(const std::string& text) {
    const size_t trim = text.find("TrimCurve");
    if (trim == std::string::npos)
        return text.find("NuPatch") != std::string::npos ? 81.0 : 0.0;
    std::istringstream lines(text.substr(trim));
    std::string line;
    std::getline(lines, line);
    std::vector<std::vector<double>> arrays(9);
    for (std::vector<double>& array : arrays) {
        std::string all;
        while (all.find(']') == std::string::npos && std::getline(lines, line))
            all += " " + line;
        for (char& c : all)
            c = c == '[' || c == ']' ? ' ' : c;
        std::istringstream values(all);
        for (double v; values >> v;)
            array.push_back(v);
    }
    double area = 0;
    size_t at = 0;
    for (const double count : arrays[5]) {
        TrimPolygon polygon;
        for (size_t k = 0; k < static_cast<size_t>(count); ++k, ++at)
            polygon.push_back({arrays[6].at(at), arrays[7].at(at)});
        area += Area(polygon);
    }
    return area;
}

struct LoopCase {
    const char* name;
    std::vector<float> loop;  // in grid units
    double kept;              // of the 81 cells
};

void PrintTo(const LoopCase& c, std::ostream* out) {
    *out << c.name;
}

class TrimLoopExports : public testing::CExportFileTest,
                        public ::testing::WithParamInterface<LoopCase> {
protected:
    TrimLoopExports() : CExportFileTest("sheet") {}
};

TEST_P(TrimLoopExports, KeepTheAreaTheMeshViewKeeps) {
    const auto sheet = Sheet(GetParam().loop);
    const double kept = GetParam().kept;
    EXPECT_NEAR(MeshViewArea(*sheet), kept, 1e-9);
    const CGemLibrary gems;
    ASSERT_TRUE(ExportStl(sheet.get(), Path(), gems).written);
    EXPECT_NEAR(StlArea(ReadBack()), kept, 1e-3) << "STL";
    ASSERT_TRUE(ExportDxfFaces(sheet.get(), Path(), gems).written);
    EXPECT_NEAR(DxfArea(ReadBack()), kept, 1e-3) << "DXF";
    ASSERT_TRUE(ExportIges(sheet.get(), Path()).written);
    EXPECT_NEAR(IgesArea(ReadBack()), kept, 1e-3) << "IGES";
    ASSERT_TRUE(ExportRib(sheet.get(), Path(), Identity()).written);
    EXPECT_NEAR(RibArea(ReadBack()), kept, 1e-3) << "RIB";
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TrimLoopExports,
    ::testing::Values(LoopCase{"CounterClockwiseAcrossGridLines", {2, 2, 5, 2, 5, 5, 2, 5}, 9},
                      LoopCase{"ClockwiseAcrossGridLines", {2, 2, 2, 5, 5, 5, 5, 2}, 72},
                      LoopCase{
                          "CounterClockwiseTriangle", {1.5f, 1.5f, 7.5f, 2.5f, 4.5f, 7.5f}, 16.5},
                      LoopCase{"CounterClockwiseInsideOneCell",
                               {2.25f, 2.25f, 2.75f, 2.25f, 2.75f, 2.75f, 2.25f, 2.75f},
                               81 - 0.25},
                      LoopCase{"ClockwiseInsideOneCell",
                               {2.25f, 2.25f, 2.25f, 2.75f, 2.75f, 2.75f, 2.75f, 2.25f},
                               81 - 0.25},
                      LoopCase{"CounterClockwiseTouchingTheBorder", {0, 2, 3, 2, 3, 5, 0, 5}, 9},
                      LoopCase{"ClockwiseTouchingTheBorder", {0, 2, 0, 5, 3, 5, 3, 2}, 72},
                      LoopCase{"CounterClockwiseOutOverTheBorder", {-1, 2, 3, 2, 3, 5, -1, 5}, 9}),
    [](const ::testing::TestParamInfo<LoopCase>& param) { return std::string(param.param.name); });

// Three points on one line, closed: a loop that encloses nothing. Every format keeps the whole
// sheet and names the loop, as the Mesh view keeps every cell.
TEST_F(TrimLoopExports, ALoopOfPointsOnOneLineIsLeftOutAndNamedInEveryFormat) {
    const auto sheet = Sheet({1, 1, 3, 3, 5, 5});
    EXPECT_NEAR(MeshViewArea(*sheet), 81, 1e-9);
    const CGemLibrary gems;
    const std::string named = "1 trim loop left out (it bounds nothing): object 1 loop 1";
    const auto write = [&](const char* name, ExportResult result,
                           double (*area)(const std::string&)) {
        EXPECT_TRUE(result.written) << name;
        EXPECT_EQ(result.leftOut, named) << name;
        EXPECT_NEAR(area(ReadBack()), 81, 1e-3) << name;
    };
    write("STL", ExportStl(sheet.get(), Path(), gems), StlArea);
    write("DXF", ExportDxfFaces(sheet.get(), Path(), gems), DxfArea);
    write("IGES", ExportIges(sheet.get(), Path()), IgesArea);
    write("RIB", ExportRib(sheet.get(), Path(), Identity()), RibArea);
}

// A grid too large for the Mesh view and the facet writers to cut cannot decide the side: the
// patch writers keep the surface's border, as the one cell does, without cutting that grid.
TEST_F(TrimLoopExports, AGridTooLargeToCutKeepsTheBorderInThePatchWriters) {
    auto sheet = Sheet({20000, 20000, 60000, 20000, 60000, 60000, 20000, 60000});
    sheet->m_uSteps = sheet->m_vSteps = 100000;  // 9 x 9 patches: 8.1e11 grid points
    ASSERT_TRUE(ExportIges(sheet.get(), Path()).written);
    const auto surfaces = testing::TrimBoundaries(testing::ReadIges(ReadBack()));
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0].size(), 2u);  // the border, and the loop as its hole
    ASSERT_TRUE(ExportRib(sheet.get(), Path(), Identity()).written);
    EXPECT_NEAR(RibArea(ReadBack()), 81 - 0.4 * 0.4, 1e-3);  // in patches: 100000 cells each
}

// An oval opening projected from a curve seen from the top: every format keeps the sheet less
// the area the curve encloses in space, as the Mesh view does.
TEST_F(TrimLoopExports, AnOpeningProjectedFromACurveKeepsTheSameAreaInEveryFormat) {
    auto sheet = Sheet({});
    sheet->m_trimLoops.clear();
    const auto oval = testing::Oval({5.5f, 5.3f, 4}, 2.7, 1.6);
    const CurveTrim trim = ProjectCurveTrim(*oval, *sheet, Identity(), TrimKeep::kOutside);
    ASSERT_EQ(trim.problem, CurveTrimProblem::kNone);
    sheet->m_trimLoops.push_back(trim.loop);
    TrimPolygon enclosed;
    for (const Vec3f p : testing::OvalPolyline(*oval))
        enclosed.push_back({p.x, p.y});
    const double kept = 81 - Area(enclosed);
    EXPECT_GT(Area(enclosed), 10);
    EXPECT_NEAR(MeshViewArea(*sheet), kept, 1e-4);
    const CGemLibrary gems;
    ASSERT_TRUE(ExportStl(sheet.get(), Path(), gems).written);
    EXPECT_NEAR(StlArea(ReadBack()), kept, 1e-3) << "STL";
    ASSERT_TRUE(ExportIges(sheet.get(), Path()).written);
    EXPECT_NEAR(IgesArea(ReadBack()), kept, 1e-3) << "IGES";
    ASSERT_TRUE(ExportDxfFaces(sheet.get(), Path(), gems).written);
    EXPECT_NEAR(DxfArea(ReadBack()), kept, 1e-3) << "DXF";
}

}  // namespace
}  // namespace orvane
