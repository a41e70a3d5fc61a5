// The one-line reports of the exchange commands, composed from the resource strings.
#include "exchange/exchange_report.h"

#include <cstdio>

#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// The text of id with a number put in for its one "%ld" or "%d".
template <typename Number>
std::string WithNumber(int id, Number number) {
    char text[256];
    const int n = std::snprintf(text, sizeof text, LoadResourceString(id), number);
    return n > 0 ? std::string(text) : std::string();
}

std::string WithReason(int id, const std::string& reason) {
    std::string text = LoadResourceString(id);
    if (!reason.empty())
        text += " (" + reason + ")";
    return text;
}

void AppendSentence(std::string& text, const std::string& sentence) {
    if (sentence.empty())
        return;
    if (!text.empty())
        text += ' ';
    text += sentence;
}

}  // namespace

ExchangeReport ExportReport(const ExportResult& result) {
    if (result.cancelled)
        return {LoadResourceString(kStrExportCancelled), true, true};
    if (!result.written)
        return {WithReason(kStrCannotWrite, result.error), true};
    ExchangeReport report;
    if (result.skippedNonFinite > 0)
        report.text = WithNumber(kStrExportNonFinite, result.skippedNonFinite);
    AppendSentence(report.text, result.leftOut);
    return report;
}

ExchangeReport ImportReport(const ImportResult& result) {
    if (result.cancelled)
        return {LoadResourceString(kStrImportCancelled), true, true};
    if (result.appended <= 0) {
        if (!result.error.empty())
            return {result.error, true};
        return {LoadResourceString(kStrNothingImported), true};
    }
    ExchangeReport report{WithNumber(kStrObjectsImported, result.appended), false};
    AppendSentence(report.text, result.notImported);
    return report;
}

}  // namespace orvane
