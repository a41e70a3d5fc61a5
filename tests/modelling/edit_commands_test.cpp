// The Curve and Surface menu edits as the menus and keys dispatch them: what each changes, that
// it runs as a one-shot command with one undo snapshot, the dialogs' kept and fresh settings,
// and the refusal of a bad division number.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "interaction/command_registry.h"
#include "interaction/commands/edit_dialogs.h"
#include "interaction/program.h"
#include "model/byte_stream.h"
#include "model/design_file.h"
#include "model/model_builders.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "support/fake_toolkit.h"
#include "surface_sampling.h"

namespace orvane {
namespace {

using testing::MakeCurve;
using testing::MakeSurface;
using testing::States;

// The two end points differ, so a reversed curve shows in its first point alone: {8, 1, 1} in
// place of {0, 0, 0}.
const std::vector<Vec3f> kFour{{0, 0, 0}, {3, 2, 0}, {5, -1, 2}, {8, 1, 1}};

// Runs menu commands against a fake toolkit and replaces the program's redraw and snapshot hooks
// with counters, so a test can tell an edit that took effect from a command that merely ran.
class EditCommands : public ::testing::Test {
protected:
    // Declared before the program, so the toolkit is constructed first and destroyed last; keep
    // this order.
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;
    int m_redrawAlls = 0;
    int m_snapshots = 0;

    // Both hooks capture the fixture, which owns the program and therefore lives as long as the
    // captured pointer is needed.
    void SetUp() override {
        m_program.m_redrawAll = [this] { ++m_redrawAlls; };
        m_program.m_writeSnapshot = [this] { ++m_snapshots; };
    }

    // The cast is unchecked, here and in Surface: the caller must already know the object's type.
    CCurve& Curve(CModelObject* object) { return static_cast<CCurve&>(*object); }
    CSurface& Surface(CModelObject* object) { return static_cast<CSurface&>(*object); }

