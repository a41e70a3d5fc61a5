// Edit > Material as dispatched: the Select Material dialog's buttons answered by the fake
// toolkit, the names given to picked objects and Boolean operands, "<-" picking over a real
// view, and the material editor's colours, pictures, Save and Save As.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "display/viewport_set.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/material_dialogs.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "model/curve.h"
#include "model/model_builders.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "support/fake_toolkit.h"
#include "temp_folder.h"

namespace orvane {
namespace {

// Runs Edit > Material without a user: a test queues the dialog answers first, then dispatches the
// command, and the fake toolkit calls the queued functions as the dialogs open. An answer works on
// the request object just as the dialog's buttons would, and its return value is the code the
// dialog ends with. The results are read from the objects' material names, the settings kept by
// the program, the prompt text, the written files and the snapshot count. Answers must be queued
// in the order in which the dialogs open.
class MaterialCommand : public ::testing::Test {
protected:
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;
    testing::CTempFolder m_temp;
    int m_snapshots = 0;

    void SetUp() override {
        m_program.m_writeSnapshot = [this] { ++m_snapshots; };
    }

    // The next Select Material dialog: act works the buttons, then it ends with code.
    void AnswerSelect(std::function<void(CSelectMaterialRequest&)> act, int code = kDialogOk) {
        // The function is captured by copy because it runs after AnswerSelect has returned. The id
        // is compared first since the cast below holds only for a Select Material request; an
        // editor opening at this point would mean that the queue is out of step.
        m_toolkit.dialogAnswers.push_back([act, code](CDialogRequest& request) {
            EXPECT_EQ(request.m_dialogId, CSelectMaterialRequest::kDialogId);
            act(static_cast<CSelectMaterialRequest&>(request));
            return code;
        });
    }
    // The next material editor: act works its buttons and returns the code it ends with.
    void AnswerEditor(std::function<int(CMaterialEditorRequest&)> act) {
        m_toolkit.dialogAnswers.push_back([act](CDialogRequest& request) {
            EXPECT_EQ(request.m_dialogId, CMaterialEditorRequest::kDialogId);
            return act(static_cast<CMaterialEditorRequest&>(request));
        });
    }
};

TEST_F(MaterialCommand, OkNamesEveryPickedObjectAndEachOperandOfABody) {
    CModelObject* shown = AppendObject(testing::MakeCurve({{0, 0, 0}, {1, 0, 0}}));
    shown->m_state = kStateShown;
    CModelObject* picked = AppendObject(testing::MakeCurve({{0, 0, 0}, {1, 0, 0}}));
    std::vector<std::unique_ptr<CModelObject>> inner;
    inner.push_back(testing::MakeCurve({{0, 0, 0}}));
    std::vector<std::unique_ptr<CModelObject>> outer;
    outer.push_back(testing::MakeCurve({{0, 0, 0}}));
    outer.push_back(testing::MakeBoolean(kUnion, std::move(inner)));
    // The body is a subtraction of a curve and a nested union, which holds one more curve. The
    // test expects the new name on the two curves at the leaves, at both depths, while the two
    // Boolean objects keep names of their own.
    auto* body =
        static_cast<CBoolean*>(AppendObject(testing::MakeBoolean(kSubtraction, std::move(outer))));
    // Differs from the GOLD.MTL that new objects carry, so a body that was renamed and a body that
    // was left alone cannot be confused.
    body->m_materialName = "OWN.MTL";
    auto* nested = static_cast<CBoolean*>(body->m_operands[1].get());
    nested->m_materialName = "NEST.MTL";

    AnswerSelect([](CSelectMaterialRequest& request) {
        EXPECT_EQ(request.m_name, "GOLD.MTL");
        EXPECT_EQ(request.m_folder, MaterialFolder());
        request.m_name = "SILVER.MTL";
    });
    ASSERT_TRUE(DispatchCommand(kCmdEditMaterial));
    EXPECT_EQ(picked->m_materialName, "SILVER.MTL");
    EXPECT_EQ(shown->m_materialName, "GOLD.MTL");
    EXPECT_EQ(body->m_materialName, "OWN.MTL");
    EXPECT_EQ(body->m_operands[0]->m_materialName, "SILVER.MTL");
    EXPECT_EQ(nested->m_materialName, "NEST.MTL");
    EXPECT_EQ(nested->m_operands[0]->m_materialName, "SILVER.MTL");
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_NE(dynamic_cast<CPickMode*>(CurrentMode()), nullptr);

    // The dialog opens on the last material used; Cancel and a dialog with nothing picked
    // change nothing and record no undo step.
    AnswerSelect(
        [](CSelectMaterialRequest& request) {
            EXPECT_EQ(request.m_name, "SILVER.MTL");
            request.m_name = "LOST.MTL";
        },
        kDialogCancel);
    DispatchCommand(kCmdEditMaterial);
    // Removes the pick from the objects, so the next OK has nothing to name. ROSE.MTL is still
    // kept as the material for the next dialog, but no object receives it and the snapshot count
    // stays at 1.
    ForEachObject([](CModelObject& o) { o.m_state = kStateShown; }, -1, 0);
    AnswerSelect([](CSelectMaterialRequest& request) { request.m_name = "ROSE.MTL"; });
    DispatchCommand(kCmdEditMaterial);
    EXPECT_EQ(picked->m_materialName, "SILVER.MTL");
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(m_program.KeptDialogSettings<CSelectMaterialRequest>().m_name, "ROSE.MTL");
}

TEST_F(MaterialCommand, BrowseShortensNamesInTheMaterialFolderAndMovesTheFolder) {
    const std::string outside = m_temp.Path() + "mine/COPPER.MTL";
    // One answer for each of the three browses: a file in the material folder, which is shortened
    // to its bare name, a file elsewhere, which keeps its full path, and a cancel.
    m_toolkit.fileAnswers = {MaterialFolder() + "PLATINUM.MTL", outside, std::nullopt};
    AnswerSelect([](CSelectMaterialRequest& request) {
        BrowseMaterialName(request);
        EXPECT_EQ(request.m_name, "PLATINUM.MTL");
        BrowseMaterialName(request);
        BrowseMaterialName(request);  // cancelled: the name stays
    });
    DispatchCommand(kCmdEditMaterial);
    ASSERT_EQ(m_toolkit.fileDialogs.size(), 3u);
    EXPECT_EQ(m_toolkit.fileDialogs[0].filter, kMaterialFilter);
    EXPECT_EQ(m_toolkit.fileDialogs[0].directory, MaterialFolder());
    // The third dialog opens where the second file was chosen, so the folder moves as soon as a
    // file is taken and does not wait for the Select Material dialog to end.
    EXPECT_EQ(m_toolkit.fileDialogs[2].directory, m_temp.Path() + "mine/");
    const CSelectMaterialRequest& kept = m_program.KeptDialogSettings<CSelectMaterialRequest>();
    EXPECT_EQ(kept.m_name, outside);
    EXPECT_EQ(kept.m_folder, m_temp.Path() + "mine/");  // the next dialog starts there
}

TEST_F(MaterialCommand, PickButtonTakesTheNameOfTheObjectPressedOn) {
    CWinView view;
    view.Resize(404, 304);
    CModelObject* curve = AppendObject(testing::MakeCurve({{-10, 0, 0}, {10, 0, 0}}));
    // One step per span draws the curve as its straight control polygon, so the pixel of the model
    // origin lies on it.
    static_cast<CCurve*>(curve)->m_steps = 1;
    curve->m_state = kStateShown;
    curve->m_materialName = "WOOD.MTL";
    AnswerSelect([](CSelectMaterialRequest&) {}, CSelectMaterialRequest::kPickButton);
    DispatchCommand(kCmdEditMaterial);
    EXPECT_EQ(PromptText(), LoadResourceString(kStrPickMaterial));

    Views().PrepareViewport();
    const Vec3f centre = Views().Device().ToPixel({0, 0, 0});
    // Adding a half before the cast rounds to the nearest pixel, as the cast alone would cut the
    // fraction off: 151.6 becomes 152 and not 151.
    const int x = static_cast<int>(centre.x + 0.5f), y = static_cast<int>(centre.y + 0.5f);
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, x, y + 40);  // on nothing
    RouteButtonUp(MouseButton::Left, 0, x, y + 40);
    EXPECT_TRUE(m_toolkit.postedCommands.empty());
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, x, y);
    RouteButtonUp(MouseButton::Left, 0, x, y);
    // A hit does not open the dialog itself; it posts the command, which the test then dispatches
    // by hand below. By that time the ordinary pick mode is back and the curve's state is
    // unchanged, so taking a name does not pick the object.
    EXPECT_EQ(m_toolkit.postedCommands, std::vector<int>{kCmdEditMaterial});
    EXPECT_NE(dynamic_cast<CPickMode*>(CurrentMode()), nullptr);
    EXPECT_EQ(curve->m_state, kStateShown);
    AnswerSelect([](CSelectMaterialRequest& request) { EXPECT_EQ(request.m_name, "WOOD.MTL"); },
                 kDialogCancel);
    DispatchCommand(kCmdEditMaterial);
    EXPECT_EQ(m_toolkit.dialogIds.size(), 2u);
}

