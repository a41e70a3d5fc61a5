// Closed surfaces whose facets face inwards keep the bytes the orientation rule gives, and STL
// and DXF exports say so, naming them; key V turns them and the warning goes.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/dxf_writer.h"
#include "exchange/enclosed_volume.h"
#include "exchange/stl_writer.h"
#include "interaction/command_registry.h"
#include "interaction/commands/curve_creation_dialogs.h"
#include "interaction/temp_folder.h"
#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
        return FileText(path);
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

}  // namespace
}  // namespace orvane
