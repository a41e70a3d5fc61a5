// Misc > NC program as dispatched: the program written to the dialog's file and the values
// kept for Show NC program, an Escape during the run that keeps the earlier file and says
// nothing was written, an unwritable name told in the prompt line, and the machining-box tool.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "interaction/command_registry.h"
#include "interaction/commands/nc_dialogs.h"
#include "interaction/nc/nc_box_tool.h"
#include "interaction/nc/nc_path_object.h"
#include "interaction/pick_mode.h"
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

// "Setup..." starts the machining-box tool on the box in model units (the settings' box over
// the object scale 2, -2 .. 2 a side); in the front view (X right, Z up) a press within the grid
// step of a face grabs it, the drag moves it and the status line tells it; the right button
// writes the box back, ordered and in output units, and reopens the dialog.
TEST_F(NcCommands, MachiningBoxToolSetsTheBoxAndReopensTheDialog) {
    Answer<CNcRequest>(
        [](CNcRequest& request) {
            request.m_settings.scale = 2.0f;
            request.m_settings.corner1 = {-4, -4, -4};
            request.m_settings.corner2 = {4, 4, 4};
        },
        CNcRequest::kSetupCode);
    ASSERT_TRUE(DispatchCommand(kCmdMiscNcProgram));
    EXPECT_EQ(PromptText(), "Determine NC machining box... Press right mouse button to finish!");
    auto* tool = dynamic_cast<CNcBoxTool*>(CurrentMode());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->Corner1().x, -2.0f);
    EXPECT_EQ(tool->Corner2().z, 2.0f);
    RedrawAll();  // the box is drawn over the views

    // A value of the status line near want: the prompt holds the grabbed faces' values.
    auto shown = [](const char* format, double want) {
        double value = 0;
        char letter = 0;
        const bool read = std::sscanf(PromptText().c_str(), format, &letter, &value) == 2;
        return read && std::fabs(value - want) < 0.05;
    };
    struct FaceDrag {
        Vec3f from, to;
        std::string prefix;  // the status line's start
    };
    const FaceDrag drags[] = {
        {{2, 0, 0.3f}, {3, 0, 0.3f}, "     X "},   // corner 2's X face alone
        {{-2, 0, -2}, {-1, 0, -3}, "        X "},  // corner 1's X and Z faces
        {{3, 0, 0.5f}, {-3, 0, 0.5f}, "     X "},  // X crosses the other corner
        {{0.3f, 0, 0.3f}, {1, 0, 1}, ""},          // no face near: nothing moves
    };
    for (const FaceDrag& d : drags) {
        ShowPrompt("");
        Drag(d.from, d.to);
        EXPECT_EQ(PromptText().rfind(d.prefix, 0), 0u) << PromptText();
    }
    EXPECT_NEAR(tool->Corner2().x, -3.0f, 0.05f);
    EXPECT_NEAR(tool->Corner1().x, -1.0f, 0.05f);
    EXPECT_NEAR(tool->Corner1().z, -3.0f, 0.05f);
    Drag(Vec3f{-3, 0, 0.5f}, Vec3f{-3.5f, 0, 0.5f});
    EXPECT_TRUE(shown("     %c %lf", -3.5)) << PromptText();
    Drag(Vec3f{-1, 0, -3}, Vec3f{-0.5f, 0, -2.5f});
    EXPECT_TRUE(shown("        X %*g    %c %lf", -2.5)) << PromptText();

    Click(Vec3f{0, 0, 0}, MouseButton::Right);
    EXPECT_NE(dynamic_cast<CPickMode*>(CurrentMode()), nullptr);
    EXPECT_EQ(m_toolkit.postedCommands, std::vector<int>{kCmdMiscNcProgram});
    const NcSettings& kept = m_program.KeptDialogSettings<CNcRequest>().m_settings;
    EXPECT_NEAR(kept.corner1.x, -7.0f, 0.1f);  // corner 2's X face went below corner 1's
    EXPECT_NEAR(kept.corner2.x, -1.0f, 0.1f);
    EXPECT_EQ(kept.corner1.y, -4.0f);  // Y is the front view's depth: untouched
    EXPECT_EQ(kept.corner2.y, 4.0f);
    EXPECT_NEAR(kept.corner1.z, -5.0f, 0.1f);
    EXPECT_EQ(kept.corner2.z, 4.0f);
}

TEST(NcBoxFaces, StatusLineNamesTheGrabbedFacesLowerAxisFirst) {
    const Vec3f c1{-1.5f, -2, -3};
    const Vec3f c2{4, 5.25f, 6};
    struct Case {
        int grabbed[3];
        const char* text;
    };
    const Case cases[] = {
        {{0, 0, 2}, "     Z 6"},
        {{1, 0, 0}, "     X -1.5"},
        {{2, 0, 1}, "        X 4    Z -3"},
        {{0, 2, 1}, "        Y 5.25    Z -3"},
        {{0, 0, 0}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NcBoxFacesText(c.grabbed, c1, c2), c.text);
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