TEST_F(MaterialCommand, CreateEditsTheNamedFileAndSaveWritesIt) {
    const std::string path = m_temp.Path() + "NEW.MTL";
    // The lowest byte of a colour value is red, then green, then blue. 0x0A141E holds 0x1E, 0x14
    // and 0x0A, so the three edits read 30, 20 and 10. The second answer is a cancelled colour
    // dialog.
    m_toolkit.colourAnswers = {0x0A141E, std::nullopt};
    AnswerSelect([&](CSelectMaterialRequest& request) {
        request.m_name = path;
        // Opens the editor while this answer is still running, so the editor's answer has to be
        // the next one in the queue.
        CreateMaterial(request);  // a new file: the editor opens on the initial texts
        EXPECT_EQ(request.m_name, path);
    });
    AnswerEditor([&](CMaterialEditorRequest& editor) {
        EXPECT_EQ(editor.m_fileName, path);
        EXPECT_EQ(editor.m_colours[3], "128");
        EXPECT_EQ(editor.m_shininess, "100");
        // Colour group 1 fills the edits from index 3 * 1, that is 3 to 5, and is saved as the
        // diffuse colour.
        BrowseMaterialColour(editor, 1);
        EXPECT_EQ(editor.m_colours[3], "30");
        EXPECT_EQ(editor.m_colours[4], "20");
        EXPECT_EQ(editor.m_colours[5], "10");
        BrowseMaterialColour(editor, 2);  // cancelled
        editor.m_maps[kBumpMap] = "bump.bmp";
        editor.m_transparency = "x";
        EXPECT_FALSE(SaveMaterial(editor, false));
        EXPECT_EQ(PromptText(), LoadResourceString(kStrBadMaterialValue));
        // The text "x" made Save refuse with a prompt; a leading blank is accepted, and the file
        // below holds 25.
        editor.m_transparency = " 25";
        return SaveMaterial(editor, false) ? kDialogOk : kDialogCancel;
    });
    DispatchCommand(kCmdEditMaterial);
    // The colour dialogs open on the values in the edits: grey 128 in all three bytes for group 1,
    // and 255 for group 2.
    EXPECT_EQ(m_toolkit.colourDialogs, (std::vector<ColourValue>{128 * 0x010101, 255 * 0x010101}));
    EXPECT_EQ(m_program.KeptDialogSettings<CSelectMaterialRequest>().m_customColours[0], 0x0A141Eu);
    const std::optional<MaterialFileRecord> saved = LoadMaterialFile(path, MaterialFolder());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->diffuse, (std::array<std::int32_t, 3>{30, 20, 10}));
    EXPECT_EQ(saved->transparency, 25);
    EXPECT_EQ(saved->maps[kBumpMap], "bump.bmp");

    // Opening it again fills the edits from the file.
    AnswerSelect([&](CSelectMaterialRequest& request) { CreateMaterial(request); });
    // The Select Material answer queued before this one sets no name. It relies on the path kept
    // from the earlier OK, so the editor opens on the file just saved.
    AnswerEditor([](CMaterialEditorRequest& editor) {
        EXPECT_EQ(editor.m_colours[3], "30");
        EXPECT_EQ(editor.m_transparency, "25");
        EXPECT_EQ(editor.m_maps[kBumpMap], "bump.bmp");
        return kDialogCancel;
    });
    DispatchCommand(kCmdEditMaterial);
}

