// The IGES file: fixed 80-column records, the B-spline surface of an extended net, the trimmed
// surface with its curves on the surface, and File > Export's IGES entry through dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "exchange/iges_writer.h"
#include "exported_file.h"
#include "iges_read_back.h"
#include "interaction/command_registry.h"
#include "interaction/temp_folder.h"
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::IgesEntry;
using testing::Lines;
using testing::ReadIges;
using testing::TrimBoundaries;

// Builds small surfaces in memory, has the writer turn them into IGES text, and checks that text
// at two depths. The simple cases compare whole records byte for byte, so column widths and
// sequence numbers are pinned; the trimmed torus and the exported files go through the read-back
// helpers, which check structure and geometry instead. Later tests write to a temporary folder,
// first by direct call and then through the menu command. This header is shared by the exact
// comparisons and must match the writer's start and global records to the last blank.
const std::string kHeader =
    "KERV to IGES conversion                                                 S      1\r\n"
    "1H,,1H;,6HDesign,8HFilename,8HVELORAND,4HIGES,16,38,7,38,14,6HDesign,   G      1\r\n"
    "1.0,2,2HMM,1,,13H911129.130000,0.001,1000.0,6HTORVEL,6HTORVEL,5,0;      G      2\r\n";

// 2 x 2 points with pinned ends: the phantoms make a 4 x 4 net, point (i, j) at (i-1, j-1, 0).
std::unique_ptr<CSurface> SmallSheet() {
    // Points are stored with v running fastest: the second one, (0, 1, 0), is i = 0, j = 1. The
    // tests that trim, break or enlarge a sheet start from this one and change only what they
    // need.
    auto s = std::make_unique<CSurface>();
    s->m_uCount = s->m_vCount = 2;
    s->m_points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    s->m_basePoints = s->m_points;
    return s;
}

// A parameter line of the entity at directory line 1: the group in 64 columns.
std::string Parameter(const std::string& group, int sequence) {
    // The tail fills columns 65 to 80: the directory number in eight, the section letter, then
    // seven for the sequence. The group may hold at most 64 characters, because the padding length
    // is unsigned and would wrap round.
    char tail[32];
    std::snprintf(tail, sizeof tail, "       1P%7d\r\n", sequence);
    return group + std::string(64 - group.size(), ' ') + tail;
}

// With no objects the directory and parameter counts in the terminate record are 0, yet the file
// is still complete.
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
    // Counts the parameter lines as they are appended: 1 for the opening group, 2 x 8 knots, 16
    // weights, 16 points and 1 for the ranges make 50. The directory entry and the terminate
    // record must both show that number.
    int p = 2;
    // The same knots serve u and v: four points of degree 3 need 4 + 3 + 1 = 8 knots, and the
    // patch itself spans 0 to 1.
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* knot : {"  -3.0,", "  -2.0,", "  -1.0,", "   0.0,", "   1.0,", "   2.0,",
                                 "   3.0,", "   4.0,"})
            expected += Parameter(knot, p++);
    }
    for (int k = 0; k < 16; ++k)
        expected += Parameter("   1.00000,", p++);
    const char* coordinate[] = {"  -1.00000,", "   0.00000,", "   1.00000,", "   2.00000,"};
    // The file runs through u fastest, the reverse of the order in m_points, so i is the inner
    // loop here. Swapping the loops would expect a transposed net.
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i)
            expected += Parameter(std::string(coordinate[i]) + coordinate[j] + "   0.00000,", p++);
    }
    expected += Parameter("   0.0,   1.0,   0.0,   1.0;", p++);
    expected +=
        "S      1G      2D      2P     50                                        T      1\r\n";
    // p is the next free sequence number, so 51 confirms that the expected text holds 50 lines
    // before the writer is compared with it.
    EXPECT_EQ(p, 51);
    EXPECT_EQ(IgesText(sheet.get()), expected);
}

