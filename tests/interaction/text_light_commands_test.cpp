// The Misc menu's Text, Light and T-Line as dispatched: the dialogs answered by the fake
// toolkit, the font asked for once, lights created, edited and taken with "<-" over a real
// view, and T-lines placed with synthetic presses, drags and releases.
#include <gtest/gtest.h>

#include <functional>

#include "display/viewport_set.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/text_light_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/pick_mode.h"
#include "interaction/placement/tline_mode.h"
#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "model/curve.h"
#include "model/light.h"
#include "model/tline.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "support/fake_toolkit.h"
#include "temp_folder.h"

namespace orvane {
namespace {

// Runs the menu commands on a real program and view, with the fake toolkit playing the user. A
// test queues its dialog answers, dispatches commands or routes mouse events, then reads the
// object list, the prompt and the snapshot count. The toolkit is declared first, so it exists
// before the program and outlives it.
class TextLightCommands : public ::testing::Test {
protected:
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;
    CWinView m_view;
    // Calls of the snapshot hook: a finished change adds one, a cancelled command none.
    int m_snapshots = 0;

    void SetUp() override {
        m_view.Resize(604, 404);
        m_program.m_writeSnapshot = [this] { ++m_snapshots; };
        // A contour from (0, 0) through (20, 0) to (20, 20). The record's coordinates are shifted
        // left by 16 bits, while the 30 after the contour list is in plain units; expected
        // positions are worked out from these numbers.
        GlyphContour box{{0, 0}, {}};
        box.records.push_back({GlyphRecordKind::Line, {{20 << 16, 0}, {20 << 16, 20 << 16}}});
        m_toolkit.glyphs['I'] = GlyphOutline{{box}, 30};
    }

    // Queues the answer for one dialog; answers are used in the order queued. act can check what
    // the dialog opened with, change the request as a user would, and returns the code of the
    // pressed button.
    template <typename Request>
    void Answer(std::function<int(Request&)> act) {
        m_toolkit.dialogAnswers.push_back([act](CDialogRequest& request) {
            EXPECT_EQ(request.m_dialogId, Request::kDialogId);
            return act(static_cast<Request&>(request));
        });
    }
    void AnswerText(const std::string& text, int code = kDialogOk) {
        Answer<CTextRequest>([text, code](CTextRequest& request) {
            request.m_text = text;
            return code;
        });
    }
    void AnswerLight(std::array<std::string, 3> colours, bool highlight, int code) {
        // Captures by value because the answer runs at a later dispatch, when these arguments are
        // gone.
        Answer<CLightRequest>([=](CLightRequest& request) {
            request.m_colours = colours;
            request.m_highlight = highlight;
            return code;
        });
    }

    // Collects in list order, so a newly appended object comes last. The tag is read from a
    // temporary T, and the walk's filter on it is what makes the static_cast valid. The list keeps
    // ownership of the objects.
    template <typename T>
    std::vector<T*> ObjectsOf() {
        std::vector<T*> found;
        ForEachObject([&](CModelObject& o) { found.push_back(static_cast<T*>(&o)); }, -100,
                      T().TypeTag());
        return found;
    }

