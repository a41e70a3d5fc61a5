// The window's progress token: Escape (the interrupt test) cancels it, an interrupt left from
// an earlier pass does not, and its reports draw the progress box with the whole percent.
#include <gtest/gtest.h>

#include <string>

#include "display/interrupt.h"
#include "display/window_progress.h"
#include "support/view_test.h"

namespace orvane {
namespace {

class WindowProgressTest : public testing::CViewTest {};

TEST_F(WindowProgressTest, EscapeCancelsButAnEarlierInterruptDoesNot) {
    {
        CWindowProgress quiet;
        EXPECT_TRUE(quiet.Report(0.2));
        EXPECT_FALSE(quiet.Cancelled());
    }
    m_toolkit.interruptAfter = 0;  // Escape is waiting
    CWindowProgress stopped;
    EXPECT_FALSE(stopped.Report(0.3));
    EXPECT_TRUE(stopped.Cancelled());
    EXPECT_TRUE(InterruptRequested());  // the flag the drawing passes see, too

    CWindowProgress next;
    EXPECT_TRUE(next.Report(0.0));
}

TEST_F(WindowProgressTest, BoxTextShowsTheWholePercentOfEachStep) {
    EXPECT_EQ(CWindowProgress::BoxText("Cutting into slices...", 0.4),
              "Cutting into slices... 40% Finished!");
    // The operations report step k of n as (k + 1) / n and show 100 (k + 1) / n.
    for (const int n : {3, 7, 29, 100, 1000}) {
        for (int k = 0; k < n; ++k) {
            const std::string expected = "Estimating volume and mass... " +
                                         std::to_string(100 * (k + 1) / n) + "% Finished!";
            ASSERT_EQ(CWindowProgress::BoxText("Estimating volume and mass...",
                                               static_cast<double>(k + 1) / n),
                      expected)
                << k + 1 << " of " << n;
        }
    }
}

TEST_F(WindowProgressTest, ReportsDrawTheBoxInTheActiveViewport) {
    const CViewport& viewport = Views().Active();
    const int left = viewport.m_left + (viewport.m_width - 360) / 2;
    const int top = viewport.m_top + (viewport.m_height - 80) / 2;
    CPixelBuffer& buffer = m_view.Buffer();
    buffer.At(left + 10, top + 10) = 0xFF000000;  // something the box must cover
    const Rgb outside = buffer.ColourAt(left - 1, top - 1);

    CWindowProgress quiet;
    quiet.Report(0.5);
    EXPECT_EQ(buffer.ColourAt(left - 1, top - 1), outside);  // no box without a caption

    CWindowProgress boxed(Views(), "Rendering to file...");
    boxed.Report(0.5);
    EXPECT_EQ(buffer.ColourAt(left + 10, top + 10), (Rgb{223, 223, 223}));
    EXPECT_EQ(buffer.ColourAt(left - 1, top - 1), (Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace orvane