    // Answers the next dialog with OK after fill has set the request's values.
    template <typename Request>
    void AnswerOk(std::function<void(Request&)> fill) {
        // The answer runs later, when a dispatched command opens its dialog, so fill is captured
        // by value. Answers must be queued before the dispatch, and the id check reports a dialog
        // other than the expected one.
        m_toolkit.dialogAnswers.push_back([fill](CDialogRequest& request) {
            EXPECT_EQ(request.m_dialogId, Request::kDialogId);
            fill(static_cast<Request&>(request));
            return kDialogOk;
        });
    }
};

// The changed predicate is also run on an untouched object and on one of the other type, so it
// must return false for both and look at the type before casting.
struct OneShotCase {
    const char* name;
    int id;
    bool surface;
    std::function<bool(const CModelObject&)> changed;
};

class OneShotEdit : public EditCommands, public ::testing::WithParamInterface<OneShotCase> {};

// Only the picked object of the command's type changes; one snapshot, one redraw of all.
TEST_P(OneShotEdit, ChangesThePickedObjectsOnly) {
    const OneShotCase c = GetParam();
    // The return type is spelled out so that both branches convert to the same base class pointer.
    const auto make = [&c]() -> std::unique_ptr<CModelObject> {
        if (c.surface)
            return MakeSurface(4, 5);
        return MakeCurve(kFour);
    };
    // A newly appended object is already picked, which is why only the second one has its state
    // set.
    CModelObject* picked = AppendObject(make());
    CModelObject* shown = AppendObject(make());
    shown->m_state = kStateShown;
    // This object is picked too, so nothing but its type keeps the command from changing it.
    CModelObject* other = AppendObject(c.surface ? std::unique_ptr<CModelObject>(MakeCurve(kFour))
                                                 : MakeSurface(4, 5));
    const auto shownCopy = shown->Clone();
    ASSERT_TRUE(m_program.m_commands.IsEnabled(c.id)) << c.name;
    ASSERT_TRUE(DispatchCommand(c.id));
    EXPECT_TRUE(c.changed(*picked)) << c.name;
    EXPECT_FALSE(c.changed(*shown)) << c.name;
    EXPECT_FALSE(c.changed(*other)) << c.name;
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(m_redrawAlls, 1);

    // With nothing of its type picked the command changes nothing and redraws nothing.
    picked->m_state = kStateShown;
    ASSERT_TRUE(DispatchCommand(c.id));
    // The count goes from 1 to 2 although nothing changed: the snapshot comes with running the
    // command, whereas the redraw depends on an object having been edited.
    EXPECT_EQ(m_snapshots, 2);
    EXPECT_EQ(m_redrawAlls, 1);
}

// The type tag is tested first and && stops there, so the cast is not reached for a surface. The
// other curve predicates work the same way.
bool CurveReversed(const CModelObject& o) {
    return o.TypeTag() == kTypeCurve && static_cast<const CCurve&>(o).m_points.front() == kFour[3];
}
bool CurveClosed(const CModelObject& o) {
    return o.TypeTag() == kTypeCurve && static_cast<const CCurve&>(o).m_closed == 1;
}
bool CurveCvsHidden(const CModelObject& o) {
    return o.TypeTag() == kTypeCurve && static_cast<const CCurve&>(o).m_cvsHidden == 1;
}
// Gives null for anything but a surface, so a predicate can test the type and then read a field in
// one && chain.
const CSurface* AsSurface(const CModelObject& o) {
    return o.TypeTag() == kTypeSurface ? static_cast<const CSurface*>(&o) : nullptr;
}
bool SurfaceFlipped(const CModelObject& o) {
    return AsSurface(o) && AsSurface(o)->m_orientation == -1;
}

// The 4 by 5 surface has unequal counts on purpose: a swap of U and V then shows as a U count of
// 5, and the last index differs by direction, 3 in U and 4 in V.
INSTANTIATE_TEST_SUITE_P(
    Commands, OneShotEdit,
    ::testing::Values(
        OneShotCase{"curveClose", kCmdCurveClose, false, CurveClosed},
        OneShotCase{"curveReverse", kCmdCurveReverse, false, CurveReversed},
        OneShotCase{"curveHideCv", kCmdCurveHideCvs, false, CurveCvsHidden},
        OneShotCase{"surfaceClose", kCmdSurfaceClose, true,
                    [](const CModelObject& o) { return AsSurface(o) && AsSurface(o)->m_uClosed; }},
        OneShotCase{"vCurvesClose", kCmdSurfaceVCurvesClose, true,
                    [](const CModelObject& o) { return AsSurface(o) && AsSurface(o)->m_vClosed; }},
        OneShotCase{"surfaceReverse", kCmdSurfaceReverse, true,
                    [](const CModelObject& o) {
                        // Reversing along U brings the old last U index, 4 - 1 = 3, to index 0 and
                        // leaves V alone; the orientation turns as well.
                        return SurfaceFlipped(o) &&
                               AsSurface(o)->At(0, 0) == MakeSurface(4, 5)->At(3, 0);
                    }},
        OneShotCase{"vCurvesReverse", kCmdSurfaceVCurvesReverse, true,
                    [](const CModelObject& o) {
                        // Here V is the reversed direction, so the first point is the old one at V
                        // index 5 - 1 = 4.
                        return SurfaceFlipped(o) &&
                               AsSurface(o)->At(0, 0) == MakeSurface(4, 5)->At(0, 4);
                    }},
        OneShotCase{
            "swapUV", kCmdSurfaceSwapUV, true,
            [](const CModelObject& o) { return SurfaceFlipped(o) && AsSurface(o)->m_uCount == 5; }},
        OneShotCase{"flipSide", kCmdSurfaceFlipSide, true,
                    [](const CModelObject& o) {
                        // Only the orientation may change: the U count and the first corner must
                        // stay, which tells this command from the swap and the reversals.
                        return SurfaceFlipped(o) && AsSurface(o)->m_uCount == 4 &&
                               AsSurface(o)->At(0, 0) == MakeSurface(4, 5)->At(0, 0);
                    }},
        OneShotCase{
            "surfaceHideCv", kCmdSurfaceHideCvs, true,
            [](const CModelObject& o) { return AsSurface(o) && AsSurface(o)->m_cvsHidden == 1; }}),
    [](const auto& param) { return param.param.name; });

TEST_F(EditCommands, OpenAndShowCvUndoCloseAndHideCv) {
    CCurve& curve = Curve(AppendObject(MakeCurve(kFour)));
    CSurface& surface = Surface(AppendObject(MakeSurface(4, 4)));
    // Both objects stay picked throughout, so the loop can mix curve and surface commands; each
    // one finds the object of its own type.
    for (int id : {kCmdCurveClose, kCmdCurveHideCvs, kCmdSurfaceClose, kCmdSurfaceVCurvesClose,
                   kCmdSurfaceHideCvs})
        DispatchCommand(id);
    // One flag per command in the loop. With flags of 0 or 1 the sum is 5 only if all of them were
    // set, and 0 below only if all were cleared.
    EXPECT_EQ(curve.m_closed + curve.m_cvsHidden + surface.m_uClosed + surface.m_vClosed +
                  surface.m_cvsHidden,
              5);
    for (int id : {kCmdCurveOpen, kCmdCurveShowCvs, kCmdSurfaceOpen, kCmdSurfaceVCurvesOpen,
                   kCmdSurfaceShowCvs})
        DispatchCommand(id);
    EXPECT_EQ(curve.m_closed + curve.m_cvsHidden + surface.m_uClosed + surface.m_vClosed +
                  surface.m_cvsHidden,
              0);
}

TEST_F(EditCommands, KeyVAndShowHideCvReachInsidePickedBodiesButSwapDoesNot) {
    std::vector<std::unique_ptr<CModelObject>> operands;
    operands.push_back(MakeSurface(4, 4));
    CModelObject* body = AppendObject(testing::MakeBoolean(kUnion, std::move(operands)));
    // The body keeps ownership of its operand; this reference relies on the commands below editing
    // the surface in place instead of replacing it.
    CSurface& inner = Surface(static_cast<CBoolean*>(body)->m_operands[0].get());
    DispatchCommand(kCmdSurfaceFlipSide);
    EXPECT_EQ(inner.m_orientation, -1);
    DispatchCommand(kCmdSurfaceHideCvs);
    EXPECT_EQ(inner.m_cvsHidden, 1);
    // Unlike the two commands before it, the swap must pass over a surface held as an operand, so
    // the orientation stays as the flip left it.
    DispatchCommand(kCmdSurfaceSwapUV);
    EXPECT_EQ(inner.m_uCount, 4);
    EXPECT_EQ(inner.m_orientation, -1);
}

TEST_F(EditCommands, DivideCurvesKeepsTheLastChoiceAndTheOriginalForUndelete) {
    AppendObject(MakeCurve(kFour));
    // The check runs as the dialog opens, before the new text is set, so it sees what the program
    // offered.
    AnswerOk<CDivideCurvesRequest>([](CDivideCurvesRequest& r) {
        EXPECT_EQ(r.m_divisionText, "2");  // the first time: the default
        r.m_divisionText = "3";
    });
    ASSERT_TRUE(DispatchCommand(kCmdCurveDivide));
    // The original stays in the list with state -1 and the divided copy follows it at the tail,
    // picked.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, 1}));
    // Four points make 3 spans; dividing each by 3 gives 9 spans, hence 10 points.
    EXPECT_EQ(Curve(ObjectList().Tail()).PointCount(), 10);
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(m_redrawAlls, 1);

    AnswerOk<CDivideCurvesRequest>(
        [](CDivideCurvesRequest& r) { EXPECT_EQ(r.m_divisionText, "3"); });
    DispatchCommand(kCmdCurveDivide);
    // The older original moves back from -1 to -2 as the newly replaced curve takes -1. Dividing 9
    // spans by 3 again gives 27 spans and 28 points.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-2, -1, 1}));
    EXPECT_EQ(Curve(ObjectList().Tail()).PointCount(), 28);
    DispatchCommand(kCmdEditUndelete);  // Undelete
    // Undelete brings the -1 object back to 1 and moves -2 up to -1, so a further undelete would
    // find the first original there.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, 1, 1}));
}

TEST_F(EditCommands, ACancelledDivideChangesNothing) {
    AppendObject(MakeCurve(kFour));
    AppendObject(MakeSurface(4, 4));
    DispatchCommand(kCmdCurveDivide);  // no answer queued: Cancel
    DispatchCommand(kCmdSurfaceDivide);
    DispatchCommand(kCmdSurfaceStep);
    // The ids are logged in dispatch order, which shows that the dialogs did open and that
    // cancelling them, not a disabled command, left the model alone.
    EXPECT_EQ(m_toolkit.dialogIds, (std::vector<int>{190, 191, 192}));
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{1, 1}));
    EXPECT_EQ(m_snapshots, 0);
}

