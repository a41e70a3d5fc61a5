// Misc > Jewel as dispatched, with the Jewel dialog answered by the fake toolkit: New places a
// jewel of each cut, Edit recuts the picked jewels, the dialog keeps its cut but not Edit, and
// a jewel made without the gem library shows once the library is there.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/commands/jewel_dialogs.h"
#include "interaction/document.h"
#include "interaction/program.h"
#include "model/gem_library_loader.h"
#include "model/jewel.h"
#include "model/model_builders.h"
#include "shell/program_directory.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"
#include "temp_folder.h"

namespace orvane {
namespace {

// Dispatches the Misc > Jewel command with a queued answer standing in for the user, then checks
// the object list, the kept dialog settings and the counts of snapshots and redraws. Each answer
// must be queued before its dispatch; it can inspect the request as the dialog opened it, then
// fills in the cut and the New or Edit choice. The last test also saves and reopens a design
// around loading the gem library, to show that a jewel's shape is found again from its stored
// index.
constexpr int kRound = 155;
constexpr int kOval = 156;
constexpr int kTaper = 162;

class JewelCommand : public ::testing::Test {
protected:
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;
    int m_snapshots = 0;
    int m_redraws = 0;
    std::vector<CModelObject*> m_redrawn;

    void SetUp() override {
        m_program.m_writeSnapshot = [this] { ++m_snapshots; };
        m_program.m_redrawAll = [this] { ++m_redraws; };
        m_program.m_redrawObject = [this](CModelObject& object) { m_redrawn.push_back(&object); };
    }

    // The next Jewel dialog: checks what it opens with, then ends with code after choosing.
    void Answer(int cut, int newEdit, int code = kDialogOk,
                std::function<void(const CJewelRequest&)> check = {}) {
        // Captures by value, because the answer runs during a later dispatch, when the arguments
        // of this call are gone.
        m_toolkit.dialogAnswers.push_back([=](CDialogRequest& request) {
            EXPECT_EQ(request.m_dialogId, 159);
            auto& jewel = static_cast<CJewelRequest&>(request);
            // Must run before the two assignments below, which overwrite the values the dialog
            // opened with.
            if (check)
                check(jewel);
            jewel.m_cutButton = cut;
            jewel.m_newEdit = newEdit;
            // The fields are already changed when a cancel code is returned, so it is up to the
            // command to discard them.
            return code;
        });
    }

    // A new jewel goes to the end of the list, so only the tail is looked at; the result is null
    // when the list is empty or ends in another type.
    CJewel* LastJewel() {
        return ObjectList().Empty() || ObjectList().Tail()->TypeTag() != kTypeJewel
                   ? nullptr
                   : static_cast<CJewel*>(ObjectList().Tail());
    }
};

TEST_F(JewelCommand, NewPlacesTheChosenCutPickedAndWhite) {
    // The gem index does not follow the order of the buttons: 156 gives 6 while 157 gives 1, so
    // the mapping is spelled out for each cut.
    const struct {
        int button;
        int gemIndex;
    } kCases[] = {{155, 0}, {156, 6}, {157, 1}, {158, 2}, {159, 3}, {160, 4}, {161, 7}, {162, 5}};
    int placed = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.button);
        Answer(c.button, CJewelRequest::kNewButton);
        ASSERT_TRUE(DispatchCommand(kCmdMiscJewel));
        CJewel* jewel = LastJewel();
        ASSERT_NE(jewel, nullptr);
        ++placed;
        EXPECT_EQ(jewel->m_gemIndex, c.gemIndex);
        EXPECT_EQ(jewel->m_state, kStatePicked);
        EXPECT_EQ(jewel->m_materialName, "R_WHITE.MTL");
        EXPECT_EQ(jewel->m_placement.current, Identity());
        // Each placement takes exactly one snapshot, so the count keeps step with the jewels
        // placed.
        EXPECT_EQ(m_snapshots, placed);
        ASSERT_FALSE(m_redrawn.empty());
        EXPECT_EQ(m_redrawn.back(), jewel);
    }
    // Called without a callback, this serves as a count of the jewels: all eight are still in the
    // list, so no placement replaced an earlier one.
    EXPECT_EQ(ObjectList().ForEachObject(nullptr, -1, kTypeJewel), placed);
}

TEST_F(JewelCommand, CancelChangesNothingAndKeepsNoCut) {
    Answer(kTaper, CJewelRequest::kNewButton, kDialogCancel);
    ASSERT_TRUE(DispatchCommand(kCmdMiscJewel));
    EXPECT_TRUE(ObjectList().Empty());
    EXPECT_EQ(m_snapshots, 0);
    // The cancelled dialog had been set to the taper cut; opening on the round one shows that the
    // choice was dropped.
    Answer(kRound, CJewelRequest::kNewButton, kDialogOk,
           [](const CJewelRequest& r) { EXPECT_EQ(r.m_cutButton, kRound); });
    ASSERT_TRUE(DispatchCommand(kCmdMiscJewel));
}

