// The IGES file: fixed 80-column records, the B-spline surface of an extended net, the trimmed
// surface with its curves on the surface, and File > Export's IGES entry through dispatch.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/iges_writer.h"
#include "interaction/command_registry.h"
#include "interaction/temp_folder.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/surface.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

const std::string kHeader =
    "KERV to IGES conversion                                                 S      1\r\n"
    "1H,,1H;,6HDesign,8HFilename,8HVELORAND,4HIGES,16,38,7,38,14,6HDesign,   G      1\r\n"
    "1.0,2,2HMM,1,,13H911129.130000,0.001,1000.0,6HTORVEL,6HTORVEL,5,0;      G      2\r\n";

// 2 x 2 points with pinned ends: the phantoms make a 4 x 4 net, point (i, j) at (i-1, j-1, 0).
std::unique_ptr<CSurface> SmallSheet() {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = s->m_vCount = 2;
    s->m_points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    s->m_basePoints = s->m_points;
    return s;
}

// A parameter line of the entity at directory line 1: the group in 64 columns.
std::string Parameter(const std::string& group, int sequence) {
    char tail[32];
    std::snprintf(tail, sizeof tail, "       1P%7d\r\n", sequence);
    return group + std::string(64 - group.size(), ' ') + tail;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(IgesWriter, EmptyModelIsTheStartGlobalAndTerminateLines) {
    EXPECT_EQ(IgesText(nullptr),
              kHeader +
                  "S      1G      2D      0P      0                                        "
                  "T      1\r\n");
}

TEST(IgesWriter, UntrimmedSurfaceIsOneBsplineSurfaceEntity) {
    auto sheet = SmallSheet();
    std::string expected =
        kHeader +
        "     128       1       0       1       0       0       0       0       0D      1\r\n"
        "     128       0       0      50       0                               1D      2\r\n" +
        Parameter("128,3,3,3,3,0,0,0,0,0,", 1);
    int p = 2;
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* knot : {"  -3.0,", "  -2.0,", "  -1.0,", "   0.0,", "   1.0,", "   2.0,",
                                 "   3.0,", "   4.0,"})
            expected += Parameter(knot, p++);
    }
    for (int k = 0; k < 16; ++k)
        expected += Parameter("   1.00000,", p++);
    const char* coordinate[] = {"  -1.00000,", "   0.00000,", "   1.00000,", "   2.00000,"};
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i)
            expected += Parameter(std::string(coordinate[i]) + coordinate[j] + "   0.00000,", p++);
    }
    expected += Parameter("   0.0,   1.0,   0.0,   1.0;", p++);
    expected +=
        "S      1G      2D      2P     50                                        T      1\r\n";
    EXPECT_EQ(p, 51);
    EXPECT_EQ(IgesText(sheet.get()), expected);
}

TEST(IgesWriter, IslandMakesATrimmedSurfaceWithTwoBoundaries) {
    auto sheet = SmallSheet();
    TrimLoop island;
    island.closed = 1;
    island.uv = {2, 2, 6, 2, 6, 6, 2, 6};  // 8 steps per patch: the middle quarter
    sheet->m_trimLoops.push_back(island);
    const std::vector<std::string> lines = Lines(IgesText(sheet.get()));
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), 80u) << line;
    ASSERT_EQ(lines.size(), 3u + 16 + 79 + 1);
    // Directory: 128, then 106 / 106 / 142 for the square and for the island, then 144.
    const char* directory[] = {
        "     128       1       0       1       0       0       0       0       0D      1",
        "     106      51       0       0       0       0       0       0       0D      3",
        "     106       0       0       6      12                               1D      6",
        "     142      63       0       0       0       0       0       0       0D      7",
        "     106      64       0       0       0       0       0       0       0D      9",
        "     142      76       0       0       0       0       0       0       0D     13",
        "     144      77       0       0       0       0       0       0       0D     15",
        "     144       0       0       3       0                               1D     16"};
    const int at[] = {3, 5, 8, 9, 11, 15, 17, 18};
    for (size_t k = 0; k < std::size(at); ++k)
        EXPECT_EQ(lines[static_cast<size_t>(at[k])], directory[k]);
    auto group = [&](int sequence) { return lines[static_cast<size_t>(18 + sequence)]; };
    EXPECT_EQ(group(51).substr(0, 64), std::string("106,1,5,   0.00000,") + std::string(45, ' '));
    EXPECT_EQ(group(51).substr(64), "       3P     51");
    EXPECT_EQ(group(53).substr(0, 22), "   1.00000,   0.00000,");
    EXPECT_EQ(group(56).substr(0, 22), "   0.00000,   0.00000;");
    EXPECT_EQ(group(59).substr(0, 33), "   1.00000,   0.00000,   0.00000,");
    EXPECT_EQ(group(63).substr(0, 14), "142,0,1,3,5,1;");
    EXPECT_EQ(group(65).substr(0, 22), "   0.25000,   0.25000,");
    EXPECT_EQ(group(72).substr(0, 33), "   0.75000,   0.25000,   0.00000,");
    EXPECT_EQ(group(76).substr(0, 15), "142,0,1,9,11,1;");
    EXPECT_EQ(group(77).substr(0, 11), "144,1,1,1, ");
    EXPECT_EQ(group(78).substr(0, 3), "7, ");
    EXPECT_EQ(group(79).substr(0, 4), "13; ");
    EXPECT_EQ(lines.back().substr(0, 32), "S      1G      2D     16P     79");
}

TEST(IgesWriter, OnlySurfacesWithAPatchAreWrittenBodyOperandsIncluded) {
    CCurve curve;
    curve.m_points = {{0, 0, 0}, {1, 1, 1}};
    CBoolean body;
    body.m_operands.push_back(SmallSheet());
    auto tiny = SmallSheet();
    tiny->m_uStartFree = tiny->m_uEndFree = 1;  // a 2 x 4 net: no patch
    body.m_operands.push_back(std::move(tiny));
    curve.m_next = &body;
    const std::vector<std::string> lines = Lines(IgesText(&curve));
    ASSERT_EQ(lines.size(), 3u + 2 + 50 + 1);
    EXPECT_EQ(lines[3].substr(0, 16), "     128       1");
    EXPECT_EQ(lines.back().substr(0, 32), "S      1G      2D      2P     50");
}

class IgesExportCommandTest : public testing::CViewTest {
protected:
    testing::CTempFolder m_folder;
};

TEST_F(IgesExportCommandTest, ExportWritesTheSurfacesAndPurgesDeletedOnes) {
    AppendObject(SmallSheet())->m_state = kStateHidden;
    AppendObject(SmallSheet())->m_state = kStateDeleted;
    const std::string path = m_folder.Path() + "model.igs";
    m_toolkit.fileAnswers.push_back(path);
    m_toolkit.chosenFilter = 4;  // the IGES entry
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text.rfind(kHeader, 0), 0u);
    EXPECT_NE(text.find("S      1G      2D      2P     50"), std::string::npos);
    EXPECT_EQ(ObjectList().First()->m_next, nullptr);
    EXPECT_EQ(m_snapshots, 1);

    m_toolkit.fileAnswers.push_back(m_folder.Path() + "no/such/folder/model.igs");
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_EQ(m_toolkit.LastStatus().rfind("Cannot write to file!!!", 0), 0u);
}

}  // namespace
}  // namespace orvane
