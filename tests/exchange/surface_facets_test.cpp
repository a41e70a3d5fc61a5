// The facets of a surface's export grid: two per cell by the orientation rule, and a trimmed
// surface's kept cells only, its cut cells filled exactly by facets facing the surface's side.
#include "exchange/surface_facets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "exchange/stl_writer.h"
#include "geometry/bspline_surface.h"
#include "model/gem_library.h"
#include "model/surface.h"

namespace orvane {
namespace {

// 2 x 2 pinned points: one patch over the unit square of the X/Y plane, 8 x 8 grid cells.
std::unique_ptr<CSurface> UnitSheet(int orientation = 1) {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = s->m_vCount = 2;
    s->m_points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    s->m_basePoints = s->m_points;
    s->m_orientation = orientation;
    return s;
}

TrimLoop Loop(int closed, std::vector<float> uv) {
    TrimLoop loop;
    loop.closed = closed;
    loop.uv = std::move(uv);
    return loop;
}

// A regular polygon in grid units; clockwise cuts a hole.
TrimLoop Circle(double cu, double cv, double r, int n, bool clockwise) {
    TrimLoop loop;
    loop.closed = 1;
    for (int k = 0; k < n; ++k) {
        const double a = (clockwise ? -2 : 2) * M_PI * k / n;
        loop.uv.push_back(static_cast<float>(cu + r * std::cos(a)));
        loop.uv.push_back(static_cast<float>(cv + r * std::sin(a)));
    }
    return loop;
}

// Even-odd point in polygon of interleaved u, v pairs.
bool InsidePolygon(double u, double v, const std::vector<float>& uv) {
    bool inside = false;
    for (size_t k = 0, last = uv.size() - 2; k < uv.size(); last = k, k += 2) {
        const double ua = uv[k], va = uv[k + 1], ub = uv[last], vb = uv[last + 1];
        if ((va > v) != (vb > v) && u < (ub - ua) * (v - va) / (vb - va) + ua)
            inside = !inside;
    }
    return inside;
}

const std::vector<float> kWedge{2, 2, 2.8f, 3.5f, 4, 4, 3.5f, 2.5f};

Vec3f FacetNormal(const SurfaceFacets& f, const std::array<int, 3>& t) {
    return Cross(f.points[t[1]] - f.points[t[0]], f.points[t[2]] - f.points[t[0]]);
}

TEST(SurfaceFacets, UntrimmedCellsAreTwoTrianglesByTheOrientationRule) {
    auto sheet = UnitSheet();
    const PointGrid grid = ExportSurfaceGrid(*sheet);
    ASSERT_EQ(grid.rows, 9);
    const SurfaceFacets up = SurfaceFacetsOf(*sheet, grid);
    ASSERT_EQ(up.triangles.size(), 128u);
    EXPECT_EQ(up.points.size(), 81u);
    EXPECT_EQ(up.triangles[0], (std::array<int, 3>{0, 9, 10}));
    EXPECT_EQ(up.triangles[1], (std::array<int, 3>{0, 10, 1}));
    const SurfaceFacets down = SurfaceFacetsOf(*UnitSheet(-1), grid);
    EXPECT_EQ(down.triangles[0], (std::array<int, 3>{0, 10, 9}));
    EXPECT_EQ(down.triangles[1], (std::array<int, 3>{0, 1, 10}));
    EXPECT_TRUE(SurfaceFacetsOf(*sheet, PointGrid{}).triangles.empty());
}

struct TrimCase {
    const char* name;
    std::vector<TrimLoop> loops;
    double area;                       // kept area of the unit sheet
    bool (*kept)(double u, double v);  // in grid units, for facet centres
};

void PrintTo(const TrimCase& c, std::ostream* os) {
    *os << c.name;
}

class TrimmedSheet : public ::testing::TestWithParam<std::tuple<TrimCase, int>> {};

// The facets fill the kept part exactly, lie in it and face the surface's side.
TEST_P(TrimmedSheet, FacetsCoverTheKeptPartFacingTheSurfaceSide) {
    const auto& [c, orientation] = GetParam();
    auto sheet = UnitSheet(orientation);
    sheet->m_trimLoops = c.loops;
    const SurfaceFacets f = SurfaceFacetsOf(*sheet, ExportSurfaceGrid(*sheet));
    EXPECT_TRUE(f.leftOutLoops.empty());
    double area = 0;
    for (const auto& t : f.triangles) {
        const Vec3f n = FacetNormal(f, t);
        area += std::fabs(n.z) / 2;
        if (std::fabs(n.z) > 1e-9f) {
            EXPECT_EQ(n.z > 0, orientation > 0);
        }
        const Vec3f centre = (f.points[t[0]] + f.points[t[1]] + f.points[t[2]]) * (1.0f / 3);
        EXPECT_TRUE(c.kept(centre.x * 8, centre.y * 8)) << centre.x * 8 << " " << centre.y * 8;
    }
    EXPECT_NEAR(area, c.area, 2e-5);
}

constexpr double kHoleArea = 0.5 * 48 * 2.6 * 2.6 * 0.13052619222005157 / 64;  // sin(2 pi / 48)

INSTANTIATE_TEST_SUITE_P(
    Loops, TrimmedSheet,
    ::testing::Combine(
        ::testing::Values(
            TrimCase{
                "HoleInOneCell",
                {Loop(1, {2.2f, 3.2f, 2.2f, 3.8f, 2.8f, 3.8f, 2.8f, 3.2f})},
                1 - 0.36 / 64,
                [](double u, double v) { return !(u > 2.2 && u < 2.8 && v > 3.2 && v < 3.8); }},
            TrimCase{"HoleOverManyCells",
                     {Circle(4.1, 3.7, 2.6, 48, true)},
                     1 - kHoleArea,
                     [](double u, double v) { return std::hypot(u - 4.1, v - 3.7) > 2.5; }},
            // Cell (2, 2) keeps two parts that meet at its corner (2, 2).
            TrimCase{"HoleFromACellCorner",
                     {Loop(1, kWedge)},
                     1 - 1.7 / 64,
                     [](double u, double v) { return !InsidePolygon(u, v, kWedge); }},
            TrimCase{"OpenLoopKeepsOneSide",
                     {Loop(0, {-1, 2.5f, 3.5f, 6.5f, 9, 6.5f})},
                     (3.5 * 8 - (2.5 * 3.5 + 4 / 4.5 * (3.5 * 3.5 / 2 + 3.5)) + 4.5 * 1.5) / 64,
                     [](double u, double v) {
                         return u <= 3.5 ? v >= 2.5 + (u + 1) * 4 / 4.5 - 1e-6 : v >= 6.5 - 1e-6;
                     }}),
        ::testing::Values(1, -1)),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).name) +
               (std::get<1>(param.param) > 0 ? "Up" : "Down");
    });

