// The progress token: fractions clamped, a cancel from the owner's source sticks.
#include "shell/progress.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace orvane {
namespace {

class CRecordingProgress final : public CProgress {
public:
    std::vector<double> shown;
    // Negative means no poll ever cancels; n >= 0 lets n polls pass and cancels on the next.
    int pollsUntilCancel = -1;

protected:
    void OnReport(double fraction) override { shown.push_back(fraction); }
    // From 1 the first poll gives false and the second true, leaving -1, so later polls give false
    // again and a lasting cancel has to be held by the base class.
    bool PollCancel() override { return pollsUntilCancel >= 0 && pollsUntilCancel-- == 0; }
};

TEST(Progress, ReportsClampedFractionsToItsOwner) {
    CRecordingProgress progress;
    // NaN fails every ordered comparison, so it needs its own case; it must arrive as 0.
    for (double f : {-0.5, 0.25, 2.0, std::nan("")})
        EXPECT_TRUE(progress.Report(f));
    EXPECT_EQ(progress.shown, (std::vector<double>{0.0, 0.25, 1.0, 0.0}));
}

TEST(Progress, CancelFromTheOwnersSourceSticks) {
    CRecordingProgress progress;
    progress.pollsUntilCancel = 1;
    EXPECT_TRUE(progress.Report(0.1));
    EXPECT_FALSE(progress.CancelledFlag());
    EXPECT_FALSE(progress.Report(0.2));
    EXPECT_TRUE(progress.CancelledFlag());
    EXPECT_TRUE(progress.Cancelled());  // no further poll needed
}

TEST(Progress, SilentTokenStopsOnlyWhenCancelled) {
    CSilentProgress progress;
    EXPECT_FALSE(progress.Cancelled());
    progress.Cancel();
    // Report returns whether to carry on, hence false after Cancel().
    EXPECT_FALSE(progress.Report(0.5));
}

}  // namespace
}  // namespace orvane
