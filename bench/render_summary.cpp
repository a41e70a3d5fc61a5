// Collecting every repetition's time per row and printing their medians.
#include "render_summary.h"

#include <algorithm>
#include <cstdio>

namespace orvane {
namespace {

// Takes the values by copy, so sorting leaves the row's own list in run order. Needs at least one
// value; {4, 1, 2, 10} gives (2 + 4) / 2 = 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The adjusted time is per iteration in the run's own unit, so 2500 us becomes 2.5; milliseconds
// fall to the default.
double Milliseconds(const benchmark::BenchmarkReporter::Run& run) {
    const double t = run.GetAdjustedRealTime();
    switch (run.time_unit) {
        case benchmark::kNanosecond:
            return t / 1e6;
        case benchmark::kMicrosecond:
            return t / 1e3;
        case benchmark::kSecond:
            return t * 1e3;
        default:
            return t;
    }
}

}  // namespace

void CRenderSummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // The library also reports aggregates such as mean and stddev as runs; counting them would
        // skew the medians.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        // Must come before m_rows[name], which inserts the key. The map sorts by name, while
        // m_order keeps first-seen order for printing.
        if (m_rows.find(name) == m_rows.end())
            m_order.push_back(name);
        Row& row = m_rows[name];
        row.milliseconds.push_back(Milliseconds(run));
        const auto rss = run.counters.find("peak_rss_MB");
        if (rss != run.counters.end())
            row.peakRssMegabytes = std::max(row.peakRssMegabytes, rss->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
}

void CRenderSummaryReporter::PrintSummary(const std::string& yardstick) const {
    if (m_order.empty())
        return;
    const auto reference = m_rows.find(yardstick);
    // Zero stands for an absent yardstick row and suppresses the ratio column below.
    const double yardstickMs =
        reference != m_rows.end() ? Median(reference->second.milliseconds) : 0.0;
    std::printf("\nMedians (wall clock; 'x POV-Ray' = POV-Ray like-for-like trace time / time):\n");
    for (const std::string& name : m_order) {
        const Row& row = m_rows.at(name);
        const double ms = Median(row.milliseconds);
        std::printf("  %-40s %10.2f ms  %6.1f fps", name.c_str(), ms, ms > 0.0 ? 1000.0 / ms : 0.0);
        // Above 1 means faster than the yardstick: 500 ms against 125 ms prints 4.00.
        if (yardstickMs > 0.0 && ms > 0.0)
            std::printf("  %7.2f x POV-Ray", yardstickMs / ms);
        std::printf("  peak RSS %7.1f MB  (%zu runs)\n", row.peakRssMegabytes,
                    row.milliseconds.size());
    }
}

}  // namespace orvane
