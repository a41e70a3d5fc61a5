// File > Export and Import with DXF through dispatch: the chosen filter entry picks the kind.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "exported_file.h"
#include "interaction/command_registry.h"
#include "interaction/temp_folder.h"
#include "model/curve.h"
#include "model/poly_mesh.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::FileBytes;

// Drives file export and import through DispatchCommand with no real dialogs. A test queues each
// dialog answer in the toolkit before it dispatches, then checks the file on disk, the recorded
// dialog or the object list. Files go into a temporary folder that belongs to the fixture.
class DxfCommandsTest : public testing::CViewTest {
protected:
    testing::CTempFolder m_folder;

    // One triangle and one open two-point curve, so that the export kinds for faces and for curves
    // each find something to write.
    void AddTriangleAndCurve() {
        auto mesh = std::make_unique<CPolyMesh>();
        mesh->m_points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh->m_basePoints = mesh->m_points;
        mesh->m_faceSizes = {3};
        mesh->m_faceIndices = {0, 1, 2};
        AppendObject(std::move(mesh));
        auto curve = std::make_unique<CCurve>();
        curve->m_points = {{0, 0, 0}, {2, 0, 0}};
        curve->m_basePoints = curve->m_points;
        curve->m_steps = 0;
        AppendObject(std::move(curve));
    }
};

TEST_F(DxfCommandsTest, ChosenFilterEntryPicksTheDxfKindAndIsOfferedNextTime) {
    AddTriangleAndCurve();
    const struct {
        int entry;
        const char* mark;
    } kinds[] = {{1, "3DFACE"}, {2, "POLYLINE"}, {3, "2\r\n0 0\r\n2 0\r\n-2\r\n"}};
    for (const auto& kind : kinds) {
        const std::string path = m_folder.Path() + "model" + std::to_string(kind.entry) + ".dxf";
        m_toolkit.fileAnswers.push_back(path);
        m_toolkit.chosenFilter = kind.entry;
        ASSERT_TRUE(DispatchCommand(kCmdFileExport));
        EXPECT_NE(FileBytes(path).find(kind.mark), std::string::npos) << kind.entry;
        // An empty answer stands for a cancelled dialog. The second export writes nothing, but its
        // dialog is still recorded and shows which entry and suffix were offered.
        m_toolkit.fileAnswers.push_back(std::nullopt);
        ASSERT_TRUE(DispatchCommand(kCmdFileExport));
        EXPECT_EQ(m_toolkit.fileDialogs.back().initialFilter, kind.entry);
        EXPECT_EQ(m_toolkit.fileDialogs.back().defaultSuffix, "dxf");
    }
    // The loop only searched for a mark. Here the whole file must match, so the curve's two points
    // are in it and the triangle has left no trace.
    EXPECT_EQ(FileBytes(m_folder.Path() + "model3.dxf"), "2\r\n0 0\r\n2 0\r\n-2\r\n");
}

TEST_F(DxfCommandsTest, ImportAppendsTheCurvesAndRecordsAnUndoStep) {
    const std::string path = m_folder.Path() + "drawing.dxf";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the import opens it.
    std::ofstream(path) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n11\n2\n"
                           "0\nCIRCLE\n40\n1\n0\nENDSEC\n0\nEOF\n";
    const int snapshots = m_snapshots;
    m_toolkit.fileAnswers.push_back(path);
    ASSERT_TRUE(DispatchCommand(kCmdFileImport));
    int curves = 0;
    for (CModelObject* o = ObjectList().First(); o != nullptr; o = o->m_next)
        curves += o->TypeTag() == kTypeCurve ? 1 : 0;
    EXPECT_EQ(curves, 2);
    EXPECT_EQ(m_snapshots, snapshots + 1);

    // A file that is not there imports nothing and keeps the model.
    m_toolkit.fileAnswers.push_back(m_folder.Path() + "gone.dxf");
    // The command counts as handled even though the file cannot be read.
    ASSERT_TRUE(DispatchCommand(kCmdFileImport));
    int after = 0;
    for (CModelObject* o = ObjectList().First(); o != nullptr; o = o->m_next)
        ++after;
    EXPECT_EQ(after, 2);
}

}  // namespace
}  // namespace orvane