    // The pixel of model point p in viewport kind.
    std::pair<int, int> PixelOf(int kind, Vec3f p) {
        // kind is used only here, so the conversion below depends on the device having been
        // prepared for that viewport first.
        Views().PrepareViewport(Views().At(kind));
        const Vec3f pixel = Views().Device().ToPixel(p);
        // Adding 0.5 before the truncating cast rounds to the nearest pixel, such as 101.6 to 102.
        return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
    }
};

TEST_F(TextLightCommands, TextAsksForAFontOnceAndLaysItsCurvesInTheActiveView) {
    AnswerText("I I");
    m_toolkit.fontAnswers = {std::string("Serif,20")};
    ASSERT_TRUE(DispatchCommand(kCmdMiscText));
    EXPECT_EQ(m_toolkit.fontDialogs, std::vector<std::string>{""});
    std::vector<CCurve*> curves = ObjectsOf<CCurve>();
    // Two curves from three characters: the space only moves the next glyph along. The indexing
    // below needs both, hence ASSERT.
    ASSERT_EQ(curves.size(), 2u);
    for (CCurve* curve : curves) {
        EXPECT_EQ(curve->m_state, kStatePicked);
        EXPECT_EQ(curve->m_closed, 1);
        for (const Vec3f& p : curve->m_points)
            EXPECT_EQ(p.y, 0.0f);  // the front view's depth axis
    }
    EXPECT_FLOAT_EQ(curves[1]->m_points[0].x, (20 + 30 + 10) * 0.05f);
    EXPECT_FLOAT_EQ(curves[1]->m_points[0].z, 1.0f);
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_NE(dynamic_cast<CPickMode*>(CurrentMode()), nullptr);

    // The kept text and font: the second Text goes straight to the glyphs, in the top view.
    Views().SetLayout(4, kTopView);
    Answer<CTextRequest>([](CTextRequest& request) {
        EXPECT_EQ(request.m_text, "I I");
        EXPECT_EQ(request.m_font, "Serif,20");
        request.m_text = "I";
        return kDialogOk;
    });
    DispatchCommand(kCmdMiscText);
    EXPECT_EQ(m_toolkit.fontDialogs.size(), 1u);
    curves = ObjectsOf<CCurve>();
    ASSERT_EQ(curves.size(), 3u);
    // In the top view the glyph's height runs along y and z is the depth axis, so the same corner
    // gives y = 1, z = 0.
    EXPECT_FLOAT_EQ(curves[2]->m_points[0].y, 1.0f);
    EXPECT_FLOAT_EQ(curves[2]->m_points[0].z, 0.0f);
    EXPECT_EQ(m_toolkit.glyphRequests.back().first, "Serif,20");
}

TEST_F(TextLightCommands, TextStopsWhenTheDialogOrTheFontDialogIsCancelled) {
    // This Cancel ends the command before a font is asked for, so two dispatches open only one
    // font dialog.
    AnswerText("I", kDialogCancel);
    DispatchCommand(kCmdMiscText);
    AnswerText("II");
    DispatchCommand(kCmdMiscText);  // the font dialog answers Cancel
    EXPECT_EQ(m_toolkit.fontDialogs.size(), 1u);
    EXPECT_TRUE(ObjectList().Empty());
    EXPECT_EQ(m_snapshots, 0);
    EXPECT_EQ(m_program.KeptDialogSettings<CTextRequest>().m_text, "II");

    // "Set font..." inside the dialog chooses a font that stays even when Cancel follows.
    m_toolkit.fontAnswers = {std::string("Sans,12")};
    Answer<CTextRequest>([](CTextRequest& request) {
        EXPECT_TRUE(ChooseTextFont(request));
        return kDialogCancel;
    });
    DispatchCommand(kCmdMiscText);
    // The font was kept from inside the dialog. Cancel stops the text from being made but does not
    // put the earlier font back.
    EXPECT_EQ(m_program.KeptDialogSettings<CTextRequest>().m_font, "Sans,12");
    EXPECT_TRUE(ObjectList().Empty());
}

TEST_F(TextLightCommands, CreateMakesAPickedLightFromTheTextsAndKeepsThem) {
    // The fields are free text: x converts to 0, and 300 is stored as it stands, not limited to
    // 255.
    AnswerLight({"10", "x", "300"}, false, CLightRequest::kCreateButton);
    DispatchCommand(kCmdMiscLight);
    std::vector<CLight*> lights = ObjectsOf<CLight>();
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0]->m_red, 10);
    EXPECT_EQ(lights[0]->m_green, 0);  // not a number
    EXPECT_EQ(lights[0]->m_blue, 300);
    EXPECT_EQ(lights[0]->m_highlight, 0);
    EXPECT_EQ(lights[0]->m_state, kStatePicked);
    EXPECT_EQ(m_snapshots, 1);
    Answer<CLightRequest>([](CLightRequest& request) {
        EXPECT_EQ(request.m_colours[2], "300");
        EXPECT_FALSE(request.m_highlight);
        return kDialogCancel;
    });
    DispatchCommand(kCmdMiscLight);
    EXPECT_EQ(ObjectsOf<CLight>().size(), 1u);
}