TEST(IgesWriter, IslandMakesATrimmedSurfaceWithTwoBoundaries) {
    auto sheet = SmallSheet();
    TrimLoop island;
    island.closed = 1;
    // 8 steps per patch: the middle quarter, clockwise, so a hole as in the grid's cells.
    island.uv = {2, 6, 6, 6, 6, 2, 2, 2};
    sheet->m_trimLoops.push_back(island);
    const std::vector<std::string> lines = Lines(IgesText(sheet.get()));
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), 80u) << line;
    // Three header lines, 16 directory lines for eight entities of two lines each, 119 parameter
    // lines and the terminate line.
    ASSERT_EQ(lines.size(), 3u + 16 + 119 + 1);
    // Directory: 128, then 106 / 106 / 142 for the square and for the island, then 144. The
    // model-space paths follow the boundary once per grid cell: 33 and 17 points.
    const char* directory[] = {
        "     128       1       0       1       0       0       0       0       0D      1",
        "     106      51       0       0       0       0       0       0       0D      3",
        "     106       0       0      34      12                               1D      6",
        "     142      91       0       0       0       0       0       0       0D      7",
        "     106      92       0       0       0       0       0       0       0D      9",
        "     106       0       0      18      12                               1D     12",
        "     142     116       0       0       0       0       0       0       0D     13",
        "     144     117       0       0       0       0       0       0       0D     15",
        "     144       0       0       3       0                               1D     16"};
    const int at[] = {3, 5, 8, 9, 11, 14, 15, 17, 18};
    for (size_t k = 0; k < std::size(at); ++k)
        EXPECT_EQ(lines[static_cast<size_t>(at[k])], directory[k]);
    // Parameter line n sits at index 18 + n, past 3 header and 16 directory lines, so group(1)
    // would be index 19.
    auto group = [&](int sequence) { return lines[static_cast<size_t>(18 + sequence)]; };
    EXPECT_EQ(group(51).substr(0, 64), std::string("106,1,5,   0.00000,") + std::string(45, ' '));
    EXPECT_EQ(group(51).substr(64), "       3P     51");
    // How parameter lines begin, by sequence number.
    const std::pair<int, std::string> starts[] = {
        {53, "   1.00000,   0.00000,"},
        {56, "   0.00000,   0.00000;"},
        {57, "106,2,33, "},
        {59, "   0.12500,   0.00000,   0.00000,"},
        {66, "   1.00000,   0.00000,   0.00000,"},
        {91, "142,0,1,3,5,1;"},
        {93, "   0.25000,   0.75000,"},  // the hole runs clockwise
        {94, "   0.75000,   0.75000,"},
        {103, "   0.75000,   0.75000,   0.00000,"},
        {116, "142,0,1,9,11,1;"},
        {117, "144,1,1,1, "},
        {118, "7, "},
        {119, "13; "},
    };
    // The expected numbers follow from the lengths: the square's space path opens at 57 and its
    // first point is on 58, so eight steps of 0.125 reach the corner (1, 0, 0) on 66. For the
    // island, uv 2 and 6 over 8 steps become 0.25 and 0.75.
    for (const auto& [sequence, start] : starts)
        EXPECT_EQ(group(sequence).substr(0, start.size()), start) << "P " << sequence;
    EXPECT_EQ(lines.back().substr(0, 32), "S      1G      2D     16P    119");
}

// A damaged file's steps make the samples per boundary edge beyond int's range (two patches a
// side, each of 2^31 - 1 steps); they stay capped at 4096 per edge: four edges and the closing
// point for the square and for the island.
TEST(IgesWriter, BoundarySamplesOfHugeStepsStayCapped) {
    auto sheet = std::make_unique<CSurface>();
    sheet->m_uCount = sheet->m_vCount = 3;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            sheet->m_points.push_back({0.5f * i, 0.5f * j, 0});
    sheet->m_basePoints = sheet->m_points;
    sheet->m_uSteps = sheet->m_vSteps = std::numeric_limits<std::int32_t>::max();
    // The parameter range on each side is twice the step count, so half of one patch's steps is a
    // quarter of the way across and 3 * quarter is three quarters.
    const float quarter = 0.5f * static_cast<float>(sheet->m_uSteps);  // of two patches
    TrimLoop island;
    island.closed = 1;
    island.uv = {quarter,     quarter,     3 * quarter, quarter,
                 3 * quarter, 3 * quarter, quarter,     3 * quarter};
    sheet->m_trimLoops.push_back(island);
    const std::string text = IgesText(sheet.get());
    size_t paths = 0;
    // 16385 is 4 x 4096 + 1, the point count that opens a space path. It must turn up twice, once
    // for the square's edge and once for the island.
    for (size_t at = text.find("106,2,16385,"); at != std::string::npos;
         at = text.find("106,2,16385,", at + 1))
        ++paths;
    EXPECT_EQ(paths, 2u);
}

