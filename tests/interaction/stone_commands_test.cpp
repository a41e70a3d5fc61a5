// Misc > Setting as dispatched and clicked in a front view: a stone lands on the surface under
// the pointer at the typed depth, seats and prongs join the metal, a pavé row follows a picked
// curve, and every refusal leaves the design and the undo history as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "interaction/command_registry.h"
#include "interaction/commands/stone_dialogs.h"
#include "interaction/placement/stone_pick_mode.h"
#include "model/boolean_body.h"
#include "model/byte_stream.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/gem_library_loader.h"
#include "model/jewel.h"
#include "model/surface.h"
#include "shell/program_directory.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "support/view_test.h"

namespace orvane {
namespace {

// A plane in X/Z (y = 0), facing the front view, 20 mm each way.
std::unique_ptr<CSurface> FrontPlane() {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = 5;
    s->m_vCount = 5;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            s->m_points.push_back({i * 5.0f - 10.0f, 0.0f, j * 5.0f - 10.0f});
    s->m_basePoints = s->m_points;
    return s;
}

std::unique_ptr<CCurve> LineAcross(float z) {
    auto curve = std::make_unique<CCurve>();
    curve->m_points = {{-6.0f, 0.0f, z}, {6.0f, 0.0f, z}};
    curve->m_basePoints = curve->m_points;
    return curve;
}

std::vector<std::uint8_t> DesignBytes() {
    CByteWriter writer;
    WriteDesign(writer, ObjectList().First());
    return writer.Bytes();
}

class StoneCommand : public testing::CViewTest {
protected:
    void SetUp() override {
        CViewTest::SetUp();
        ASSERT_EQ(LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName), 8);
        Append(FrontPlane(), kStateShown);
    }

    std::string LastPrompt() const { return m_toolkit.LastStatus(); }

    // Opens Place stone with setting typed in and clicks at p.
    void PlaceStoneAt(const StoneSetting& setting, Vec3f p) {
        Answer<CPlaceStoneRequest>([setting](CPlaceStoneRequest& r) { r.m_setting = setting; });
        ASSERT_TRUE(DispatchCommand(kCmdSettingPlaceStone));
        Click(p);
    }