TEST_F(TextLightCommands, EditChangesOnlyPickedLights) {
    auto* shown = static_cast<CLight*>(AppendObject(std::make_unique<CLight>()));
    // Shown but not picked, so Edit passes it by. The 200 and 1 expected below are the red and
    // highlight a new CLight starts with.
    shown->m_state = kStateShown;
    AnswerLight({"1", "2", "3"}, false, CLightRequest::kEditButton);
    DispatchCommand(kCmdMiscLight);
    EXPECT_EQ(shown->m_red, 200);
    EXPECT_EQ(shown->m_highlight, 1);
    EXPECT_EQ(m_snapshots, 0);

    // Its state is left as a new object has it, which counts as picked, so Edit changes this light
    // alone.
    auto* picked = static_cast<CLight*>(AppendObject(std::make_unique<CLight>()));
    AnswerLight({"1", "2", "3"}, false, CLightRequest::kEditButton);
    DispatchCommand(kCmdMiscLight);
    EXPECT_EQ(picked->m_red, 1);
    EXPECT_EQ(picked->m_blue, 3);
    EXPECT_EQ(picked->m_highlight, 0);
    EXPECT_EQ(shown->m_red, 200);
    EXPECT_EQ(m_snapshots, 1);
}

TEST_F(TextLightCommands, BrowseOpensOnTheTextsColourAndTakesTheChosenOne) {
    CLightRequest request;
    // For the colour dialog the values are limited to 0..255: 300 gives 0xFF, -4 gives 0 and 16
    // gives 0x10. Red is the lowest byte and blue the third, hence 0x1000FF; the answer 0x030201
    // comes back as 1, 2, 3.
    request.m_colours = {"300", "-4", "16"};
    // The first dialog is cancelled and leaves the texts alone, so the second opens on the same
    // colour.
    m_toolkit.colourAnswers = {std::nullopt, ColourValue{0x030201}};
    BrowseLightColour(request);
    EXPECT_EQ(request.m_colours[0], "300");  // cancelled
    BrowseLightColour(request);
    EXPECT_EQ(m_toolkit.colourDialogs, (std::vector<ColourValue>{0x1000FF, 0x1000FF}));
    EXPECT_EQ(request.m_colours, (std::array<std::string, 3>{"1", "2", "3"}));

    // Through the dialog: the chosen colour makes the light and stays a custom colour.
    m_toolkit.colourAnswers = {ColourValue{0x0A0B0C}};
    Answer<CLightRequest>([](CLightRequest& open) {
        BrowseLightColour(open);
        return CLightRequest::kCreateButton;
    });
    DispatchCommand(kCmdMiscLight);
    ASSERT_EQ(ObjectsOf<CLight>().size(), 1u);
    EXPECT_EQ(ObjectsOf<CLight>()[0]->m_red, 0x0C);
    EXPECT_EQ(m_program.KeptDialogSettings<CLightRequest>().m_customColours[0], 0x0A0B0Cu);
}