TEST(IgesWriter, OnlySurfacesWithAPatchAreWrittenBodyOperandsIncluded) {
    CCurve curve;
    curve.m_points = {{0, 0, 0}, {1, 1, 1}};
    CBoolean body;
    body.m_operands.push_back(SmallSheet());
    auto tiny = SmallSheet();
    // Freeing both u ends removes the phantom points there, leaving two points in u where a cubic
    // patch needs four.
    tiny->m_uStartFree = tiny->m_uEndFree = 1;  // a 2 x 4 net: no patch
    body.m_operands.push_back(std::move(tiny));
    curve.m_next = &body;
    const std::vector<std::string> lines = Lines(IgesText(&curve));
    // One surface's worth of records: the curve and the operand without a patch add neither
    // directory nor parameter lines.
    ASSERT_EQ(lines.size(), 3u + 2 + 50 + 1);
    EXPECT_EQ(lines[3].substr(0, 16), "     128       1");
    EXPECT_EQ(lines.back().substr(0, 32), "S      1G      2D      2P     50");
}

double PathLength(const std::vector<Vec3f>& points) {
    double length = 0;
    for (size_t k = 1; k < points.size(); ++k)
        length += std::sqrt(LengthSquared(points[k] - points[k - 1]));
    return length;
}

// A net of 8 x 8 points round a torus of radii 10 and 3, closed both ways.
std::unique_ptr<CSurface> Torus() {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = s->m_vCount = 8;
    s->m_uClosed = s->m_vClosed = 1;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            const double phi = M_PI * i / 4, theta = M_PI * j / 4;
            s->m_points.push_back({static_cast<float>((10 + 3 * std::cos(theta)) * std::cos(phi)),
                                   static_cast<float>((10 + 3 * std::cos(theta)) * std::sin(phi)),
                                   static_cast<float>(3 * std::sin(theta))});
        }
    }
    s->m_basePoints = s->m_points;
    return s;
}

TEST(IgesWriter, TrimmedTorusHasAnOuterBoundaryThatFollowsItsSeams) {
    auto torus = Torus();
    torus->m_trimLoops.push_back([] {
        TrimLoop hole;
        hole.closed = 1;
        hole.uv = {10, 10, 10, 20, 20, 20, 20, 10};
        return hole;
    }());
    const auto surfaces = TrimBoundaries(ReadIges(IgesText(torus.get())));
    ASSERT_EQ(surfaces.size(), 1u);
    ASSERT_EQ(surfaces[0].size(), 2u);
    // The corners of the parameter square meet in one point; the boundary runs twice round each
    // seam between them: round the tube and round the ring.
    const std::vector<Vec3f>& outer = surfaces[0][0];
    // The bound is 2 x (15.7 + 62.8), about 157, using a tube radius of 2.5 rather than 3 because
    // the spline runs inside its net. A boundary that collapsed to the shared corner point would
    // have almost no length.
    EXPECT_GT(PathLength(outer), 2 * (2 * M_PI * 2.5 + 2 * M_PI * 10));
    EXPECT_EQ(outer.front(), outer.back());
    // Every point lies on the ring: between the tube's inner and outer sides, within its height.
    for (const std::vector<Vec3f>& boundary : surfaces[0]) {
        for (const Vec3f p : boundary) {
            // The limit is 6 and not 10 - 3 = 7, since the spline cuts across between the net's
            // points and comes a little nearer the axis than they do.
            EXPECT_GT(std::hypot(p.x, p.y), 6);
            EXPECT_LT(std::hypot(p.x, p.y), 13);
            EXPECT_LE(std::fabs(p.z), 3);
        }
    }
    EXPECT_GT(PathLength(surfaces[0][1]), 0);
}

class IgesExportTest : public testing::CExportFileTest {
protected:
    IgesExportTest() : CExportFileTest("model.igs") {}
};

TEST_F(IgesExportTest, LoopsThatBoundNothingAreNamedAndTheValidHoleIsKept) {
    auto sheet = SmallSheet();
    TrimLoop inwards;  // from the border to the middle
    // The path is left open and ends at (4, 4), the centre of a sheet that runs from 0 to 8, so it
    // cuts nothing off.
    inwards.uv = {-1, 4, 4, 4};
    TrimLoop hole;
    hole.closed = 1;
    hole.uv = {2, 2, 2, 6, 6, 6, 6, 2};
    sheet->m_trimLoops = {inwards, hole};
    const ExportResult result = ExportIges(sheet.get(), Path());
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.leftOut, "1 trim loop left out (it bounds nothing): object 1 loop 1");
    const auto surfaces = TrimBoundaries(ReadIges(ReadBack()));
    ASSERT_EQ(surfaces.size(), 1u);
    // The outer boundary and the one valid hole; the dropped loop leaves no entity behind.
    EXPECT_EQ(surfaces[0].size(), 2u);
    EXPECT_EQ(ReadBack(), IgesText(sheet.get()));
}

