// Misc > NC program as dispatched: the program written to the dialog's file and the values
// kept for Show NC program, an Escape during the run that keeps the earlier file and says
// nothing was written, and an unwritable name told in the prompt line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "interaction/command_registry.h"
#include "interaction/commands/nc_dialogs.h"
#include "interaction/nc/nc_path_object.h"
#include "interaction/temp_folder.h"
#include "model/design_file.h"
#include "model/object_list.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "solids/scan_fixtures.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::Box;

class NcCommands : public testing::CViewTest {
protected:
    void SetUp() override {
        testing::CViewTest::SetUp();
        Append(Box({-2, -2, -5}, {2, 2, 1}), kStateShown);
    }
    void AnswerNc(const std::string& path, float scale = 1.0f) {
        Answer<CNcRequest>(
            [=](CNcRequest& request) {
                request.m_settings.fileName = path;
                request.m_settings.scale = scale;
                request.m_settings.fineX = request.m_settings.fineY = 0.5f;
            },
            kDialogOk);
    }
    std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A folder of each test's own: the tests run at once in separate processes.
    testing::CTempFolder m_temp;
    std::filesystem::path m_folder{m_temp.Path()};
};

TEST_F(NcCommands, ProgramIsWrittenAndShowNcTakesItsNameAndScale) {
    const std::string path = (m_folder / "ring.nc").string();
    AnswerNc(path, 2.0f);
    ASSERT_TRUE(DispatchCommand(kCmdMiscNcProgram));
    EXPECT_EQ(m_toolkit.dialogIds, std::vector<int>{161});
    const std::string text = Read(path);
    EXPECT_EQ(text.substr(0, 20), "G21\r\nG90\r\nG94\r\nM03\r\n");
    EXPECT_EQ(text.substr(text.size() - 15), "M05\r\nM00\r\nM02\r\n");
    EXPECT_EQ(PromptText(), "NC program written to " + path + ".");
    const ShowNcSettings& show = m_program.KeptDialogSettings<CShowNcRequest>().m_settings;
    EXPECT_EQ(show.fileName, path);
    EXPECT_FLOAT_EQ(show.scale, 2.0f);
    EXPECT_FLOAT_EQ(m_program.KeptDialogSettings<CNcRequest>().m_settings.scale, 2.0f);
}

TEST_F(NcCommands, EscapeOrAnUnwritableNameWritesNothingAndSaysSo) {
    const std::filesystem::path path = m_folder / "orvn.nc";
    std::ofstream(path) << "earlier";
    m_toolkit.interruptAfter = 0;
    AnswerNc(path.string());
    const int beeps = m_toolkit.beeps;
    DispatchCommand(kCmdMiscNcProgram);
    EXPECT_EQ(PromptText(), "NC program interrupted: nothing written!");
    EXPECT_TRUE(Read(path) == "earlier");  // not printed: a program would fill the log
    EXPECT_EQ(m_toolkit.beeps, beeps + 1);
    EXPECT_EQ(m_program.KeptDialogSettings<CShowNcRequest>().m_settings.fileName, "orvn.nc");

    m_toolkit.interruptAfter = -1;
    const std::string missing = (m_folder / "no" / "orvn.nc").string();
    AnswerNc(missing);
    DispatchCommand(kCmdMiscNcProgram);
    EXPECT_EQ(PromptText().rfind("Cannot write the NC program " + missing + ": ", 0), 0u)
        << PromptText();
}

TEST_F(NcCommands, ShownPathIsDrawnFromTheFileAndNeverSaved) {
    const std::string path = (m_folder / "shown.nc").string();
    AnswerNc(path);
    ASSERT_TRUE(DispatchCommand(kCmdMiscNcProgram));
    float shownScale = 0.0f;
    Answer<CShowNcRequest>([&](CShowNcRequest& request) { shownScale = request.m_settings.scale; },
                           kDialogOk);
    ASSERT_TRUE(DispatchCommand(kCmdMiscShowNcProgram));
    EXPECT_FLOAT_EQ(shownScale, 1.0f);
    const CModelObject* last = ObjectList().First();
    while (last->m_next)
        last = last->m_next;
    const auto* shown = dynamic_cast<const CNcPathObject*>(last);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->FileName(), path);
    ASSERT_GT(shown->Path().points.size(), 100u);
    bool rapid = false;
    bool cutting = false;
    for (const NcPathPoint& p : shown->Path().points) {
        (p.rapid ? rapid : cutting) = true;
        EXPECT_LE(p.at.z, 2.0f);  // never above the safe height
        EXPECT_GE(p.at.z, -20.0f);
    }
    EXPECT_TRUE(rapid && cutting);
    RedrawAll();  // draws without trouble in every view

    // Saved designs leave it out.
    const std::string design = (m_folder / "with-path.orv").string();
    ASSERT_TRUE(WriteDesignFile(design, ObjectList().First()).written);
    CObjectChain chain;
    ASSERT_TRUE(ReadDesignFile(design, chain).opened);
    EXPECT_EQ(chain.Count(), 1);
}

TEST(NcScaleChoice, ButtonsGiveTheirFactors) {
    EXPECT_EQ(ScaleForChoice(kDialogOk), 1.0f);
    EXPECT_EQ(ScaleForChoice(175), 10.0f);
    EXPECT_EQ(ScaleForChoice(178), 0.0393700787f);
    EXPECT_EQ(ScaleForChoice(180), 0.3937f);
    EXPECT_EQ(ScaleForChoice(kDialogCancel), std::nullopt);
}

}  // namespace
}  // namespace orvane
