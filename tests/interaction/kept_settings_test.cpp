// The kept settings: one value per type, made with its defaults, kept apart from its relatives.
#include "interaction/kept_settings.h"

#include <gtest/gtest.h>

#include "interaction/commands/copy_dialogs.h"
#include "interaction/commands/curve_creation_dialogs.h"
#include "interaction/commands/surface_construction_dialogs.h"

namespace orvane {
namespace {

TEST(KeptSettings, EachTypeHasItsOwnValueEvenWhenOneDerivesFromAnother) {
    CKeptSettings kept;
    CExtendRequest& shared = kept.Get<CExtendRequest>();
    shared.m_count = 7;
    kept.Get<CCurveExtendSettings>().m_count = 3;
    kept.Get<CCopyExtendSettings>().m_count = 5;

    EXPECT_EQ(&kept.Get<CExtendRequest>(), &shared);
    EXPECT_EQ(kept.Get<CExtendRequest>().m_count, 7);
    EXPECT_EQ(kept.Get<CCurveExtendSettings>().m_count, 3);
    EXPECT_EQ(kept.Get<CCopyExtendSettings>().m_count, 5);
    // A type not asked for before starts from its own defaults, and every one shows the
    // dialog of its base.
    EXPECT_EQ(kept.Get<CSurfaceExtendSettings>().m_offsets[2], 1.0f);
    EXPECT_EQ(kept.Get<CSurfaceExtendSettings>().m_dialogId, CExtendRequest::kDialogId);
    EXPECT_EQ(kept.Get<CCopyExtendSettings>().m_dialogId, CExtendRequest::kDialogId);
}

}  // namespace
}  // namespace orvane