TEST_F(EditCommands, ABadDivisionNumberIsRefusedAndNotKept) {
    AppendObject(MakeCurve(kFour));
    AppendObject(MakeSurface(4, 4));
    // Covers zero, a negative number, a non-number, empty text, a fraction and a number that is
    // too large.
    for (const char* text : {"0", "-2", "x", "", "2.5", "100"}) {
        // Read afresh on each pass because the count keeps growing; the two refused dialogs below
        // add one beep each.
        const int beeps = m_toolkit.beeps;
        AnswerOk<CDivideCurvesRequest>(
            [text](CDivideCurvesRequest& r) { r.m_divisionText = text; });
        DispatchCommand(kCmdCurveDivide);
        AnswerOk<CDivideSurfaceRequest>(
            [text](CDivideSurfaceRequest& r) { r.m_divisionText = text; });
        DispatchCommand(kCmdSurfaceDivide);
        EXPECT_EQ(m_toolkit.beeps, beeps + 2) << text;
        EXPECT_EQ(PromptText(), LoadResourceString(kStrBadDivision)) << text;
    }
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{1, 1}));
    EXPECT_EQ(m_snapshots, 0);
    // The refused texts were confirmed with OK, yet the kept settings still hold the default: a
    // text is kept only once it has been accepted.
    EXPECT_EQ(m_program.KeptDialogSettings<CDivideCurvesRequest>().m_divisionText, "2");
    EXPECT_EQ(m_program.KeptDialogSettings<CDivideSurfaceRequest>().m_divisionText, "2");
}

