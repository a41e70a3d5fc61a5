// The window's progress-and-cancel token: the interrupt test for cancelling, the progress box
// for showing.
#include "display/window_progress.h"

#include <cstdio>
#include <utility>

#include "display/interrupt.h"
#include "display/viewport_set.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// A fraction made as (k + 1) / n lands a hair under the whole percent it stands for.
long WholePercent(double fraction) {
    return static_cast<long>(fraction * 100.0 + 1e-9);
}

}  // namespace

CWindowProgress::CWindowProgress() {
    ClearInterrupt();
}

CWindowProgress::CWindowProgress(CViewportSet& views, std::string caption)
    : m_views(&views), m_caption(std::move(caption)) {
    ClearInterrupt();
}

std::string CWindowProgress::BoxText(const std::string& caption, double fraction) {
    char text[512];
    const int n = std::snprintf(text, sizeof text, "%s %ld%% %s!", caption.c_str(),
                                WholePercent(fraction), LoadResourceString(kStrFinished));
    return n > 0 ? std::string(text) : std::string();
}

void CWindowProgress::OnReport(double fraction) {
    if (m_views == nullptr)
        return;
    const long percent = WholePercent(fraction);
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    m_views->DrawProgressBox(BoxText(m_caption, fraction));
}

bool CWindowProgress::PollCancel() {
    return InterruptRequested();
}

}  // namespace orvane