TEST_F(JewelCommand, DialogOpensOnTheLastCutAndAlwaysOnNew) {
    AppendObject(std::make_unique<CJewel>());
    // The first dialog opens on the defaults and is answered with the oval cut and Edit. The next
    // one must show the oval cut but be back on New.
    Answer(kOval, CJewelRequest::kEditButton, kDialogOk, [](const CJewelRequest& r) {
        EXPECT_EQ(r.m_cutButton, kRound);
        EXPECT_EQ(r.m_newEdit, CJewelRequest::kNewButton);
    });
    ASSERT_TRUE(DispatchCommand(kCmdMiscJewel));
    Answer(kTaper, CJewelRequest::kNewButton, kDialogOk, [](const CJewelRequest& r) {
        EXPECT_EQ(r.m_cutButton, kOval);
        EXPECT_EQ(r.m_newEdit, CJewelRequest::kNewButton);
    });
    ASSERT_TRUE(DispatchCommand(kCmdMiscJewel));
    // The last accepted cut can be read from the program's kept settings without opening another
    // dialog.
    EXPECT_EQ(Program().KeptDialogSettings<CJewelRequest>().m_cutButton, kTaper);
}

TEST_F(JewelCommand, EditRecutsThePickedJewelsAndNothingElse) {
    const std::vector<CModelObject*> jewels =
        testing::AppendWithStates<CJewel>(ObjectList(), {kStatePicked, kStateShown, kStatePicked});
    CModelObject* curve = AppendObject(testing::MakeCurve({{0, 0, 0}, {1, 0, 0}}));
    Answer(kOval, CJewelRequest::kEditButton);
    ASSERT_TRUE(DispatchCommand(kCmdMiscJewel));
    EXPECT_EQ(static_cast<CJewel*>(jewels[0])->m_gemIndex, 6);
    EXPECT_EQ(static_cast<CJewel*>(jewels[1])->m_gemIndex, 0);
    EXPECT_EQ(static_cast<CJewel*>(jewels[2])->m_gemIndex, 6);
    EXPECT_EQ(ObjectList().Tail(), curve);  // no new jewel
    // One snapshot covers the whole edit, although two jewels were recut.
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_GE(m_redraws, 1);
}

TEST_F(JewelCommand, EditWithNoJewelPickedOnlyRedraws) {
    CModelObject* shown = AppendObject(std::make_unique<CJewel>());
    shown->m_state = kStateShown;
    AppendObject(testing::MakeCurve({{0, 0, 0}, {1, 0, 0}}));
    // Setting up the objects may already have redrawn, so only the growth of this count is
    // compared.
    const int redrawsBefore = m_redraws;
    Answer(kTaper, CJewelRequest::kEditButton);
    ASSERT_TRUE(DispatchCommand(kCmdMiscJewel));
    EXPECT_EQ(static_cast<CJewel*>(shown)->m_gemIndex, 0);
    EXPECT_EQ(ObjectList().ForEachObject(nullptr, -1, kTypeJewel), 1);
    // No jewel was recut, so there is no change to record, even though the dialog ended with OK.
    EXPECT_EQ(m_snapshots, 0);
    EXPECT_GT(m_redraws, redrawsBefore);
}

// Whether the jewel takes any room in the model, which it does only with its gem shape.
bool HasShape(const CModelObject& jewel) {
    constexpr float kBig = std::numeric_limits<float>::max();
    // The box starts inside out, with min at the largest float and max at its negative, so that
    // the first point added sets both. A shape from -1 to 1 in X gives -1 <= 1, which is true;
    // with no points min stays above max and the result is false.
    Vec3f min{kBig, kBig, kBig};
    Vec3f max{-kBig, -kBig, -kBig};
    ObjectExtents(jewel, min, max, Identity());
    return min[0] <= max[0];
}

TEST_F(JewelCommand, JewelMadeWithoutTheLibraryShowsOnceItIsThere) {
    // A library loaded earlier would give the new jewel its shape at once, and the check for no
    // shape below would fail.
    ASSERT_EQ(GemLibrary().Count(), 0);
    Answer(kOval, CJewelRequest::kNewButton);
    ASSERT_TRUE(DispatchCommand(kCmdMiscJewel));
    ASSERT_NE(LastJewel(), nullptr);
    EXPECT_FALSE(HasShape(*LastJewel()));

    testing::CTempFolder folder;
    const std::string path = folder.Path() + "stone.orv";
    // Saved while the library is still empty, so the file comes from a jewel that never had a
    // shape.
    ASSERT_TRUE(SaveDocument(path));
    // Eight gems, one for each index from 0 to 7 that the dialog's cuts can give.
    ASSERT_EQ(LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName), 8);
    ASSERT_EQ(OpenDocument(path), OpenOutcome::kOpened);
    // Opening replaces the objects in the list, so the jewel is looked up again and no earlier
    // pointer is used.
    CJewel* reopened = LastJewel();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->m_gemIndex, 6);
    EXPECT_EQ(reopened->m_materialName, "R_WHITE.MTL");
    EXPECT_TRUE(HasShape(*reopened));
}

}  // namespace
}  // namespace orvane
