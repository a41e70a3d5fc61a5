// The RIB scene: the fixed prologue with the view, one attribute block per object, the NuPatch
// of an extended net and the trim curve of a trimmed surface.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "exchange/rib_writer.h"
#include "exported_file.h"
#include "interaction/temp_folder.h"
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/jewel.h"
#include "model/surface.h"

namespace orvane {
namespace {

// Compares the writer's scenes with literal text, so a change in number format, line ending or
// block order shows up as a failure. RibText gives the scene as a string for the plain tests,
// while ExportRib writes it to a file and also reports what was left out. Most scenes are built on
// SmallSheet, whose patch text is kSheetPatch; the two must be changed together.
const std::string kPrologue =
    "##RenderMan RIB\r\n"
    "version 3.03\r\n"
    "Projection \"perspective\" \"fov\" [21]\r\n"
    "Scale 1 1 -1\r\n"
    "Translate 0 0 -4\r\n"
    "LightSource \"ambientlight\" 1 \"intensity\" [0.25]\r\n"
    "LightSource \"distantlight\" 2 \"intensity\" [0.75]\"from\" [25 25 25]\"to\" [0 0 -25]\r\n"
    "LightSource \"distantlight\" 3 \"intensity\" [0.75]\"from\" [-25 -25 25]\"to\" [0 0 -25]\r\n"
    "Basis \"b-spline\" 1 \"b-spline\" 1\r\n"
    "WorldBegin\r\n"
    "Scale 0.2 0.2 0.2\r\n";

// 2 rows of 3 points, point (u, v) at x = v, y = u, with pinned ends: the phantoms make an
// extended net of 4 x 5 whose point (i, j) is (j - 1, i - 1, 0).
std::unique_ptr<CSurface> SmallSheet() {
    // The end flags keep their defaults, which pin the ends. The phantoms continue the even
    // spacing, so x runs from -1 to 3 and y from -1 to 2. All 20 points differ, which makes a
    // wrong running order visible in the text.
    auto s = std::make_unique<CSurface>();
    s->m_uCount = 2;
    s->m_vCount = 3;
    for (int u = 0; u < 2; ++u)
        for (int v = 0; v < 3; ++v)
            s->m_points.push_back({float(v), float(u), 0});
    s->m_basePoints = s->m_points;
    return s;
}

// The NuPatch of SmallSheet: the row index runs fastest.
const std::string kSheetPatch =
    "NuPatch\r\n"
    "4 4 [-3 -2 -1 0 1 2 3 4 ] 0 1\r\n"
    "5 4 [-3 -2 -1 0 1 2 3 4 5 ] 0 2\r\n"
    "\"P\" [\r\n"
    "-1 -1 0\r\n-1 0 0\r\n-1 1 0\r\n-1 2 0\r\n"
    "0 -1 0\r\n0 0 0\r\n0 1 0\r\n0 2 0\r\n"
    "1 -1 0\r\n1 0 0\r\n1 1 0\r\n1 2 0\r\n"
    "2 -1 0\r\n2 0 0\r\n2 1 0\r\n2 2 0\r\n"
    "3 -1 0\r\n3 0 0\r\n3 1 0\r\n3 2 0\r\n"
    "]\r\n";

// uv holds u, v pairs in grid cells, not patch parameters: at 8 steps per patch the pair 2, 4 is
// written as 0.25, 0.5.
TrimLoop Loop(int closed, std::initializer_list<float> uv) {
    TrimLoop loop;
    loop.closed = closed;
    loop.uv = uv;
    return loop;
}

TEST(RibWriter, EmptyModelIsThePrologueWithTheViewAndWorldEnd) {
    Matrix4f view;
    // Each changed element has its own value, so a transposed or shifted matrix cannot pass.
    view.m[1] = 0.5f;
    view.m[12] = 1.5f;
    view.m[13] = -2;
    view.m[14] = 0.25f;
    EXPECT_EQ(RibText(nullptr, view),
              kPrologue + "ConcatTransform [1 0.5 0 0 0 1 0 0 0 0 1 0 1.5 -2 0.25 1]\r\n" +
                  "WorldEnd\r\n");
}

TEST(RibWriter, SurfacesAndBodyOperandsArePatchesAndOtherObjectsEmptyBlocks) {
    auto sheet = SmallSheet();
    CCurve curve;
    curve.m_points = {{0, 0, 0}, {1, 1, 1}};
    sheet->m_next = &curve;
    CBoolean body;
    // The body opens a block of its own and its operands nest inside it, one block each, even for
    // the curve that writes nothing. The scene therefore has five blocks: three for the listed
    // objects and two for the operands.
    body.m_operands.push_back(SmallSheet());
    body.m_operands.push_back(std::make_unique<CCurve>());
    curve.m_next = &body;
    EXPECT_EQ(RibText(sheet.get(), Matrix4f{}),
              kPrologue + "ConcatTransform [1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1]\r\n" +
                  "AttributeBegin\r\n" + kSheetPatch + "AttributeEnd\r\n" +
                  "AttributeBegin\r\nAttributeEnd\r\n" + "AttributeBegin\r\n" +
                  "AttributeBegin\r\n" + kSheetPatch + "AttributeEnd\r\n" +
                  "AttributeBegin\r\nAttributeEnd\r\n" + "AttributeEnd\r\n" + "WorldEnd\r\n");
}

TEST(RibWriter, IslandLoopsFollowTheWholeSquareAsLinearTrimCurves) {
    // Steps 8 over 1 x 2 patches: the square is 8 x 16 cells; the island spans its middle and
    // runs clockwise, so it is a hole, as it is in the grid's cells.
    auto sheet = SmallSheet();
    sheet->m_trimLoops.push_back(Loop(1, {2, 12, 6, 12, 6, 4, 2, 4}));
    sheet->m_trimLoops.push_back(Loop(0, {1, 1, 3, 3}));  // open and inside: no cut
    const std::string text = RibText(sheet.get(), Matrix4f{});
    const std::string trim =
        "AttributeBegin\r\n"
        "TrimCurve\r\n"
        "[1 1 ]\r\n"
        "[2 2 ]\r\n"
        "[\r\n-1\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n-1\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n]\r\n"
        "[0 0 ]\r\n"
        "[4 4 ]\r\n"
        "[5 5 ]\r\n"
        "[\r\n0\r\n1\r\n1\r\n0\r\n0\r\n0.25\r\n0.75\r\n0.75\r\n0.25\r\n0.25\r\n]\r\n"
        "[\r\n0\r\n0\r\n2\r\n2\r\n0\r\n1.5\r\n1.5\r\n0.5\r\n0.5\r\n1.5\r\n]\r\n"
        "[\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n]\r\n" +
        kSheetPatch + "AttributeEnd\r\n";
    EXPECT_NE(text.find(trim), std::string::npos) << text;
}

TEST(RibWriter, LoopsOverTheEdgeAreCutThereAndTooSmallNetsWriteNoPatch) {
    // A triangle over the edge u = 0 keeps its part inside: one polygon from the edge.
    auto sheet = SmallSheet();
    // The side from (-2, 4) to (6, 4) meets u = 0 at v = 4, and the side from (6, 12) back to (-2,
    // 4) meets it at v = 6. Divided by 8 these are the 0.5 and 0.75 at u = 0. The cut part is
    // itself the outer boundary, so no whole square precedes it and the loop count is 1.
    sheet->m_trimLoops.push_back(Loop(1, {-2, 4, 6, 4, 6, 12}));
    const std::string crossing = RibText(sheet.get(), Matrix4f{});
    const std::string trim =
        "AttributeBegin\r\n"
        "TrimCurve\r\n"
        "[1 ]\r\n[2 ]\r\n[\r\n-1\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n]\r\n"
        "[0 ]\r\n[4 ]\r\n[5 ]\r\n"
        "[\r\n0\r\n0.75\r\n0.75\r\n0\r\n0\r\n]\r\n"
        "[\r\n0.5\r\n0.5\r\n1.5\r\n0.75\r\n0.5\r\n]\r\n"
        "[\r\n1\r\n1\r\n1\r\n1\r\n1\r\n]\r\n" +
        kSheetPatch + "AttributeEnd\r\n";
    EXPECT_NE(crossing.find(trim), std::string::npos) << crossing;

    // Free ends leave a 2 x 3 net: no patch can be made of it.
    auto tiny = SmallSheet();
    // Free ends add no phantoms, and an order 4 patch needs at least 4 points each way.
    tiny->m_uStartFree = tiny->m_uEndFree = tiny->m_vStartFree = tiny->m_vEndFree = 1;
    const std::string text = RibText(tiny.get(), Matrix4f{});
    EXPECT_NE(text.find("AttributeBegin\r\nAttributeEnd\r\nWorldEnd\r\n"), std::string::npos);
    EXPECT_EQ(text.find("NuPatch"), std::string::npos);
}

class RibExportTest : public testing::CExportFileTest {
protected:
    RibExportTest() : CExportFileTest("scene.rib") {}
};

TEST_F(RibExportTest, LoopsThatBoundNothingAreNamedAndTheValidHoleIsKept) {
    auto sheet = SmallSheet();
    sheet->m_trimLoops.push_back(Loop(0, {-1, 4, 4, 4}));  // from the border to the middle
    sheet->m_trimLoops.push_back(Loop(1, {2, 12, 6, 12, 6, 4, 2, 4}));
    const ExportResult result = ExportRib(sheet.get(), Path(), Matrix4f{});
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.leftOut, "1 trim loop left out (it bounds nothing): object 1 loop 1");
    const std::string text = ReadBack();
    EXPECT_EQ(text, RibText(sheet.get(), Matrix4f{}));
    EXPECT_NE(text.find("TrimCurve\r\n[1 1 ]\r\n"), std::string::npos) << text;
}

TEST_F(RibExportTest, NonFinitePatchesAndViewAreLeftOutAndObjectsWithNoFormCounted) {
    auto broken = SmallSheet();
    // One infinite coordinate drops the whole patch, and the count goes up by one per patch, not
    // per number. The view makes the second count; the identity is written in its place.
    broken->m_points[2].x = std::numeric_limits<float>::infinity();
    CBlock block;
    CJewel jewel;
    broken->m_next = &block;
    block.m_next = &jewel;
    Matrix4f view;
    view.m[5] = std::numeric_limits<float>::quiet_NaN();
    const ExportResult result = ExportRib(broken.get(), Path(), view);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.skippedNonFinite, 2);
    // Only objects whose class has no RIB form are named here. The broken surface appears in
    // skippedNonFinite instead, and all three objects still get an empty block.
    EXPECT_EQ(result.leftOut, "2 objects have no RIB form: 1 block, 1 jewel");
    EXPECT_EQ(ReadBack(), kPrologue + "ConcatTransform [1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1]\r\n" +
                              "AttributeBegin\r\nAttributeEnd\r\n"
                              "AttributeBegin\r\nAttributeEnd\r\n"
                              "AttributeBegin\r\nAttributeEnd\r\nWorldEnd\r\n");

    // The folder "none" is never created, so opening the file fails and the result must carry an
    // error text.
    const ExportResult refused = ExportRib(nullptr, m_folder.Path() + "none/scene.rib", view);
    EXPECT_FALSE(refused.written);
    EXPECT_FALSE(refused.error.empty());
}

}  // namespace
}  // namespace orvane
