// File > Export's print-ready entries: the options asked after the file, kept for the next
// export, and the check's line on the prompt line; Cancel in the options writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "exchange/exchange_formats.h"
#include "interaction/command_registry.h"
#include "interaction/commands/print_options_dialogs.h"
#include "interaction/temp_folder.h"
#include "shell/resource_ids.h"
#include "support/print_fixtures.h"
#include "support/view_test.h"

namespace orvane {
namespace {

class PrintExportCommandTest : public testing::CViewTest {
protected:
    void SetUp() override {
        testing::CViewTest::SetUp();
        AppendObject(testing::Box({0, 0, 0}, {2, 2, 2}));
        AppendObject(testing::Box({1, 1, 1}, {3, 3, 3}));
    }
    void Export(const std::string& path, ExportType type) {
        m_toolkit.fileAnswers.push_back(path);
        m_toolkit.chosenFilter = static_cast<int>(type);
        ASSERT_TRUE(DispatchCommand(kCmdFileExport));
    }
    testing::CTempFolder m_folder;
};

TEST_F(PrintExportCommandTest, OptionsAreAskedKeptAndTheCheckIsReported) {
    PrintOptions seen;
    m_toolkit.dialogAnswers.push_back([](CDialogRequest& request) {
        auto& options = static_cast<CPrintOptionsRequest&>(request).m_options;
        EXPECT_EQ(options.parts, PrintParts::Both);  // the first time, the defaults
        EXPECT_DOUBLE_EQ(options.thinWall, 0.6);
        options.parts = PrintParts::Metal;
        options.thinWall = 0.25;
        return kDialogOk;
    });
    const std::string path = m_folder.Path() + "united";
    Export(path, ExportType::SolidStlBinary);
    ASSERT_EQ(m_toolkit.dialogIds.size(), 1u);
    EXPECT_EQ(m_toolkit.dialogIds[0], CPrintOptionsRequest::kDialogId);
    ASSERT_TRUE(std::filesystem::exists(path + ".stl"));
    // Two boxes overlapping by a unit cube unite into 8 + 8 - 1.
    ASSERT_FALSE(m_toolkit.statusTexts.empty());
    EXPECT_EQ(m_toolkit.statusTexts.back(), "1 body, closed and manifold, 15.00 mm3");

    m_toolkit.dialogAnswers.push_back([&seen](CDialogRequest& request) {
        seen = static_cast<CPrintOptionsRequest&>(request).m_options;
        return kDialogCancel;
    });
    Export(m_folder.Path() + "cancelled.3mf", ExportType::ThreeMf);
    EXPECT_EQ(seen.parts, PrintParts::Metal);  // kept from the last export
    EXPECT_DOUBLE_EQ(seen.thinWall, 0.25);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "cancelled.3mf"));
}

TEST_F(PrintExportCommandTest, TheSixMeshAndCurveEntriesAskNothing) {
    Export(m_folder.Path() + "plain.stl", ExportType::Stl);
    EXPECT_TRUE(m_toolkit.dialogIds.empty());
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() + "plain.stl"));
}

}  // namespace
}  // namespace orvane
