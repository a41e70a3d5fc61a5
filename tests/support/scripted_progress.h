// A progress token for tests: it keeps every fraction reported and asks to stop from a given
// report on, as a user who presses Escape part of the way through would.
#pragma once

#include <vector>

#include "shell/progress.h"

namespace orvane::testing {

class CScriptedProgress final : public CProgress {
public:
    // stopAt: the 0-based report from which the token asks to stop; -1 never.
    explicit CScriptedProgress(int stopAt = -1) : m_stopAt(stopAt) {}

    std::vector<double> fractions;

protected:
    void OnReport(double fraction) override { fractions.push_back(fraction); }
    bool PollCancel() override {
        return m_stopAt >= 0 && static_cast<int>(fractions.size()) > m_stopAt;
    }

private:
    int m_stopAt;
};

}  // namespace orvane::testing
