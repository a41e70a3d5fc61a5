// Surface > Ring Blank and Surface > Trim by Curve through dispatch: the band of the typed size
// or the loop on the picked surface with one undo step, and every refusal's message with the
// design and the snapshots untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "interaction/command_registry.h"
#include "interaction/commands/ring_trim_dialogs.h"
#include "model/byte_stream.h"
#include "model/design_file.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "modelling/ring_band.h"
#include "shell/resource_ids.h"
#include "support/flat_nets.h"
#include "support/oval_curve.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::Oval;

// Drives the ring blank and curve trim commands through queued dialog answers and compares the
// object list, the snapshot count, the status line and the beeps. A success adds exactly one
// snapshot, while a refusal adds one beep and no snapshot and leaves the objects alone. The ring
// tests start from an empty design; the trim tests append a sheet and an oval in the picked or
// shown state first, since the command works on what is picked. Answers must be queued before the
// dispatch that opens the dialog.
class RingTrimCommands : public testing::CViewTest {
protected:
    // The default width and thickness lie inside the accepted 0.5 to 30 mm and 0.3 to 10 mm, so a
    // test can spoil one value at a time. The size stays text, which lets malformed input reach
    // the command's own parsing.
    void AnswerRingBlank(RingSizeSystem system, std::string size, double width = 4,
                         double thickness = 1.6, RingProfile profile = RingProfile::kComfortFit) {
        Answer<CRingBlankRequest>([=](CRingBlankRequest& r) {
            r.m_system = system;
            r.m_size = size;
            r.m_width = width;
            r.m_thickness = thickness;
            r.m_profile = profile;
        });
    }

    // The free-ended sheet of 10 x 10 grid points in the front view's plane: grid point (i, j) at
    // (i + 1, 0, j + 1).
    CSurface* AppendSheet() {
        // The 12 x 12 net is the 10 x 10 grid with one border point on each side, so grid point
        // (0, 0) is net point (1, 1).
        auto sheet = testing::FlatNet(12, 12);
        // Turns the net from the X/Y plane to X/Z, which the front view faces: (3, 5, 0) becomes
        // (3, 0, 5).
        for (Vec3f& p : sheet->m_points)
            p = {p.x, 0, p.y};
        sheet->m_uStartFree = sheet->m_uEndFree = sheet->m_vStartFree = sheet->m_vEndFree = 1;
        sheet->m_uSteps = sheet->m_vSteps = 1;
        // The object list owns the sheet from here on. The returned pointer is borrowed and dies
        // when the list is purged.
        return static_cast<CSurface*>(Append(std::move(sheet), kStatePicked));
    }
};

TEST_F(RingTrimCommands, RingBlankAppendsTheBandOfTheTypedSizeWithOneUndoStep) {
    AnswerRingBlank(RingSizeSystem::kUk, "N 1/2", 3, 1.5, RingProfile::kFlat);
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceRingBlank));
    ASSERT_EQ(ObjectCount(), 1);
    const auto* band = dynamic_cast<const CSurface*>(ObjectList().First());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->m_state, kStatePicked);
    const std::optional<RingBandMeasure> measured = MeasureRingBand(*band);
    ASSERT_TRUE(measured);
    // N is 13 letters after A and the half adds 0.5, so the typed text must be read as 13.5.
    EXPECT_NEAR(measured->innerDiameter, RingInnerDiameter(RingSizeSystem::kUk, 13.5), 0.001);
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(m_toolkit.LastStatus(), "Ring blank UK N½: inner diameter 17.40 mm.");
    EXPECT_EQ(m_toolkit.beeps, 0);
    // The dialog opens again on the values typed last.
    std::string offered;
    // This answer only reads the field, so it sees what the dialog opened with. Cancel keeps a
    // second band out of the list.
    Answer<CRingBlankRequest>([&](CRingBlankRequest& r) { offered = r.m_size; }, kDialogCancel);
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceRingBlank));
    EXPECT_EQ(offered, "N 1/2");
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(RingTrimCommands, RingBlankRefusesSizesAndMeasuresThatMakeNoBand) {
    // NaN fails every comparison, so a range test that only looks for "too small" or "too large"
    // would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        RingSizeSystem system;
        const char* size;
        double width, thickness;
        const char* message;
    };
    // Each row has one bad input. US 7.3 lies within 1 to 16 and is still refused, because range
    // and standard steps are checked separately.
    const Case cases[] = {
        {RingSizeSystem::kUs, "0", 4, 1.6, "US ring sizes run from 1 to 16!"},
        {RingSizeSystem::kUs, "-3", 4, 1.6, "US ring sizes run from 1 to 16!"},
        {RingSizeSystem::kEu, "1000", 4, 1.6, "EU ring sizes run from 40 to 76!"},
        {RingSizeSystem::kUk, "Z+9", 4, 1.6, "UK ring sizes run from A to Z+4!"},
        {RingSizeSystem::kUs, "seven", 4, 1.6, "\"seven\" is not a US ring size!"},
        {RingSizeSystem::kUs, "7.3", 4, 1.6, "US 7.3 is not a standard ring size!"},
        {RingSizeSystem::kJp, "14", 0, 1.6, "The width of a ring blank must be 0.5 to 30 mm!"},
        {RingSizeSystem::kJp, "14", nan, 1.6, "The width of a ring blank must be 0.5 to 30 mm!"},
        {RingSizeSystem::kJp, "14", 4, -1, "The thickness of a ring blank must be 0.3 to 10 mm!"},
        {RingSizeSystem::kJp, "14", 4, 1e6, "The thickness of a ring blank must be 0.3 to 10 mm!"},
    };
    // The toolkit's count is not reset between cases, so the expected total climbs by one per
    // refusal.
    int beeps = 0;
    for (const Case& c : cases) {
        AnswerRingBlank(c.system, c.size, c.width, c.thickness);
        ASSERT_TRUE(DispatchCommand(kCmdSurfaceRingBlank));
        EXPECT_EQ(m_toolkit.LastStatus(), c.message);
        EXPECT_EQ(m_toolkit.beeps, ++beeps) << c.message;
        EXPECT_EQ(ObjectCount(), 0) << c.message;
        EXPECT_EQ(m_snapshots, 0) << c.message;
    }
}