TEST(SurfaceFacets, LoopsThatBoundNothingAreReportedAndTheRestCut) {
    auto sheet = UnitSheet();
    sheet->m_trimLoops = {Loop(0, {-1, 4, 4, 4}),
                          Loop(1, {2.2f, 3.2f, 2.2f, 3.8f, 2.8f, 3.8f, 2.8f, 3.2f})};
    const SurfaceFacets f = SurfaceFacetsOf(*sheet, ExportSurfaceGrid(*sheet));
    EXPECT_EQ(f.leftOutLoops, std::vector<int>{0});
    EXPECT_GT(f.triangles.size(), 128u);  // the cell with the hole is cut into more facets
}

TEST(SurfaceFacets, StlLeavesTheTrimmedPartOut) {
    auto sheet = UnitSheet();
    sheet->m_trimLoops = {Loop(0, {9, 4, -1, 4})};  // keeps u from 0 to 8, v from 0 to 4
    CGemLibrary gems;
    const std::string text = StlText(sheet.get(), gems);
    size_t facets = 0;
    for (size_t at = text.find("facet normal"); at != std::string::npos;
         at = text.find("facet normal", at + 1))
        ++facets;
    EXPECT_EQ(facets, 64u);
    EXPECT_EQ(text.find("vertex 0 0.625 0"), std::string::npos);
    EXPECT_NE(text.find("vertex 0 0.5 0"), std::string::npos);
}

}  // namespace
}  // namespace orvane
