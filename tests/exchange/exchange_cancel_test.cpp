// A stop asked for while an export or import runs: the old file stays as it was and nothing new
// is left beside it, the model gets nothing, and the window's prompt line says so. Without a
// stop the reports climb from 0 to the whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "exchange/exchange_formats.h"
#include "exported_file.h"
#include "interaction/command_registry.h"
#include "interaction/temp_folder.h"
#include "model/curve.h"
#include "model/gem_library.h"
#include "shell/resource_ids.h"
#include "support/scripted_progress.h"
#include "support/view_test.h"
#include "support/wavy_surfaces.h"

namespace orvane {
namespace {

using testing::FileBytes;

constexpr const char* kOldContent = "the old file\n";

int FilesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

class ExchangeCancelTest : public testing::CViewTest {
protected:
    testing::CTempFolder m_folder;

    // Three surfaces and a curve: something for every format to write per object.
    void SetUp() override {
        CViewTest::SetUp();
        testing::AppendWavySurfaces(ObjectList(), 3);
        auto curve = std::make_unique<CCurve>();
        curve->SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        AppendObject(std::move(curve));
    }

    std::string OldFile(const std::string& name) {
        const std::string path = m_folder.Path() + name;
        std::ofstream(path, std::ios::binary) << kOldContent;
        return path;
    }

    // A DXF drawing of two lines and a picture of two dark squares.
    std::string Drawing() {
        const std::string path = m_folder.Path() + "two.dxf";
        std::ofstream(path, std::ios::binary)
            << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n"
               "0\nLINE\n10\n0\n20\n1\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n";
        return path;
    }
};

TEST_F(ExchangeCancelTest, AStoppedExportKeepsTheOldFileAndLeavesNothingBeside) {
    for (const ExportFormat& format : ExportFormats()) {
        const std::string path = OldFile("model.out");
        testing::CScriptedProgress progress(1);  // stop after the first object
        const ExportResult result =
            format.write({ObjectList().First(), Identity(), GemLibrary()}, path, progress);
        EXPECT_TRUE(result.cancelled) << format.filterText;
        EXPECT_FALSE(result.written) << format.filterText;
        EXPECT_EQ(FileBytes(path), kOldContent) << format.filterText;
        EXPECT_EQ(FilesIn(m_folder.Path()), 1) << format.filterText;  // no temporary left
        EXPECT_EQ(progress.fractions.size(), 2u) << format.filterText;
    }
}

TEST_F(ExchangeCancelTest, AnExportRunToItsEndReportsFromNothingToTheWhole) {
    for (const ExportFormat& format : ExportFormats()) {
        const std::string path = m_folder.Path() + "model.out";
        testing::CScriptedProgress progress;
        const ExportResult result =
            format.write({ObjectList().First(), Identity(), GemLibrary()}, path, progress);
        // The wavy sheets are open, so the print-ready solids refuse them, after the whole walk.
        ASSERT_EQ(result.written, !format.printOptions) << format.filterText;
        if (format.printOptions) {
            EXPECT_EQ(result.error.rfind("nothing could be made solid: object 1 could not", 0), 0u)
                << result.error;
        }
        EXPECT_FALSE(result.cancelled) << format.filterText;
        ASSERT_GE(progress.fractions.size(), 2u) << format.filterText;
        EXPECT_EQ(progress.fractions.front(), 0.0) << format.filterText;
        EXPECT_EQ(progress.fractions.back(), 1.0) << format.filterText;
        EXPECT_TRUE(std::is_sorted(progress.fractions.begin(), progress.fractions.end()))
            << format.filterText;
    }
}

TEST_F(ExchangeCancelTest, AStoppedImportAppendsNothing) {
    const struct {
        ImportType type;
        std::string path;
    } cases[] = {
        {ImportType::Dxf, Drawing()},
        {ImportType::Bitmap, std::string(ORVANE_TEST_DATA_DIR) + "/exchange/square.bmp"},
    };
    for (const auto& c : cases) {
        CObjectList list;
        testing::CScriptedProgress progress(0);
        const ImportResult result = ImportFormatOf(c.type).read(c.path, {list}, progress);
        EXPECT_TRUE(result.cancelled) << c.path;
        EXPECT_EQ(result.appended, 0) << c.path;
        EXPECT_EQ(list.First(), nullptr) << c.path;

        testing::CScriptedProgress whole;
        EXPECT_GT(ImportFormatOf(c.type).read(c.path, {list}, whole).appended, 0) << c.path;
        EXPECT_EQ(whole.fractions.back(), 1.0) << c.path;
    }
}

TEST_F(ExchangeCancelTest, EscapeDuringFileExportKeepsTheFileAndSaysSo) {
    const std::string path = OldFile("model.stl");
    m_toolkit.fileAnswers.push_back(path);
    m_toolkit.chosenFilter = static_cast<int>(ExportType::Stl);
    m_toolkit.interruptAfter = 0;  // Escape is waiting
    ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    EXPECT_EQ(FileBytes(path), kOldContent);
    EXPECT_EQ(m_toolkit.LastStatus(), "Export cancelled: the file was not written.");
    EXPECT_EQ(m_toolkit.beeps, 0);  // the user's own stop is no refusal
}

TEST_F(ExchangeCancelTest, EscapeDuringFileImportLeavesTheModelAsItWas) {
    m_toolkit.fileAnswers.push_back(Drawing());
    m_toolkit.chosenFilter = static_cast<int>(ImportType::Dxf);
    m_toolkit.interruptAfter = 0;
    ASSERT_TRUE(DispatchCommand(kCmdFileImport));
    EXPECT_EQ(ObjectCount(), 4);
    EXPECT_EQ(m_toolkit.LastStatus(), "Import cancelled: nothing was imported.");
}

}  // namespace
}  // namespace orvane
