// Misc > Cut into Slices as dispatched: the file written and read back, the Show-slices name
// following it, the kept settings, and a break-off that ends the file but says it is short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "interaction/command_registry.h"
#include "interaction/commands/slice_dialogs.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "solids/scan_fixtures.h"
#include "support/slc_test_reader.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::Box;

class SliceCommands : public testing::CViewTest {
protected:
    void SetUp() override {
        testing::CViewTest::SetUp();
        m_dir = std::filesystem::temp_directory_path() /
                ("orvane-slicecmd-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_path = (m_dir / "part.slc").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(m_dir);
        testing::CViewTest::TearDown();
    }
    void AnswerSlice(double thickness, int code = kDialogOk) {
        Answer<CSliceRequest>(
            [=, this](CSliceRequest& request) {
                request.m_settings.path = m_path;
                request.m_settings.thickness = thickness;
            },
            code);
    }
    testing::SlcFile ReadBack() const {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return testing::ReadSlcForTest(s.str());
    }
    std::filesystem::path m_dir;
    std::string m_path;
};

TEST_F(SliceCommands, ACubeIsSlicedToTheFileAndShowSlicesTakesItsName) {
    Append(Box({0, 0, 0}, {1, 1, 1}), kStateShown);
    AnswerSlice(0.1);
    ASSERT_TRUE(DispatchCommand(kCmdMiscCutIntoSlices));
    EXPECT_EQ(m_toolkit.dialogIds, std::vector<int>{168});
    const testing::SlcFile file = ReadBack();
    EXPECT_EQ(file.error, "");
    EXPECT_EQ(file.layers.size(), 10u);
    EXPECT_EQ(m_program.KeptDialogSettings<CShowSlicesRequest>().m_path, m_path);
    EXPECT_DOUBLE_EQ(m_program.KeptDialogSettings<CSliceRequest>().m_settings.thickness, 0.1);
}

TEST_F(SliceCommands, ABreakOffEndsTheFileAndThePromptSaysItIsShort) {
    Append(Box({0, 0, 0}, {1, 1, 1}), kStateShown);
    m_toolkit.interruptAfter = 0;
    AnswerSlice(0.1);
    DispatchCommand(kCmdMiscCutIntoSlices);
    const testing::SlcFile file = ReadBack();
    EXPECT_EQ(file.error, "");
    EXPECT_LT(file.layers.size(), 10u);
    const std::string prompt = PromptText();
    EXPECT_EQ(prompt.rfind("The slice file " + m_path + " holds only the layers up to Z = ", 0), 0u)
        << prompt;
}

TEST_F(SliceCommands, CancelWritesNothing) {
    Append(Box({0, 0, 0}, {1, 1, 1}), kStateShown);
    AnswerSlice(0.1, kDialogCancel);
    DispatchCommand(kCmdMiscCutIntoSlices);
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

}  // namespace
}  // namespace orvane