TEST_F(TextLightCommands, PickButtonTakesALightsSettingsForTheNextCreate) {
    auto* light = static_cast<CLight*>(AppendObject(std::make_unique<CLight>()));
    light->m_state = kStateShown;
    light->m_red = 7;
    light->m_green = 8;
    light->m_blue = 9;
    light->m_highlight = 0;
    AnswerLight({"1", "1", "1"}, true, CLightRequest::kPickButton);
    DispatchCommand(kCmdMiscLight);
    EXPECT_EQ(PromptText(), LoadResourceString(kStrPickLight));

    const auto [x, y] = PixelOf(kFrontView, {0, 0, 0});
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, x, y + 60);  // on nothing
    RouteButtonUp(MouseButton::Left, 0, x, y + 60);
    EXPECT_TRUE(m_toolkit.postedCommands.empty());
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, x, y);
    RouteButtonUp(MouseButton::Left, 0, x, y);
    // The mode asks for the dialog by posting the command, not by dispatching it. The fake toolkit
    // just records the post, so the test dispatches the command itself further down.
    EXPECT_EQ(m_toolkit.postedCommands, std::vector<int>{kCmdMiscLight});
    EXPECT_NE(dynamic_cast<CPickMode*>(CurrentMode()), nullptr);
    EXPECT_EQ(light->m_state, kStateShown);

    Answer<CLightRequest>([](CLightRequest& request) {
        EXPECT_EQ(request.m_colours, (std::array<std::string, 3>{"7", "8", "9"}));
        EXPECT_FALSE(request.m_highlight);
        return CLightRequest::kCreateButton;
    });
    DispatchCommand(kCmdMiscLight);
    std::vector<CLight*> lights = ObjectsOf<CLight>();
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[1]->m_blue, 9);
    EXPECT_EQ(lights[1]->m_highlight, 0);
}

TEST_F(TextLightCommands, TLinesFollowThePointerUntilTheirButtonGoesUp) {
    Views().SetLayout(4, kTopView);
    ASSERT_TRUE(DispatchCommand(kCmdMiscTLine));
    // A Y line takes only the y of this point: the 2 goes to element 13 of the frame, while x,
    // element 12, stays 0.
    const auto [x0, y0] = PixelOf(kTopView, {1, 2, 0});
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, x0, y0);
    std::vector<CTLine*> lines = ObjectsOf<CTLine>();
    ASSERT_EQ(lines.size(), 1u);
    CTLine* line = lines[0];
    EXPECT_EQ(line->m_axis, 1);  // a Y line: horizontal in the top view
    EXPECT_FLOAT_EQ(line->m_objectFrame.current[13], 2.0f);
    // While the button is held the line is merely shown; the release picks it and writes the
    // snapshot.
    EXPECT_EQ(line->m_state, kStateShown);
    EXPECT_EQ(PromptText(), "    Y  2");

    const auto [x1, y1] = PixelOf(kTopView, {3, -1.5f, 0});
    RouteMouseMove(kLeftButtonFlag, x1, y1);
    // The drag belongs to the button that started it, so a right click in between neither starts a
    // second line nor puts the first one down.
    RouteButtonDown(MouseButton::Right, kLeftButtonFlag | kRightButtonFlag, x1, y1);  // ignored
    RouteButtonUp(MouseButton::Right, kLeftButtonFlag, x1, y1);
    EXPECT_FLOAT_EQ(line->m_objectFrame.current[13], -1.5f);
    EXPECT_FLOAT_EQ(line->m_objectFrame.current[12], 0.0f);
    EXPECT_EQ(PromptText(), "    Y  -1.5");
    EXPECT_EQ(m_snapshots, 0);
    RouteButtonUp(MouseButton::Left, 0, x1, y1);
    EXPECT_EQ(line->m_state, kStatePicked);
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(ObjectsOf<CTLine>().size(), 1u);

    // The right button in the front view: an X line; the 3D view takes none.
    const auto [x2, y2] = PixelOf(kFrontView, {-2.5f, 0, 1});
    RouteButtonDown(MouseButton::Right, kRightButtonFlag, x2, y2);
    RouteButtonUp(MouseButton::Right, 0, x2, y2);
    lines = ObjectsOf<CTLine>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->m_axis, 0);
    EXPECT_FLOAT_EQ(lines[1]->m_objectFrame.current[12], -2.5f);
    const CViewport& view3d = Views().At(k3DView);
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, view3d.m_left + 20, view3d.m_top + 20);
    RouteButtonUp(MouseButton::Left, 0, view3d.m_left + 20, view3d.m_top + 20);
    EXPECT_EQ(ObjectsOf<CTLine>().size(), 2u);
    // One for each placed line; the press in the 3D view added none.
    EXPECT_EQ(m_snapshots, 2);
}

