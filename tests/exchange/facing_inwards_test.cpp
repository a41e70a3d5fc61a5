// Closed surfaces whose facets face inwards keep the bytes the orientation rule gives, and STL
// and DXF exports say so, naming them; key V turns them and the warning goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/dxf_writer.h"
#include "exchange/enclosed_volume.h"
#include "exchange/stl_writer.h"
#include "exchange/surface_facets.h"
#include "exported_file.h"
#include "geometry/bspline_surface.h"
#include "geometry/matrix4f.h"
#include "interaction/command_registry.h"
#include "interaction/commands/curve_creation_dialogs.h"
#include "interaction/temp_folder.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "modelling/curve_shapes.h"
#include "modelling/surface_construction.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::FileBytes;

// The signed volume of an STL text's facets, read back from its vertex lines.
double StlVolume(const std::string& text) {
    std::istringstream in(text);
    std::vector<Vec3f> points;
    std::vector<std::array<int, 3>> triangles;
    for (std::string word; in >> word;) {
        if (word != "vertex")
            continue;
        Vec3f p;
        in >> p.x >> p.y >> p.z;
        points.push_back(p);
        if (points.size() % 3 == 0) {
            const int at = static_cast<int>(points.size()) - 3;
            triangles.push_back({at, at + 1, at + 2});
        }
    }
    return EnclosedVolume(points, triangles).value_or(0);
}

class FacingInwards : public testing::CViewTest {
protected:
    // File > Export on the STL entry to a file of the test's folder; the file's text.
    std::string ExportStlFile() {
        const std::string path = m_folder.Path() + "model.stl";
        m_toolkit.fileAnswers.push_back(path);
        m_toolkit.chosenFilter = 6;
        EXPECT_TRUE(DispatchCommand(kCmdFileExport));
        return FileBytes(path);
    }

    testing::CTempFolder m_folder;
};

// Curve > Circle, Surface > Pipe: a ring whose tube is closed both ways.
TEST_F(FacingInwards, ARingFromTheMenusIsNamedUntilKeyVTurnsIt) {
    Answer<CCircleRequest>([](CCircleRequest& r) { r.m_size = 20; });
    ASSERT_TRUE(DispatchCommand(kCmdCurveCircle));
    ASSERT_TRUE(DispatchCommand(kCmdSurfacePipeCircular));
    const auto* ring = dynamic_cast<const CSurface*>(ObjectList().Tail());
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->m_orientation, 1);  // as every pipe starts
    ASSERT_EQ(ring->m_uClosed + ring->m_vClosed, 2);

    const double inwards = StlVolume(ExportStlFile());
    EXPECT_LT(inwards, -100);
    EXPECT_EQ(m_toolkit.LastStatus(), "1 closed surface faces inwards; key V turns it: object 1");

    ASSERT_TRUE(DispatchCommand(kCmdSurfaceFlipSide));  // key V: the ring is still picked
    const size_t shown = m_toolkit.statusTexts.size();
    EXPECT_NEAR(StlVolume(ExportStlFile()), -inwards, 1e-3 * -inwards);
    for (size_t k = shown; k < m_toolkit.statusTexts.size(); ++k)
        EXPECT_EQ(m_toolkit.statusTexts[k].find("inwards"), std::string::npos);
}

// Inside a Boolean body both operands count, under the body's one number, in both DXF writers
// as in STL; outward shells and surfaces that do not close up say nothing.
TEST_F(FacingInwards, EverySurfaceOfABodyIsCountedAndOutwardOnesAreNot) {
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceSphere));
    auto* sphere = dynamic_cast<CSurface*>(ObjectList().Tail());
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->m_orientation, 1);
    const CGemLibrary gems;
    const std::string path = m_folder.Path() + "model";
    const double volume = StlVolume(StlText(sphere, gems));
    EXPECT_GT(volume, 4);  // a unit sphere closed at its poles, facing outwards
    EXPECT_EQ(ExportStl(sphere, path, gems).facingInwards, "");

    CBoolean body;
    for (int k = 0; k < 2; ++k) {
        auto turned = std::unique_ptr<CSurface>(static_cast<CSurface*>(sphere->Clone().release()));
        turned->m_orientation = -1;  // facing inwards
        body.m_operands.push_back(std::move(turned));
    }
    sphere->m_next = &body;
    EXPECT_EQ(ExportStl(sphere, path, gems).facingInwards,
              "2 closed surfaces face inwards; key V turns them: object 2");
    for (const ExportResult& result :
         {ExportStl(&body, path, gems), ExportDxfFaces(&body, path, gems),
          ExportDxfMeshes(&body, path, gems)})
        EXPECT_EQ(result.facingInwards,
                  "2 closed surfaces face inwards; key V turns them: object 1");
    sphere->m_next = nullptr;

    // A cylinder is closed round its axis but open at its ends: no side is its inside.
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceCylinder));
    auto* cylinder = dynamic_cast<CSurface*>(ObjectList().Tail());
    ASSERT_NE(cylinder, nullptr);
    for (const int orientation : {1, -1}) {
        cylinder->m_orientation = orientation;
        EXPECT_EQ(ExportStl(cylinder, path, gems).facingInwards, "") << orientation;
    }
}

