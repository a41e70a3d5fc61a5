// A console report that ends with the medians of the render rows side by side: milliseconds
// per frame, how many times faster than POV-Ray like for like, and peak memory.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace orvane {

class CRenderSummaryReporter : public benchmark::ConsoleReporter {
public:
    CRenderSummaryReporter() : benchmark::ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints the medians; yardstick names the row of the like-for-like yardstick.
    void PrintSummary(const std::string& yardstick) const;

private:
    struct Row {
        std::vector<double> milliseconds;
        double peakRssMegabytes = 0.0;
    };
    std::vector<std::string> m_order;
    std::map<std::string, Row> m_rows;
};

}  // namespace orvane
