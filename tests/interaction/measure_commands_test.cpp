// Misc > Volume / Mass and Misc > Measure distance as dispatched: the dialog's kept values, the
// message box, what a break-off and a design without solids say, and distances measured with
// synthetic presses in the top view on the working plane and on a shaded surface.
#include <gtest/gtest.h>

#include "display/window_progress.h"
#include "interaction/command_registry.h"
#include "interaction/commands/volume_dialogs.h"
#include "interaction/measure/distance_tool.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "solids/scan_fixtures.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::Box;

// The tests queue a dialog answer or synthetic mouse presses, dispatch a menu command, then
// compare what the toolkit recorded: message boxes, beeps, status lines and the prompt. The
// estimate tests call AnswerVolume before the dispatch, because the dialog opens inside it. The
// distance tests switch to the top view before any press, since a model point is turned into a
// pixel of the view shown. Settings kept by m_program and the distance reference point carry over
// from one dispatch to the next within a test.
class MeasureCommands : public testing::CViewTest {
protected:
    void AnswerVolume(float resolution, float density, int code = kDialogOk) {
        // The values are captured by copy because the answer runs later, during the dispatch, when
        // this call's parameters are gone.
        Answer<CVolumeRequest>(
            [=](CVolumeRequest& request) {
                request.m_settings.resolution = resolution;
                request.m_settings.density = density;
            },
            code);
    }

    // The top view alone, grid step 1 and coarse snapping.
    void UseTopView() {
        Views().SetLayout(4, kTopView);
        Views().SetLayout(1, kTopView);
        Views().ResetView();
    }

    void PressAndRelease(Vec3f at) {
        const testing::Pixel pixel = PixelOf(at);
        RouteButtonDown(MouseButton::Left, kLeftButtonFlag, pixel.x, pixel.y);
        // Read between press and release, so the assertions see the text of the press whatever the
        // release shows.
        m_statusAfterPress = m_toolkit.LastStatus();
        RouteButtonUp(MouseButton::Left, 0, pixel.x, pixel.y);
    }

    std::string m_statusAfterPress;
};

TEST_F(MeasureCommands, VolumeOfACubeInTheMessageBoxAndTheValuesKept) {
    Append(Box({0, 0, 0}, {10, 10, 10}), kStateShown);
    AnswerVolume(0.05f, 19.3f);
    ASSERT_TRUE(DispatchCommand(kCmdMiscVolumeMass));
    ASSERT_EQ(m_toolkit.messages.size(), 1u);
    const std::string& message = m_toolkit.messages[0];
    EXPECT_EQ(message.rfind("Orvane Windows Application: Estimated Volume\t= ", 0), 0u) << message;
    // The first "= " in the message ends the volume label, so adding 2 lands on the number;
    // std::stod then stops at the first character that is not part of it.
    const std::size_t volumeAt = message.find("= ") + 2;
    const std::size_t massAt = message.find("Estimated Mass\t= ");
    ASSERT_NE(massAt, std::string::npos);
    EXPECT_NEAR(std::stod(message.substr(volumeAt)), 1000.0, 1.0);
    // 17 is the length of "Estimated Mass\t= ". The mass is 1000 * 19.3 = 19300, and its tolerance
    // is the volume's 1.0 times the same density.
    EXPECT_NEAR(std::stod(message.substr(massAt + 17)), 19300.0, 19.3);
    EXPECT_EQ(m_toolkit.dialogIds, std::vector<int>{175});

    // The next opening starts from the values confirmed; Cancel changes nothing.
    float shownResolution = 0.0f;
    // This answer only looks at the values the dialog opens with. It captures by reference, so
    // shownResolution has to outlive the dispatch.
    Answer<CVolumeRequest>(
        [&](CVolumeRequest& request) { shownResolution = request.m_settings.resolution; },
        kDialogCancel);
    DispatchCommand(kCmdMiscVolumeMass);
    EXPECT_FLOAT_EQ(shownResolution, 0.05f);
    EXPECT_FLOAT_EQ(m_program.KeptDialogSettings<CVolumeRequest>().m_settings.density, 19.3f);
    EXPECT_EQ(m_toolkit.messages.size(), 1u);
}

