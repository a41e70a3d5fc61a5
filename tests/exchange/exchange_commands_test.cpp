// File > Export and Import through dispatch: the dialogs, the purge and the remembered types.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "interaction/command_registry.h"
#include "interaction/commands/exchange_dialogs.h"
#include "interaction/temp_folder.h"
#include "model/curve.h"
#include "model/poly_mesh.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExchangeCommandsTest : public testing::CViewTest {
protected:
    testing::CTempFolder m_folder;

    CPolyMesh& AddTriangle(ObjectState state) {
        auto mesh = std::make_unique<CPolyMesh>();
        mesh->m_points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh->m_basePoints = mesh->m_points;
        mesh->m_faceSizes = {3};
        mesh->m_faceIndices = {0, 1, 2};
        CModelObject* added = AppendObject(std::move(mesh));
        added->m_state = state;
        return static_cast<CPolyMesh&>(*added);
    }
};

TEST_F(ExchangeCommandsTest, ExportWritesEveryObjectAndPurgesTheDeletedOnes) {
    AddTriangle(kStatePicked);
    AddTriangle(kStateHidden);
    AddTriangle(kStateDeleted);
    const std::string path = m_folder.Path() + "model.stl";
    m_toolkit.fileAnswers.push_back(path);
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));

    ASSERT_EQ(m_toolkit.fileDialogs.size(), 1u);
    const FileDialogRequest& dialog = m_toolkit.fileDialogs[0];
    EXPECT_EQ(dialog.kind, FileDialogKind::Save);
    EXPECT_EQ(dialog.title, "Export");
    EXPECT_EQ(dialog.filter,
              "DXF (*.dxf) 3DFace|*.dxf|DXF (*.dxf) PolyLine|*.dxf|DXF (*.dxf) Curves|*.dxf|"
              "IGES (*.igs)|*.igs|RIB (*.rib)|*.rib|STL (*.stl)|*.stl|");
    const std::string text = FileText(path);
    EXPECT_EQ(text.rfind("solid orvane\r\n", 0), 0u);
    size_t facets = 0;
    for (size_t at = text.find("facet normal"); at != std::string::npos;
         at = text.find("facet normal", at + 1))
        ++facets;
    EXPECT_EQ(facets, 2u);  // the deleted triangle is gone for good
    EXPECT_EQ(m_snapshots, 1);

    ASSERT_TRUE(DispatchCommand(kCmdEditUndelete));
    int shown = 0;
    for (CModelObject* o = ObjectList().First(); o != nullptr; o = o->m_next)
        shown += o->m_state >= 0 ? 1 : 0;
    EXPECT_EQ(shown, 2);  // Undelete has nothing left to bring back

    // The STL choice is remembered: the next dialog offers its suffix.
    m_toolkit.fileAnswers.push_back(std::nullopt);
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_EQ(m_toolkit.fileDialogs.back().defaultSuffix, "stl");
}

TEST_F(ExchangeCommandsTest, ImportOffersDxfAndBitmaps) {
    m_toolkit.fileAnswers.push_back(m_folder.Path() + "drawing.dxf");
    ASSERT_TRUE(DispatchCommand(kCmdFileImport));
    EXPECT_EQ(m_toolkit.fileDialogs.back().title, "Import");
    EXPECT_EQ(m_toolkit.fileDialogs.back().filter, "DXF (*.dxf)|*.dxf|Windows BMP (*.bmp)|*.bmp|");
}

TEST_F(ExchangeCommandsTest, ExportToAnUnwritablePlaceSaysSoAndKeepsTheModel) {
    AddTriangle(kStateShown);
    m_toolkit.fileAnswers.push_back(m_folder.Path() + "no/such/folder/model.stl");
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_EQ(m_toolkit.LastStatus(), "Cannot write to file!!!");
    EXPECT_NE(ObjectList().First(), nullptr);
}

TEST(ExchangeTypes, SuffixOfTheChosenFileNamesTheType) {
    EXPECT_EQ(ExportTypeOfPath("a/b.STL", 1), 6);
    EXPECT_EQ(ExportTypeOfPath("b.rib", 6), 5);
    EXPECT_EQ(ExportTypeOfPath("b.igs", 6), 4);
    EXPECT_EQ(ExportTypeOfPath("b.dxf", 2), 2);
    EXPECT_EQ(ExportTypeOfPath("b.dxf", 6), 1);
    EXPECT_EQ(ExportTypeOfPath("dir.stl/b", 5), 5);
    EXPECT_EQ(ImportTypeOfPath("p.bmp", 1), 2);
    EXPECT_EQ(ImportTypeOfPath("p.dxf", 2), 1);
}

}  // namespace
}  // namespace orvane