    const CJewel* Jewel(int index) const {
        int seen = 0;
        for (CModelObject* o = ObjectList().First(); o; o = o->m_next)
            if (o->TypeTag() == kTypeJewel && seen++ == index)
                return static_cast<const CJewel*>(o);
        return nullptr;
    }
};

TEST_F(StoneCommand, ClickPlacesTheStoneFacingTheViewerAtTheDepth) {
    PlaceStoneAt({0, 6.5, 0.4, {}}, {2.0f, 0.0f, 3.0f});
    const CJewel* jewel = Jewel(0);
    ASSERT_NE(jewel, nullptr);
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(LastPrompt(), "Stone of 6.5 mm placed.");
    const SightLine sight =
        SightLineAt(Views().Active(), PixelOf({2, 0, 3}).x, PixelOf({2, 0, 3}).y);
    const Matrix4f& m = jewel->m_placement.current;
    const Vec3f table = Normalize(TransformDirection(m, {0, 0, 1}));
    EXPECT_NEAR(Dot(table, Normalize(-sight.direction)), 1.0f, 1e-5f);
    // The girdle is 0.4 behind the plane, seen from the viewer, under the pixel clicked.
    const Vec3f girdle = TransformPoint(m, {0, 0, 0});
    EXPECT_NEAR(girdle.y, -0.4f * table.y, 1e-3f);
    EXPECT_NEAR(girdle.x, 2.0f, 0.1f);
    EXPECT_NEAR(girdle.z, 3.0f, 0.1f);
}

TEST_F(StoneCommand, SeatAndFourProngsWrapThePlaneIntoOneBody) {
    PlaceStoneAt({0, 6.5, 0.3, {true, 0.05, 4, 0.6, false}}, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(ObjectCount(), 2);
    ASSERT_NE(Jewel(0), nullptr);
    const auto* body = dynamic_cast<const CBoolean*>(ObjectList().Tail());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->m_operation, kUnion);
    EXPECT_EQ(body->m_operands.size(), 5u);
    // A second stone on the set plane goes into the same metal, one level further out.
    Click(PixelOf({5.0f, 0.0f, 5.0f}));
    EXPECT_EQ(ObjectCount(), 3);
    EXPECT_EQ(m_snapshots, 2);
    // The design saves and reads back byte for byte.
    const std::vector<std::uint8_t> saved = DesignBytes();
    CObjectChain chain;
    CByteReader reader(saved);
    ASSERT_EQ(ReadDesign(reader, chain), 3);
    CObjectList reread;
    reread.AppendChain(chain.ReleaseChain());
    CByteWriter again;
    WriteDesign(again, reread.First());
    EXPECT_EQ(again.Bytes(), saved);
}

TEST_F(StoneCommand, RefusalsLeaveTheDesignAndTheUndoHistoryAlone) {
    const std::vector<std::uint8_t> before = DesignBytes();
    const struct {
        StoneSetting setting;
        int message;
    } kBad[] = {
        {{0, 0.0, 0.0, {}}, kStrStoneBadSize},
        {{0, -2.0, 0.0, {}}, kStrStoneBadSize},
        {{0, 1e6, 0.0, {}}, kStrStoneBadSize},
        {{0, 2.0, 5.0, {}}, kStrStoneBadDepth},
        {{0, 2.0, 0.0, {false, 0.05, 5, 0.5, false}}, kStrStoneBadProngs},
        {{0, 2.0, 0.0, {true, 3.0, 0, 0.5, false}}, kStrStoneBadClearance},
    };
    for (const auto& bad : kBad) {
        const int beeps = m_toolkit.beeps;
        Answer<CPlaceStoneRequest>([&](CPlaceStoneRequest& r) { r.m_setting = bad.setting; });
        ASSERT_TRUE(DispatchCommand(kCmdSettingPlaceStone));
        EXPECT_EQ(LastPrompt(), LoadResourceString(bad.message));
        EXPECT_EQ(m_toolkit.beeps, beeps + 1);
        EXPECT_EQ(dynamic_cast<CPlaceStoneMode*>(CurrentMode()), nullptr);
    }
    // A click beside the surface says so, and the mode waits for another.
    PlaceStoneAt({0, 2.0, 0.0, {}}, {11.5f, 0.0f, 11.5f});
    EXPECT_EQ(LastPrompt(), LoadResourceString(kStrStoneNoSurface));
    EXPECT_NE(dynamic_cast<CPlaceStoneMode*>(CurrentMode()), nullptr);
    InstallMode(nullptr);
    // Without the gem library there is no stone to place.
    GemLibrary().Clear();
    Answer<CPlaceStoneRequest>([](CPlaceStoneRequest& r) { r.m_setting = {0, 2.0, 0.0, {}}; });
    ASSERT_TRUE(DispatchCommand(kCmdSettingPlaceStone));
    EXPECT_EQ(LastPrompt(), LoadResourceString(kStrStoneNoGem));
    EXPECT_EQ(DesignBytes(), before);
    EXPECT_EQ(m_snapshots, 0);
}

TEST_F(StoneCommand, PaveFollowsThePickedCurveAndSaysHowManyWerePlaced) {
    Append(LineAcross(2.0f), kStateShown);
    Answer<CPaveRequest>([](CPaveRequest& r) {
        r.m_pave = {15, 0.5, 1.5, 0.2, 0.1, {}};
        r.m_setting.options = {true, 0.05, 0, 0.5, false};
    });
    ASSERT_TRUE(DispatchCommand(kCmdSettingPave));
    Click(PixelOf({1.0f, 0.0f, 2.0f}));
    // 12 mm hold 15 stones of (12 - 14 x 0.2) / 15 = 0.613 mm.
    int jewels = 0;
    for (CModelObject* o = ObjectList().First(); o; o = o->m_next)
        jewels += o->TypeTag() == kTypeJewel;
    EXPECT_EQ(jewels, 15);
    EXPECT_EQ(LastPrompt(), "15 stones of 0.613333 mm placed.");
    EXPECT_EQ(m_snapshots, 1);
}

TEST_F(StoneCommand, PaveRefusesAMillionStonesAndMissedCurvesBeforeMakingAnything) {
    Append(LineAcross(2.0f), kStateShown);
    auto* away = static_cast<CCurve*>(Append(LineAcross(-6.0f), kStateShown));
    for (Vec3f& p : away->m_points)
        p.y = -8.0f;  // in front of the plane: the front view shows it on the plane
    away->m_basePoints = away->m_points;
    const std::vector<std::uint8_t> before = DesignBytes();
    const struct {
        PaveRequest pave;
        std::optional<float> clickZ;  // where the click goes once the dialog's values pass
        int message;
    } kBad[] = {
        {{1000000, 1.5, 1.5, 0.2, 0.0, {}}, {}, kStrPaveTooMany},
        {{0, 0.0, 1.5, 0.2, 0.0, {}}, {}, kStrPaveBadSizes},
        {{0, 1.5, 1.5, -1.0, 0.0, {}}, {}, kStrPaveBadGap},
        {{0, 1.5, 1.5, 0.2, 0.0, {}}, -6.0f, kStrPaveCurveMisses},
        {{0, 1.5, 1.5, 0.2, 0.0, {}}, 8.0f, kStrPaveNoCurve},
    };
    for (const auto& bad : kBad) {
        Answer<CPaveRequest>([&](CPaveRequest& r) { r.m_pave = bad.pave; });
        ASSERT_TRUE(DispatchCommand(kCmdSettingPave));
        if (bad.clickZ)
            Click(PixelOf({1.0f, 0.0f, *bad.clickZ}));
        EXPECT_EQ(LastPrompt(), LoadResourceString(bad.message)) << bad.message;
        InstallMode(nullptr);
    }
    EXPECT_EQ(DesignBytes(), before);
    EXPECT_EQ(m_snapshots, 0);
}

}  // namespace
}  // namespace orvane
