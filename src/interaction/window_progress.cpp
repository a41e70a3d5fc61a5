// The window's progress box and interrupt behind the progress token.
#include "interaction/window_progress.h"

#include <cmath>
#include <cstdio>

#include "display/interrupt.h"
#include "display/viewport_set.h"
#include "shell/resource_strings.h"

namespace orvane {

CWindowProgress::CWindowProgress(int workId, int finishedId)
    : m_work(LoadResourceString(workId)), m_finished(LoadResourceString(finishedId)) {
    ClearInterrupt();
}

std::string CWindowProgress::BoxText(double fraction) const {
    // The small allowance keeps a fraction such as 29 / 100 from showing as 28%.
    const long percent = static_cast<long>(std::floor(fraction * 100.0 + 1e-9));
    char text[256];
    std::snprintf(text, sizeof text, "%s %ld%% %s!", m_work.c_str(), percent, m_finished.c_str());
    return text;
}

void CWindowProgress::OnReport(double fraction) {
    if (HasViews())
        Views().DrawProgressBox(BoxText(fraction));
}

bool CWindowProgress::PollCancel() {
    return InterruptRequested();
}

}  // namespace orvane