TEST_F(EditCommands, DivideSurfaceKeepsItsDirectionsAndDividesOnlyThose) {
    AppendObject(MakeSurface(4, 5));
    AnswerOk<CDivideSurfaceRequest>([](CDivideSurfaceRequest& r) {
        EXPECT_EQ(r.m_directions, kDivideBoth);
        // Blanks around the number are accepted, unlike the texts refused in the test above.
        r.m_divisionText = " 2 ";
        r.m_directions = kDivideVCurve;
    });
    DispatchCommand(kCmdSurfaceDivide);
    const CSurface& divided = Surface(ObjectList().Tail());
    EXPECT_EQ(divided.m_uCount, 4);
    // Five points in V make 4 spans, divided by 2 gives 8 spans and so 9 points; U was not chosen
    // and keeps its 4.
    EXPECT_EQ(divided.m_vCount, 9);
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, 1}));
    AnswerOk<CDivideSurfaceRequest>(
        [](CDivideSurfaceRequest& r) { EXPECT_EQ(r.m_directions, kDivideVCurve); });
    // This dispatch is what runs the check queued just above; without it the kept direction would
    // go untested.
    DispatchCommand(kCmdSurfaceDivide);
}

TEST_F(EditCommands, StepOpensWithItsDefaultsEveryTimeAndReachesInsideBodies) {
    CSurface& surface = Surface(AppendObject(MakeSurface(4, 4)));
    std::vector<std::unique_ptr<CModelObject>> operands;
    operands.push_back(MakeSurface(4, 4));
    CModelObject* body = AppendObject(testing::MakeBoolean(kUnion, std::move(operands)));
    CSurface& inner = Surface(static_cast<CBoolean*>(body)->m_operands[0].get());
    // Used at both openings. The first answer changes the U tick, the U number and the method, so
    // the second call would fail if any of these were kept.
    const auto expectDefaults = [](const CSurfaceStepRequest& r) {
        EXPECT_FALSE(r.m_uStep);
        EXPECT_FALSE(r.m_vStep);
        EXPECT_EQ(r.m_uNumber, 8);
        EXPECT_EQ(r.m_vNumber, 8);
        EXPECT_EQ(r.m_method, kStepAssign);
    };
    AnswerOk<CSurfaceStepRequest>([&](CSurfaceStepRequest& r) {
        expectDefaults(r);
        r.m_uStep = true;
        r.m_uNumber = 3;
        r.m_method = kStepDivide;
    });
    DispatchCommand(kCmdSurfaceStep);
    EXPECT_EQ(surface.m_uSteps, 3);
    // V was not ticked, so its 8 steps stay even though the request also carries a V number.
    EXPECT_EQ(surface.m_vSteps, 8);
    EXPECT_EQ(inner.m_uSteps, 3);
    EXPECT_EQ(m_snapshots, 1);
    AnswerOk<CSurfaceStepRequest>([&](CSurfaceStepRequest& r) {
        expectDefaults(r);
        r.m_vStep = true;
        r.m_vNumber = 2;
        r.m_method = kStepMultiple;
    });
    DispatchCommand(kCmdSurfaceStep);
    EXPECT_EQ(surface.m_uSteps, 3);
    // V goes from 8 to 8 * 2 = 16, while U, not ticked this time, keeps the 3 from the first step.
    EXPECT_EQ(surface.m_vSteps, 16);
}

