// orvane-cli's progress line on a terminal.
#include "cli_progress.h"

#include <unistd.h>

#include <utility>

namespace orvane::cli {

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

CTerminalProgress::CTerminalProgress(std::ostream& err, std::string label, bool isTerminal)
    : m_err(err), m_label(std::move(label)), m_show(isTerminal) {}

CTerminalProgress::~CTerminalProgress() {
    EndLine();
}

void CTerminalProgress::EndLine() {
    if (m_lineOpen)
        m_err << '\n' << std::flush;
    m_lineOpen = false;
    m_show = false;
}

void CTerminalProgress::OnReport(double fraction) {
    if (!m_show)
        return;
    const long percent = static_cast<long>(fraction * 100.0 + 1e-9);
    if (percent == m_shownPercent)
        return;  // a line per whole percent, however often the work reports
    m_shownPercent = percent;
    m_err << '\r' << m_label << ": " << percent << '%' << std::flush;
    m_lineOpen = true;
}

}  // namespace orvane::cli