// The signed volume of a surface's facets as the STL writer makes them.
double FacetVolume(const CSurface& s) {
    const SurfaceFacets facets = SurfaceFacetsOf(s, ExportSurfaceGrid(s));
    return EnclosedVolume(facets.points, facets.triangles).value_or(0);
}

// A closed curve of six points round the z axis at radius r and x offset, counter-clockwise
// seen from +y (in the X/Z plane) unless reversed.
std::unique_ptr<CCurve> Loop(double r, float offset, bool reversed) {
    std::vector<Vec3f> points = CirclePoints(6, r, false, 0, 2);
    for (Vec3f& p : points)
        p.x += offset;
    if (reversed)
        std::reverse(points.begin(), points.end());
    auto c = std::make_unique<CCurve>();
    c->SetPoints(std::move(points));
    c->m_closed = 1;
    return c;
}

// A sixth of a turn about z as the Revolve dialog makes it, anticlockwise or clockwise.
Matrix4f SixthTurn(int direction) {
    const double a = direction * M_PI / 3;
    Matrix4f step = Identity();
    step(0, 0) = step(1, 1) = static_cast<float>(std::cos(a));
    step(0, 1) = static_cast<float>(std::sin(a));
    step(1, 0) = static_cast<float>(-std::sin(a));
    return step;
}

// Each construction gives a new closed surface the orientation its rule gives (Pipe always +1,
// Revolve by the sign of its turn's sine term); which side its facets then face is what the
// export reports, whatever the rule made of it.
// A closed tetrahedron measures its volume; moved far out, or to a corner that is not finite,
// its corners can no longer be compared after rounding and it is judged neither way (a design
// file may hold any float, and the rounding must not overflow).
TEST(EnclosedVolume, FarOrNonFiniteCornersAreNotJudged) {
    const std::array<std::array<int, 3>, 4> faces{{{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}}};
    const std::vector<Vec3f> unit{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    ASSERT_TRUE(EnclosedVolume(unit, faces).has_value());
    EXPECT_NEAR(std::fabs(*EnclosedVolume(unit, faces)), 1.0 / 6.0, 1e-9);
    for (const float far : {3.9e37f, -3.9e37f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()}) {
        std::vector<Vec3f> moved = unit;
        moved[1].x = far;
        EXPECT_FALSE(EnclosedVolume(moved, faces).has_value()) << far;
    }
}

TEST(ClosedConstructions, TakeTheOrientationOfTheirRuleAndFaceAsMeasured) {
    const auto section = CircularPipeSection();
    const auto ccw = Loop(10, 0, false), cw = Loop(10, 0, true), profile = Loop(2, 10, false);
    const struct {
        const char* name;
        std::unique_ptr<CSurface> surface;
        int orientation;
        bool outwards;
    } cases[] = {
        {"pipe along a counter-clockwise rail",
         PipeAlongRail(*ccw, *section, section->m_points, Identity()), 1, false},
        // The frame turns with the rail, so a reversed rail mirrors the section too: inwards again.
        {"pipe along a clockwise rail", PipeAlongRail(*cw, *section, section->m_points, Identity()),
         1, false},
        {"revolve anticlockwise", RevolveCurve(*profile, 6, SixthTurn(1), 2, true), 1, true},
        {"revolve clockwise", RevolveCurve(*profile, 6, SixthTurn(-1), 2, true), -1, true},
        {"sphere", MakeSphere(), 1, true},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.surface, nullptr) << c.name;
        EXPECT_EQ(c.surface->m_orientation, c.orientation) << c.name;
        const double volume = FacetVolume(*c.surface);
        EXPECT_NE(volume, 0) << c.name;
        EXPECT_EQ(volume > 0, c.outwards) << c.name << ": " << volume;
        EXPECT_EQ(ExportStl(c.surface.get(), ::testing::TempDir() + "closed.stl", CGemLibrary())
                      .facingInwards.empty(),
                  c.outwards)
            << c.name;
    }
}

}  // namespace
}  // namespace orvane