// An edited model saves and reads back as the same surfaces and curves.
TEST_F(EditCommands, EditedObjectsSaveAndReadBack) {
    AppendObject(MakeCurve(kFour));
    CSurface& surface = Surface(AppendObject(MakeSurface(3, 5)));
    // Set before the swap so that it has to travel with its direction: it is expected back as the
    // V start flag after reading.
    surface.m_uStartFree = 1;
    DispatchCommand(kCmdSurfaceSwapUV);                              // Swap U/V
    DispatchCommand(kCmdCurveReverse);                               // Reverse the curve
    AnswerOk<CDivideSurfaceRequest>([](CDivideSurfaceRequest&) {});  // the default "2"
    DispatchCommand(kCmdSurfaceDivide);
    CByteWriter writer;
    WriteDesign(writer, ObjectList().First());
    CByteReader reader(writer.Bytes());
    CObjectChain chain;
    // The list also holds the surface that the division replaced, yet only two objects come back:
    // the curve, reversed in place, and the divided surface. The assert stops the test before the
    // indexing below if the count is wrong.
    ASSERT_EQ(ReadDesign(reader, chain), 2);
    const auto& curve = static_cast<const CCurve&>(*chain.Objects()[0]);
    const auto& read = static_cast<const CSurface&>(*chain.Objects()[1]);
    const CSurface& divided = Surface(ObjectList().Tail());
    EXPECT_EQ(curve.m_points.front(), kFour[3]);
    EXPECT_EQ(read.m_uCount, divided.m_uCount);
    EXPECT_EQ(read.m_vCount, divided.m_vCount);
    EXPECT_EQ(read.m_points, divided.m_points);
    EXPECT_EQ(read.m_vStartFree, 1);
    // The swap turned the orientation, and the value has to survive both the division and the
    // round trip through the bytes.
    EXPECT_EQ(read.m_orientation, -1);
}

}  // namespace
}  // namespace orvane