TEST_F(TextLightCommands, ALineStillMovingWhenAnotherCommandComesIsPutDown) {
    Views().SetLayout(4, kFrontView);
    DispatchCommand(kCmdMiscTLine);
    const auto [x, y] = PixelOf(kFrontView, {0, 0, 1});
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, x, y);
    // The button is still down, so leaving the mode has to finish the line as a release would:
    // picked, with one snapshot written.
    InstallMode(std::make_unique<CPickMode>());
    std::vector<CTLine*> lines = ObjectsOf<CTLine>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->m_axis, 2);
    EXPECT_EQ(lines[0]->m_state, kStatePicked);
    EXPECT_EQ(m_snapshots, 1);
}

// Each made object is one undo step of the real snapshot ring.
TEST(TextLightUndo, UndoTakesBackALightATLineAndText) {
    testing::CTempFolder folder;
    testing::CFakeToolkit toolkit;
    CProgram program;
    CWinView view;
    view.Resize(404, 304);
    StartUndoHistory(folder.Path());
    // Holds the empty model; without it the last of the three undos would have nothing to go back
    // to.
    WriteSnapshot();
    GlyphContour box{{0, 0}, {}};
    box.records.push_back({GlyphRecordKind::Line, {{20 << 16, 0}, {20 << 16, 20 << 16}}});
    toolkit.glyphs['I'] = GlyphOutline{{box}, 30};
    toolkit.fontAnswers = {std::string("Serif,20")};
    toolkit.dialogAnswers.push_back([](CDialogRequest& request) {
        static_cast<CTextRequest&>(request).m_text = "I";
        return kDialogOk;
    });
    DispatchCommand(kCmdMiscText);
    DispatchCommand(kCmdMiscTLine);
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, 100, 100);
    RouteButtonUp(MouseButton::Left, 0, 100, 100);
    // The request is left untouched, so the light is made from whatever the dialog opened with.
    toolkit.dialogAnswers.push_back([](CDialogRequest&) { return CLightRequest::kCreateButton; });
    DispatchCommand(kCmdMiscLight);
    // Tag 0 does not filter by type, so curves, T-lines and lights all come out, in list order.
    auto types = [] {
        std::vector<int> found;
        ForEachObject([&](CModelObject& o) { found.push_back(o.TypeTag()); }, -100, 0);
        return found;
    };
    ASSERT_EQ(types(), (std::vector<int>{kTypeCurve, kTypeTLine, kTypeLight}));
    int lights = 0;
    // Counts lights by their own walk as well, to see that it follows the restored model just as
    // the object list does.
    ForEachLight([&](CLight&) { ++lights; });
    EXPECT_EQ(lights, 1);
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(types(), (std::vector<int>{kTypeCurve, kTypeTLine}));
    lights = 0;
    ForEachLight([&](CLight&) { ++lights; });
    EXPECT_EQ(lights, 0);
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(types(), std::vector<int>{kTypeCurve});
    DispatchCommand(kCmdEditUndo);
    EXPECT_TRUE(types().empty());
}

// Four spaces, the axis letter, two spaces, then the number with at most six significant digits
// and no trailing zeros, so 1234567 becomes 1.23457e+06.
TEST(TLinePositionText, AxisLetterAndShortestNumber) {
    EXPECT_EQ(TLinePositionText(0, 0.25f), "    X  0.25");
    EXPECT_EQ(TLinePositionText(2, -10.0f), "    Z  -10");
    EXPECT_EQ(TLinePositionText(1, 1234567.0f), "    Y  1.23457e+06");
}

}  // namespace
}  // namespace orvane
