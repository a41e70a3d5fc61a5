// The progress-and-cancel token's bookkeeping; what a report shows is the owner's.
#include "shell/progress.h"

#include <algorithm>

namespace orvane {

bool CProgress::Report(double fraction) {
    const double clamped = fraction > 0.0 ? std::min(fraction, 1.0) : 0.0;  // NaN counts as 0
    m_fraction.store(clamped, std::memory_order_relaxed);
    OnReport(clamped);
    return !Cancelled();
}

bool CProgress::Cancelled() {
    if (CancelledFlag())
        return true;
    if (PollCancel())
        Cancel();
    return CancelledFlag();
}

}  // namespace orvane
