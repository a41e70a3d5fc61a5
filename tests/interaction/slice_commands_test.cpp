// Misc > Cut into Slices as dispatched: the file written and read back, the Show-slices name
// following it, the kept settings, and a break-off that ends the file but says it is short.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "interaction/command_registry.h"
#include "interaction/commands/show_slices.h"
#include "interaction/commands/slice_dialogs.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "solids/scan_fixtures.h"
#include "support/slc_test_reader.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::Box;

// Cuts a unit cube into a slice file, reads it back, and plays slice files again, both through the
// commands and by calling PlaySlices directly. AnswerSlice queues the dialog values, the dispatch
// writes m_path, and ReadBack parses the result with the test's own reader rather than the
// program's. Each fixture test works in a directory named after itself, so tests do not touch each
// other's files. The play-back test at the end needs no fixture, as it builds its file in memory.
class SliceCommands : public testing::CViewTest {
protected:
    void SetUp() override {
        testing::CViewTest::SetUp();
        m_dir = std::filesystem::temp_directory_path() /
                ("orvane-slicecmd-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An aborted earlier run may have left files here, and an old part.slc would spoil the
        // check that Cancel writes nothing.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_path = (m_dir / "part.slc").string();
    }
    // Undoes SetUp in reverse, the base class last.
    void TearDown() override {
        std::filesystem::remove_all(m_dir);
        testing::CViewTest::TearDown();
    }
    void AnswerSlice(double thickness, int code = kDialogOk) {
        // The thickness is copied, but m_path is read through this when the dialog is answered.
        Answer<CSliceRequest>(
            [=, this](CSliceRequest& request) {
                request.m_settings.path = m_path;
                request.m_settings.thickness = thickness;
            },
            code);
    }
    testing::SlcFile ReadBack() const {
        // Binary mode matters, since text mode on Windows would alter line ends and stop at a 0x1A
        // byte. A file that cannot be opened gives an empty string.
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
    // A height of 1 in steps of 0.1 makes 10 layers.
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
    // Fewer layers than a full cut, yet the reader found no error above: a break-off must still
    // leave a well-formed file.
    EXPECT_LT(file.layers.size(), 10u);
    const std::string prompt = PromptText();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the Z value open.
    EXPECT_EQ(prompt.rfind("The slice file " + m_path + " holds only the layers up to Z = ", 0), 0u)
        << prompt;
}

TEST_F(SliceCommands, CancelWritesNothing) {
    Append(Box({0, 0, 0}, {1, 1, 1}), kStateShown);
    AnswerSlice(0.1, kDialogCancel);
    DispatchCommand(kCmdMiscCutIntoSlices);
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

TEST_F(SliceCommands, ShowSlicesPlaysTheFileOrSaysWhyNot) {
    Append(Box({0, 0, 0}, {1, 1, 1}), kStateShown);
    AnswerSlice(0.1);
    DispatchCommand(kCmdMiscCutIntoSlices);
    std::ifstream whole(m_path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(whole), {}};
    // A separate name, so the spoiled copies never replace the file that was cut.
    const std::string path = (m_dir / "shown.slc").string();
    struct Case {
        const char* name;
        std::string bytes;
        std::string prompt;  // the start of the prompt line after the play-back
    };
    const Case cases[] = {
        {"whole", bytes, ""},
        {"not a slice file", "solid cube\nendsolid\n", path + " is not a slice file!"},
        {"truncated", bytes.substr(0, bytes.size() - 30),
         "The slice file " + path + " is damaged at byte "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the command opens the file.
        std::ofstream(path, std::ios::binary) << c.bytes;
        ResetPrompt();
        Answer<CShowSlicesRequest>([&](CShowSlicesRequest& request) { request.m_path = path; });
        DispatchCommand(kCmdMiscShowSlices);
        EXPECT_EQ(PromptText().substr(0, c.prompt.size()), c.prompt);
        // An empty expected start matches any prompt above, so this check is what proves that the
        // whole file played without complaint.
        EXPECT_EQ(PromptText().empty(), c.prompt.empty()) << PromptText();
    }
}

TEST(PlaySlices, ShowsEveryLayerInTheShowingUnitAndStopsWhenInterrupted) {
    // A file in inches: one square layer at Z 1 (inch).
    std::string file = "-SLCVER 2.0 -UNIT INCH \r\n\x1a" + std::string(256, ' ') + '\0';
    // Writes the low byte first, as the format wants: 256 becomes 00 01 00 00.
    const auto put = [&file](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto putF = [&put](float v) { put(std::bit_cast<std::uint32_t>(v)); };
    // Each layer holds its Z, one contour, four points, no gaps, then four X/Y pairs: 48 bytes.
    for (int layer = 0; layer < 3; ++layer) {
        putF(1.0f);
        put(1);
        put(4);
        put(0);
        for (const float v : {0.f, 0.f, 1.f, 0.f, 1.f, 1.f, 0.f, 0.f})
            putF(v);
    }
    // The end mark is a Z followed by all ones where a layer would have its contour count.
    putF(1.0f);
    put(0xFFFFFFFFu);
    std::vector<float> factors;
    std::istringstream in(file);
    const SlicePlayback all = PlaySlices(
        in, "x", false, [&](const SlcReadLayer&, float f) { factors.push_back(f); },
        [] { return false; });
    EXPECT_EQ(all.layers, 3);
    EXPECT_EQ(all.problem, "");
    ASSERT_EQ(factors.size(), 3u);
    // The file is in inches and the showing in millimetres, so lengths are scaled by 25.4.
    EXPECT_FLOAT_EQ(factors[0], 25.4f);
    std::istringstream again(file);
    const SlicePlayback inch = PlaySlices(
        again, "x", true, [&](const SlcReadLayer&, float f) { factors.push_back(f); },
        [] { return true; });
    // The interrupt answers true from the start and one layer is still shown, so it is asked only
    // after a layer.
    EXPECT_EQ(inch.layers, 1);
    EXPECT_TRUE(inch.stopped);
    EXPECT_NEAR(factors.back(), 1.0f, 1e-6);
}

}  // namespace
}  // namespace orvane
