// CWindowProgress: the progress token of long work started from the window: the progress box
// in the active viewport and the window's interrupt test.
#pragma once

#include <string>

#include "shell/progress.h"

namespace orvane {

// Shows "%s %ld%% %s!" with the texts of workId and finishedId and the percentage done in the
// progress box of the views (when there are views); asks InterruptRequested to stop. Creating
// it clears an interrupt left from before.
class CWindowProgress final : public CProgress {
public:
    CWindowProgress(int workId, int finishedId);

    // The box's text for fraction done (0..1).
    std::string BoxText(double fraction) const;

private:
    void OnReport(double fraction) override;
    bool PollCancel() override;

    std::string m_work;
    std::string m_finished;
};

}  // namespace orvane
