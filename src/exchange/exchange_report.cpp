// The one-line reports of the exchange commands, composed from the resource strings.
#include "exchange/exchange_report.h"

#include <cstdio>
#include <vector>

#include "exchange/left_out_objects.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// The text of id with a number put in for its one "%ld" or "%d".
template <typename Number>
std::string WithNumber(int id, Number number) {
    char text[256];
    // The argument's type is deduced and passed on as it is, so it must match the conversion in
    // the resource string: a long needs "%ld", an int "%d". Text past 255 characters is cut.
    const int n = std::snprintf(text, sizeof text, LoadResourceString(id), number);
    return n > 0 ? std::string(text) : std::string();
}

std::string WithReason(std::string text, const std::string& reason) {
    if (!reason.empty())
        text += " (" + reason + ")";
    return text;
}

// Empty sentences are dropped and a space goes only between two, so callers can append optional
// parts without testing them.
void AppendSentence(std::string& text, const std::string& sentence) {
    if (sentence.empty())
        return;
    if (!text.empty())
        text += ' ';
    text += sentence;
}

}  // namespace

std::string CannotReadText(const std::string& path, const std::string& reason) {
    // The 200 extra characters hold the message's own wording and the closing zero; snprintf cuts
    // whatever does not fit.
    std::vector<char> text(path.size() + 200);
    std::snprintf(text.data(), text.size(), LoadResourceString(kStrImportCannotRead), path.c_str());
    return WithReason(text.data(), reason);
}

ExchangeReport ExportReport(const ExportResult& result) {
    // Tested before written, since a cancelled export writes nothing and would otherwise be
    // reported as a failure to write.
    if (result.cancelled)
        return {LoadResourceString(kStrExportCancelled), true, true};
    if (!result.written)
        return {WithReason(LoadResourceString(kStrCannotWrite), result.error), true};
    ExchangeReport report;
    if (result.skippedNonFinite > 0)
        report.text = WithNumber(kStrExportNonFinite, result.skippedNonFinite);
    AppendSentence(report.text, JoinLeftOut(result.leftOut, result.facingInwards));
    AppendSentence(report.text, result.check);
    return report;
}

ExchangeReport ImportReport(const ImportResult& result) {
    if (result.cancelled)
        return {LoadResourceString(kStrImportCancelled), true, true};
    ExchangeReport report{result.readAs, result.appended <= 0};
    // The count decides, not the error: result.error is shown only when nothing was appended, with
    // a general sentence in its place when it is empty. What the file was read as comes first
    // either way.
    if (result.appended <= 0) {
        AppendSentence(report.text, !result.error.empty()
                                        ? result.error
                                        : std::string(LoadResourceString(kStrNothingImported)));
        return report;
    }
    AppendSentence(report.text, WithNumber(kStrObjectsImported, result.appended));
    AppendSentence(report.text, result.notImported);
    return report;
}

}  // namespace orvane
