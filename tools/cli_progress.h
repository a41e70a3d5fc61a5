// CTerminalProgress: orvane-cli's progress-and-cancel token. On a terminal it keeps one line on
// standard error, "orvane-cli: out.stl: 42%", written again in place ("\r") as the whole percent
// grows and ended by a newline; when standard error is not a terminal it writes nothing.
#pragma once

#include <ostream>
#include <string>

#include "shell/progress.h"

namespace orvane::cli {

// Whether the process's standard error is a terminal (isatty).
bool StandardErrorIsTerminal();

class CTerminalProgress final : public CProgress {
public:
    // The line on err starts with label; isTerminal says whether err is a terminal (passed in,
    // so that a test can stand for one).
    CTerminalProgress(std::ostream& err, std::string label, bool isTerminal);
    ~CTerminalProgress() override;

    // Ends the line with a newline, when one was written; then the token writes no more, so
    // messages that follow start on a line of their own.
    void EndLine();

protected:
    void OnReport(double fraction) override;

private:
    std::ostream& m_err;
    std::string m_label;
    bool m_show;
    bool m_lineOpen = false;
    long m_shownPercent = -1;
};

}  // namespace orvane::cli
