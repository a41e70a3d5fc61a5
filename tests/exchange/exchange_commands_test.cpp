// File > Export and Import through dispatch: the dialogs, the purge, the chosen filter entry
// picking the writer or reader, the remembered entries and what the prompt line says.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "display/surface_wire_cache.h"
#include "exchange/exchange_formats.h"
#include "exported_file.h"
#include "interaction/command_registry.h"
#include "interaction/commands/exchange_dialogs.h"
#include "interaction/temp_folder.h"
#include "model/curve.h"
#include "model/poly_mesh.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::FileBytes;

std::string ExchangeFixture(const std::string& name) {
    return std::string(ORVANE_TEST_DATA_DIR) + "/exchange/" + name;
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
        // The state is set on the object now in the list, since the unique_ptr was moved into
        // AppendObject.
        added->m_state = state;
        return static_cast<CPolyMesh&>(*added);
    }

    // Import of path through the open dialog's entry (0: the dialog cannot tell).
    void Import(const std::string& path, int entry) {
        m_toolkit.fileAnswers.push_back(path);
        m_toolkit.chosenFilter = entry;
        // A failed ASSERT here returns only from this helper, so the calling test goes on with its
        // own checks.
        ASSERT_TRUE(DispatchCommand(kCmdFileImport));
    }
};

TEST_F(ExchangeCommandsTest, ExportWritesEveryObjectAndPurgesTheDeletedOnes) {
    AddTriangle(kStatePicked);
    AddTriangle(kStateHidden);
    AddTriangle(kStateDeleted);
    const std::string path = m_folder.Path() + "model.stl";
    m_toolkit.fileAnswers.push_back(path);
    m_toolkit.chosenFilter = 6;
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));

    ASSERT_EQ(m_toolkit.fileDialogs.size(), 1u);
    const FileDialogRequest& dialog = m_toolkit.fileDialogs[0];
    EXPECT_EQ(dialog.kind, FileDialogKind::Save);
    EXPECT_EQ(dialog.title, "Export");
    EXPECT_EQ(dialog.filter,
              "DXF (*.dxf) 3DFace|*.dxf|DXF (*.dxf) PolyLine|*.dxf|DXF (*.dxf) Curves|*.dxf|"
              "IGES (*.igs)|*.igs|RIB (*.rib)|*.rib|STL (*.stl)|*.stl|STL solid (*.stl)|*.stl|"
              "STL solid, binary (*.stl)|*.stl|3MF (*.3mf)|*.3mf|OBJ (*.obj)|*.obj|");
    EXPECT_EQ(dialog.initialFilter, 1);  // the first entry until another is chosen
    const std::string text = FileBytes(path);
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

    // The STL choice is remembered: the next dialog opens on its entry and offers its suffix.
    m_toolkit.fileAnswers.push_back(std::nullopt);
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_EQ(m_toolkit.fileDialogs.back().defaultSuffix, "stl");
    EXPECT_EQ(m_toolkit.fileDialogs.back().initialFilter, 6);
}