TEST_F(RingTrimCommands, TrimByCurveStoresTheLoopOnThePickedSurfaceWithOneUndoStep) {
    CSurface* sheet = AppendSheet();
    // The oval reaches at most 2.7 from its centre, so it stays within 2.8 to 8.2 in X and 2.6 to
    // 8.0 in Z, inside the sheet's 1 to 10. Its Y of -3 keeps it off the sheet's plane, so the
    // loop has to come from projecting it along the view.
    const CModelObject* curve = Append(Oval({5.5f, -3, 5.3f}, 2.7, 1.6, 0, 2), kStatePicked);
    Answer<CCurveTrimRequest>([](CCurveTrimRequest& r) { r.m_keep = TrimKeep::kOutside; });
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceTrimByCurve));
    ASSERT_EQ(sheet->m_trimLoops.size(), 1u);
    EXPECT_EQ(sheet->m_trimLoops[0].PointCount(), 64);
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(m_toolkit.LastStatus(), "Trim loop of 64 points added.");
    EXPECT_EQ(curve->m_state, kStatePicked) << "the curve stays for another trim";
    EXPECT_EQ(ObjectCount(), 2);
    // Saved and opened again, byte for byte, the loop with it.
    CByteWriter written;
    WriteDesign(written, ObjectList().First());
    CByteReader reader(written.Bytes());
    CObjectChain chain;
    // Two objects are expected, since the curve is saved along with the sheet.
    ASSERT_EQ(ReadDesign(reader, chain), 2);
    CObjectList list;
    list.AppendChain(chain.ReleaseChain());
    // The sheet was appended first, so it comes back first. A cast to a reference throws on any
    // other type, where a pointer would be null.
    const auto& reopened = dynamic_cast<const CSurface&>(*list.First());
    ASSERT_EQ(reopened.m_trimLoops.size(), 1u);
    EXPECT_EQ(reopened.m_trimLoops[0].uv, sheet->m_trimLoops[0].uv);
    CByteWriter again;
    WriteDesign(again, list.First());
    EXPECT_EQ(again.Bytes(), written.Bytes());
}

TEST_F(RingTrimCommands, TrimByCurveRefusesWithTheDesignUnchanged) {
    struct Case {
        const char* name;
        Vec3f centre;
        bool closed;
        bool pickSurface;
        const char* message;
        bool dialogShown;
    };
    // The first two cases fail on the picked objects alone, before a dialog opens; the last two
    // need the projection after OK. With the sheet ending at 10, centre 40 misses it wholly, while
    // centre 9.5 reaches up to 12.2 and crosses the edge.
    const Case cases[] = {
        {"no surface",
         {5, 0, 5},
         true,
         false,
         "Pick one closed curve and one surface to trim!",
         false},
        {"open", {5, 0, 5}, false, true, "Only a closed curve can trim a surface!", false},
        {"off", {40, 0, 40}, true, true, "The curve misses the surface in this view!", true},
        {"partly off",
         {9.5f, 0, 5},
         true,
         true,
         "Part of the curve misses the surface in this view!",
         true},
    };
    for (const Case& c : cases) {
        ObjectList().PurgeObjects(10);  // every object, whatever its state
        // The last check of the loop asks whether this case opened a dialog, so ids from earlier
        // cases must not remain.
        m_toolkit.dialogIds.clear();
        CSurface* sheet = AppendSheet();
        sheet->m_state = c.pickSurface ? kStatePicked : kStateShown;
        auto oval = Oval(c.centre, 2.7, 1.6, 0, 2);
        oval->m_closed = c.closed ? 1 : 0;
        Append(std::move(oval), kStatePicked);
        // Queued only where a dialog is expected, so no unused answer is left for a later case.
        // The empty lambda accepts the request as offered.
        if (c.dialogShown)
            Answer<CCurveTrimRequest>([](CCurveTrimRequest&) {});
        const int beeps = m_toolkit.beeps;
        ASSERT_TRUE(DispatchCommand(kCmdSurfaceTrimByCurve));
        EXPECT_EQ(m_toolkit.LastStatus(), c.message) << c.name;
        EXPECT_EQ(m_toolkit.beeps, beeps + 1) << c.name;
        EXPECT_TRUE(sheet->m_trimLoops.empty()) << c.name;
        EXPECT_EQ(m_snapshots, 0) << c.name;
        EXPECT_EQ(m_toolkit.dialogIds.empty(), !c.dialogShown) << c.name;
    }
}

}  // namespace
}  // namespace orvane