TEST_F(MaterialCommand, SaveWithoutANameOrPlaceGoesOnAsSaveAs) {
    const std::string chosen = m_temp.Path() + "AS.MTL";
    // Used up in order by the file dialogs below: a cancelled Save As, a folder that does not
    // exist, a place that can be written, and a picture for the reflection map. SaveMaterial is
    // called directly here, so no Select Material dialog takes part.
    m_toolkit.fileAnswers = {std::nullopt, m_temp.Path() + "no/such/X.MTL", chosen,
                             MaterialFolder() + "a picture.bmp"};
    CMaterialEditorRequest editor;
    editor.m_folder = m_temp.Path();
    EXPECT_FALSE(SaveMaterial(editor, false));  // no name: Save As, cancelled
    EXPECT_EQ(m_toolkit.beeps, 0);
    EXPECT_FALSE(SaveMaterial(editor, true));  // a place that cannot be written
    EXPECT_EQ(PromptText(), LoadResourceString(kStrMaterialNotWritten));
    EXPECT_TRUE(SaveMaterial(editor, true));
    // After a successful Save As the editor goes on with the chosen file.
    EXPECT_EQ(editor.m_fileName, chosen);
    EXPECT_TRUE(LoadMaterialFile(chosen, MaterialFolder()));
    EXPECT_EQ(m_toolkit.fileDialogs[0].kind, FileDialogKind::Save);
    EXPECT_EQ(m_toolkit.fileDialogs[0].filter, kMaterialFilter);
    EXPECT_EQ(m_toolkit.fileDialogs[0].directory, m_temp.Path());
    BrowseMaterialMap(editor, kReflectMap);
    EXPECT_EQ(m_toolkit.fileDialogs[3].filter, kPictureFilter);
    // Like material names, a picture in the material folder is shortened to its bare name, blanks
    // included.
    EXPECT_EQ(editor.m_maps[kReflectMap], "a picture.bmp");
}

}  // namespace
}  // namespace orvane