TEST_F(ExchangeCommandsTest, TheChosenEntryPicksTheWriterAndASuffixOnlyNamesABareFile) {
    AddTriangle(kStateShown);
    const struct {
        int entry;
        const char* typed;
        const char* written;
        const char* begins;
    } cases[] = {
        {2, "ring.stl", "ring.stl", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nPOLYLINE\r\n"},
        {6, "ring", "ring.stl", "solid orvane\r\n"},
        {4, "ring.dxf", "ring.dxf", "KERV to IGES conversion"},
        {5, "scene.", "scene.rib", "##RenderMan RIB\r\n"},
        {3, "curves.rib", "curves.rib", "-2\r\n"},
    };
    for (const auto& c : cases) {
        m_toolkit.fileAnswers.push_back(m_folder.Path() + c.typed);
        m_toolkit.chosenFilter = c.entry;
        ASSERT_TRUE(DispatchCommand(kCmdFileExport));
        EXPECT_EQ(FileBytes(m_folder.Path() + c.written).rfind(c.begins, 0), 0u) << c.typed;

        m_toolkit.fileAnswers.push_back(std::nullopt);
        ASSERT_TRUE(DispatchCommand(kCmdFileExport));
        const FileDialogRequest& next = m_toolkit.fileDialogs.back();
        EXPECT_EQ(next.initialFilter, c.entry) << c.typed;
        EXPECT_EQ(next.defaultSuffix, ExportFormatOf(ExportType(c.entry)).suffix) << c.typed;
    }
    // A dialog that cannot tell the entry keeps the one it opened on, whatever the name says.
    m_toolkit.fileAnswers.push_back(m_folder.Path() + "again.stl");
    m_toolkit.chosenFilter = 0;
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_EQ(FileBytes(m_folder.Path() + "again.stl"), "-2\r\n");
}

TEST_F(ExchangeCommandsTest, ExportToAnUnwritablePlaceSaysWhyAndKeepsTheModel) {
    AddTriangle(kStateShown);
    // The folders on the way do not exist and the export does not create them, so opening the file
    // fails and the system's reason lands in the brackets.
    m_toolkit.fileAnswers.push_back(m_folder.Path() + "no/such/folder/model.stl");
    m_toolkit.chosenFilter = 6;
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_EQ(m_toolkit.LastStatus(), "Cannot write to file!!! (No such file or directory)");
    EXPECT_EQ(m_toolkit.beeps, 1);
    EXPECT_NE(ObjectList().First(), nullptr);
}

TEST_F(ExchangeCommandsTest, AWrittenExportSaysWhatItLeftOut) {
    CPolyMesh& broken = AddTriangle(kStateShown);
    broken.m_points[1].x = std::numeric_limits<float>::quiet_NaN();
    broken.m_basePoints = broken.m_points;
    AddTriangle(kStateShown);
    m_toolkit.fileAnswers.push_back(m_folder.Path() + "model.stl");
    m_toolkit.chosenFilter = 6;
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_EQ(m_toolkit.LastStatus(),
              "1 facet(s) or line(s) with numbers that are not finite were left out!");
    EXPECT_EQ(m_toolkit.beeps, 0);  // written: a note, not a refusal

    m_toolkit.fileAnswers.push_back(m_folder.Path() + "model.igs");
    m_toolkit.chosenFilter = 4;
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_NE(m_toolkit.LastStatus().find("no IGES form"), std::string::npos)
        << m_toolkit.LastStatus();
    EXPECT_NE(FileBytes(m_folder.Path() + "model.igs").find("T      1\r\n"), std::string::npos);
}

TEST_F(ExchangeCommandsTest, ImportOpensOnTheRememberedEntryAndTheChosenOnePicksTheReader) {
    Import(ExchangeFixture("drawing.dxf"), 0);
    const FileDialogRequest& first = m_toolkit.fileDialogs.back();
    EXPECT_EQ(first.kind, FileDialogKind::Open);
    EXPECT_EQ(first.title, "Import");
    EXPECT_EQ(first.filter, "DXF (*.dxf)|*.dxf|Windows BMP (*.bmp)|*.bmp|");
    EXPECT_EQ(first.initialFilter, 1);
    EXPECT_EQ(ObjectCount(), 2);  // the line and the circle
    EXPECT_EQ(m_toolkit.LastStatus(), "2 object(s) imported.");

    // A picture under a drawing's name is read as a picture when that entry is chosen.
    const std::string picture = m_folder.Path() + "square.dxf";
    std::ofstream(picture, std::ios::binary) << FileBytes(ExchangeFixture("square.bmp"));
    Import(picture, 2);
    ASSERT_EQ(ObjectCount(), 3);
    const auto& outline = static_cast<const CCurve&>(*ObjectList().Tail());
    EXPECT_EQ(outline.m_closed, 1);
    EXPECT_EQ(outline.m_points.size(), 4u);

    m_toolkit.fileAnswers.push_back(std::nullopt);
    ASSERT_TRUE(DispatchCommand(kCmdFileImport));
    EXPECT_EQ(m_toolkit.fileDialogs.back().initialFilter, 2);
}

// The chosen entry's reader goes first; a file it finds nothing in that plainly is the other
// format (a bitmap's "BM", DXF groups) is read as that, and the prompt line says so.
TEST_F(ExchangeCommandsTest, AFileOfTheOtherFormatIsReadAsWhatItIsAndSaidSo) {
    const std::string pictureAsDxf = m_folder.Path() + "square.dxf";
    std::ofstream(pictureAsDxf, std::ios::binary) << FileBytes(ExchangeFixture("square.bmp"));
    const std::string notes = m_folder.Path() + "notes.bmp";
    std::ofstream(notes) << "0 rings, 2 pearls\n";
    const struct {
        std::string path;
        int entry;
        int added;
        std::string said;
        int beeps;
    } cases[] = {
        {ExchangeFixture("square.bmp"), 1, 1,
         "Read as Windows BMP (*.bmp), which the file is, not as DXF (*.dxf). 1 object(s) "
         "imported.",
         0},
        {pictureAsDxf, 1, 1,
         "Read as Windows BMP (*.bmp), which the file is, not as DXF (*.dxf). 1 object(s) "
         "imported.",
         0},
        {ExchangeFixture("drawing.dxf"), 2, 2,
         "Read as DXF (*.dxf), which the file is, not as Windows BMP (*.bmp). 2 object(s) "
         "imported.",
         0},
        {ExchangeFixture("broken.bmp"), 1, 0,
         "Read as Windows BMP (*.bmp), which the file is, not as DXF (*.dxf). The bitmap is "
         "damaged: its pixel data is cut short!",
         1},
        // Text that only starts with a number is no drawing: the chosen reader's word stands.
        {notes, 2, 0, "This is not a Windows bitmap file!", 1},
    };
    for (const auto& c : cases) {
        const int before = ObjectCount();
        const int beeps = m_toolkit.beeps;
        Import(c.path, c.entry);
        EXPECT_EQ(m_toolkit.LastStatus(), c.said) << c.path;
        EXPECT_EQ(ObjectCount() - before, c.added) << c.path;
        EXPECT_EQ(m_toolkit.beeps - beeps, c.beeps) << c.path;
    }
    // The chosen entry stays the remembered one.
    m_toolkit.fileAnswers.push_back(std::nullopt);
    ASSERT_TRUE(DispatchCommand(kCmdFileImport));
    EXPECT_EQ(m_toolkit.fileDialogs.back().initialFilter, 2);

    SetLanguage(Language::TraditionalChinese);
    Import(ExchangeFixture("square.bmp"), 1);
    SetLanguage(Language::English);
    EXPECT_EQ(m_toolkit.LastStatus().rfind("此檔案是 Windows BMP (*.bmp) 而非 DXF (*.dxf)", 0), 0u)
        << m_toolkit.LastStatus();
}

// File > Import lays a picture in the X/Y plane whatever view it runs in.
TEST_F(ExchangeCommandsTest, APictureIsLaidInTheXYPlaneInEveryView) {
    // Axes are numbered 0 to 2 and add up to 3, so 3 - across - up is the one left over: 3 - 0 - 1
    // = 2, the z axis.
    const struct {
        int view;
        int across;  // the world axis of the picture's x
        int up;      // the world axis of its rows
    } cases[] = {{kFrontView, 0, 1}, {kRightView, 0, 1}, {kTopView, 0, 1}};
    for (const auto& c : cases) {
        Views().SetLayout(1, c.view);
        Import(ExchangeFixture("square.bmp"), 2);
        // The squares of earlier rows stay in the list, so the tail is the one just imported.
        const auto& square = static_cast<const CCurve&>(*ObjectList().Tail());
        ASSERT_EQ(square.m_points.size(), 4u) << c.view;
        ModelBox box;
        for (const Vec3f& p : square.m_points)
            box.Add(p);
        // One pixel is 50 / 4 = 12.5 units, so the square of 2 pixels runs from -25 to 0 across.
        const Vec3f low = box.min, high = box.max;
        // 4 pixels high become 50 units: the 2-pixel square is 25 across, left of centre.
        EXPECT_FLOAT_EQ(low[c.across], -25.0f) << c.view;
        EXPECT_FLOAT_EQ(high[c.across], 0.0f) << c.view;
        EXPECT_FLOAT_EQ(high[c.up] - low[c.up], 25.0f) << c.view;
        EXPECT_FLOAT_EQ(high[3 - c.across - c.up] - low[3 - c.across - c.up], 0.0f) << c.view;
        EXPECT_EQ(square.m_basePoints, square.m_points) << c.view;
    }
}

TEST_F(ExchangeCommandsTest, AnImportThatGivesNothingSaysWhyAndKeepsTheModel) {
    AddTriangle(kStateShown);
    const std::string notDxf = m_folder.Path() + "notes.dxf";
    std::ofstream(notDxf) << "shopping list: gold wire, 2 pearls\n";
    // A pipe nobody writes to: reading it must neither hang nor pass for an empty file.
    const std::string pipe = m_folder.Path() + "pipe.dxf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string cannotRead = "Cannot read the file " + m_folder.Path();
    const struct {
        std::string path;
        int entry;
        std::string said;
    } cases[] = {
        {m_folder.Path(), 1, cannotRead + "! (Is a directory)"},
        {m_folder.Path(), 2, cannotRead + "! (Is a directory)"},
        {pipe, 1, cannotRead + "pipe.dxf! (Not a regular file)"},
        {pipe, 2, cannotRead + "pipe.dxf! (Not a regular file)"},
        {m_folder.Path() + "gone.bmp", 2, cannotRead + "gone.bmp! (No such file or directory)"},
        {notDxf, 1, "Nothing in the file could be imported!"},
        {ExchangeFixture("broken.bmp"), 2, "The bitmap is damaged: its pixel data is cut short!"},
    };
    for (const auto& c : cases) {
        const int beeps = m_toolkit.beeps;
        Import(c.path, c.entry);
        EXPECT_EQ(m_toolkit.LastStatus(), c.said) << c.path;
        EXPECT_EQ(m_toolkit.beeps, beeps + 1) << c.path;
        EXPECT_EQ(ObjectCount(), 1) << c.path;
    }
    // A file that may not be read says so (the superuser reads every file, so not there).
    const std::string locked = m_folder.Path() + "locked.dxf";
    std::ofstream(locked) << "0\nLINE\n0\nEOF\n";
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    if (access(locked.c_str(), R_OK) != 0) {
        Import(locked, 1);
        EXPECT_EQ(m_toolkit.LastStatus(), cannotRead + "locked.dxf! (Permission denied)");
    }
    SetLanguage(Language::TraditionalChinese);
    Import(notDxf, 1);
    SetLanguage(Language::English);
    EXPECT_EQ(m_toolkit.LastStatus(), FindResourceString(61492, Language::TraditionalChinese));
}

}  // namespace
}  // namespace orvane