TEST_F(IgesExportTest, ObjectsWithNoFormAreCountedAndNonFiniteSurfacesSkipped) {
    CBlock block;
    CPolyMesh mesh;
    CJewel jewel;
    CBoolean meshes;
    meshes.m_operands.push_back(std::make_unique<CPolyMesh>());
    CBoolean surfaces;
    surfaces.m_operands.push_back(SmallSheet());
    CLight light;
    CCurve curve;
    auto broken = SmallSheet();
    // Changed after the base points were copied, so only m_points holds the bad number; that is
    // enough for the surface to be skipped.
    broken->m_points[1].y = std::numeric_limits<float>::quiet_NaN();
    auto huge = SmallSheet();  // too large for the fixed columns
    huge->m_points[0].z = 1e30f;
    auto sheet = SmallSheet();
    CModelObject* chain[] = {&block, &mesh,  &jewel,       &meshes,    &surfaces,
                             &light, &curve, broken.get(), huge.get(), sheet.get()};
    // The links do not own anything: the objects stay with the stack or their unique_ptr, and the
    // last one ends the list.
    for (size_t k = 0; k + 1 < std::size(chain); ++k)
        chain[k]->m_next = chain[k + 1];
    const ExportResult result = ExportIges(&block, Path());
    ASSERT_TRUE(result.written);
    // The light and the curve are passed over without a mention. The body that holds only a mesh
    // counts once, as a Boolean body, and its operand is not added to the polygon meshes.
    EXPECT_EQ(result.leftOut,
              "4 objects have no IGES form: 1 block, 1 polygon mesh, 1 jewel, 1 Boolean body");
    // The surface with 1e30 counts here too, although that number is finite, because it does not
    // fit the columns.
    EXPECT_EQ(result.skippedNonFinite, 2);
    const std::map<int, IgesEntry> file = ReadIges(ReadBack());
    EXPECT_EQ(file.size(), 2u);  // the sheet in the body and the last one
    EXPECT_EQ(ReadBack().find("nan"), std::string::npos);

    block.m_next = nullptr;
    EXPECT_EQ(ExportIges(&block, Path()).leftOut, "1 object has no IGES form: 1 block");
    EXPECT_EQ(ExportIges(sheet.get(), Path()).leftOut, "");
}

TEST_F(IgesExportTest, AFileThatCannotBeWrittenSaysWhy) {
    // An empty model can be written, so the missing folder is the only cause of failure; the
    // writer does not create it.
    const ExportResult result = ExportIges(nullptr, m_folder.Path() + "no/such/folder/a.igs");
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.error.empty());
}

class IgesExportCommandTest : public testing::CViewTest {
protected:
    testing::CTempFolder m_folder;
};

TEST_F(IgesExportCommandTest, ExportWritesTheSurfacesAndPurgesDeletedOnes) {
    // Two identical sheets that differ only in state: the single surface found in the file, with
    // 50 parameter lines, shows that the hidden one was written and the deleted one was not.
    AppendObject(SmallSheet())->m_state = kStateHidden;
    AppendObject(SmallSheet())->m_state = kStateDeleted;
    const std::string path = m_folder.Path() + "model.igs";
    m_toolkit.fileAnswers.push_back(path);
    m_toolkit.chosenFilter = 4;  // the IGES entry
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    const std::string text = testing::FileBytes(path);
    EXPECT_EQ(text.rfind(kHeader, 0), 0u);
    EXPECT_NE(text.find("S      1G      2D      2P     50"), std::string::npos);
    // The deleted object has gone from the model's list as well, not just from the file.
    EXPECT_EQ(ObjectList().First()->m_next, nullptr);
    EXPECT_EQ(m_snapshots, 1);

    m_toolkit.fileAnswers.push_back(m_folder.Path() + "no/such/folder/model.igs");
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    // Only the start is compared, because the reason in brackets comes from the system. The filter
    // choice of 4 still holds for this second export.
    EXPECT_EQ(m_toolkit.LastStatus().rfind("Cannot write to file!!!", 0), 0u);
}

}  // namespace
}  // namespace orvane
