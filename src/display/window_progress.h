// CWindowProgress: the progress-and-cancel token of the window. Every long operation a command
// starts gets this one: Escape or a left click in the top rows cancels it, and where the
// operation has a progress box its reports draw it in the active viewport.
#pragma once

#include <string>

#include "shell/progress.h"

namespace orvane {

class CViewportSet;

class CWindowProgress final : public CProgress {
public:
    // A token without a progress box (the exports and imports). Clears the interrupt flag, so
    // an Escape that ended an earlier pass does not stop this operation.
    CWindowProgress();
    // A token whose reports show the progress box in the active viewport of views with the
    // text "%s %ld%% %s!" of caption, the whole percent done and "Finished". views must outlive
    // the token.
    CWindowProgress(CViewportSet& views, std::string caption);

    // The text of the progress box at fraction (0 to 1): "Cutting into slices... 40% Finished!".
    static std::string BoxText(const std::string& caption, double fraction);

protected:
    void OnReport(double fraction) override;
    // The interrupt test of the drawing passes, InterruptRequested.
    bool PollCancel() override;

private:
    CViewportSet* m_views = nullptr;
    std::string m_caption;
    long m_shownPercent = -1;  // the percent the box shows; the box is drawn when it changes
};

}  // namespace orvane