TEST_F(MeasureCommands, WhatStopsAnEstimateIsSaidInThePromptLine) {
    struct Case {
        const char* name;
        bool solid;
        float resolution;
        int interruptAfter;
        const char* prompt;
    };
    // Only the break-off row sets interruptAfter to 0; the -1 rows must fail for their own reason,
    // the absent solid or the zero resolution.
    const Case cases[] = {
        {"no solid", false, 0.05f, -1, "There is no solid to measure!"},
        {"break-off", true, 0.05f, 0, "Volume / Mass was interrupted: no estimate!"},
        {"resolution 0", true, 0.0f, -1, "The resolution must be a number above 0!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so the box of the row before has to go first.
        ResetModel(0);
        if (c.solid)
            Append(Box({0, 0, 0}, {10, 10, 10}), kStateShown);
        m_toolkit.messages.clear();
        // The beep count keeps growing over the rows, hence the comparison with its value before
        // the dispatch.
        const int beeps = m_toolkit.beeps;
        m_toolkit.interruptAfter = c.interruptAfter;
        AnswerVolume(c.resolution, 1.0f);
        DispatchCommand(kCmdMiscVolumeMass);
        EXPECT_TRUE(m_toolkit.messages.empty());
        EXPECT_EQ(PromptText(), c.prompt);
        EXPECT_EQ(m_toolkit.beeps, beeps + 1);
    }
}

TEST(WindowProgress, BoxTextFollowsTheLines) {
    const std::string caption = LoadResourceString(kStrEstimatingVolume);
    // In double arithmetic 0.29 * 100 comes out just below 29, so a text made by truncation would
    // show 28%.
    EXPECT_EQ(CWindowProgress::BoxText(caption, 29.0 / 100.0),
              "Estimating volume and mass... 29% Finished!");
    EXPECT_EQ(CWindowProgress::BoxText(caption, 1.0),
              "Estimating volume and mass... 100% Finished!");
}

TEST_F(MeasureCommands, DistancesOnThePlaneStartWhereTheLastEnded) {
    UseTopView();
    ASSERT_TRUE(DispatchCommand(kCmdMiscMeasureDistance));
    // The first distance is taken from the origin: 3, 4 and 0 give sqrt(9 + 16) = 5.
    PressAndRelease({3, 4, 0});
    EXPECT_EQ(m_statusAfterPress,
              "    DX        3    DY        4    DZ        0     Distance =        5");
    // From (3, 4) to (6, 8) the differences are 3 and 4 again; measured from the origin they would
    // be 6 and 8, with distance 10.
    PressAndRelease({6, 8, 0});
    EXPECT_EQ(m_statusAfterPress,
              "    DX        3    DY        4    DZ        0     Distance =        5");
    // The reference point lasts for the run, not for the tool.
    DispatchCommand(kCmdPickPick);
    DispatchCommand(kCmdMiscMeasureDistance);
    // The new tool still measures from (6, 8), so pressing the origin gives -6 and -8, and sqrt(36
    // + 64) = 10.
    PressAndRelease({0, 0, 0});
    EXPECT_EQ(m_statusAfterPress,
              "    DX       -6    DY       -8    DZ        0     Distance =       10");
}

TEST_F(MeasureCommands, ShadedSurfacesGiveTheirDepthAndEmptyPixelsThePlane) {
    UseTopView();
    Append(Box({-5, -5, 0}, {5, 5, 2}), kStateShown);
    DispatchCommand(kCmdViewShading);
    ASSERT_EQ(Views().m_displayMode, kShadingMode);
    DispatchCommand(kCmdMiscMeasureDistance);
    auto* tool = dynamic_cast<CDistanceTool*>(m_program.m_currentMode.get());
    ASSERT_NE(tool, nullptr);

    PressAndRelease({1, 1, 0});  // on the box: its top face at z = 2
    // The press was aimed at z = 0, so a result of 2 can only come from the shaded surface.
    EXPECT_NEAR(tool->EndPoint().z, 2.0f, 0.01f);
    EXPECT_NEAR(tool->EndPoint().x, 1.0f, 0.1f);
    EXPECT_NEAR(tool->EndPoint().y, 1.0f, 0.1f);

    // Nothing drawn there: the working plane through the last end point, snapped to the grid.
    PressAndRelease({8, 7, 0});
    // The box ends at 5, so (8, 7) lies beside it. Snapping to whole grid steps removes the pixel
    // rounding, which allows a tighter comparison than on the box.
    EXPECT_FLOAT_EQ(tool->EndPoint().x, 8.0f);
    EXPECT_FLOAT_EQ(tool->EndPoint().y, 7.0f);
    EXPECT_NEAR(tool->EndPoint().z, 2.0f, 0.01f);
}

}  // namespace
}  // namespace orvane
