// The one-line reports of Export and Import: a failed write with its reason, what a written
// file left out, why nothing was imported, and what an import took and did not take.
#include <gtest/gtest.h>

#include <string>

#include "exchange/exchange_report.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// Feeds hand-made export and import results to the two report functions and compares the sentence
// and the failure flag that come back. Two small builders fill the results, and tables pair each
// one with its expected report, so no file is written or read. The last test switches the
// program-wide language, which the other tables need to be English.
ExportResult Exported(bool written, std::string error, long skipped, std::string leftOut) {
    ExportResult result;
    result.written = written;
    result.error = std::move(error);
    result.skippedNonFinite = skipped;
    result.leftOut = std::move(leftOut);
    return result;
}

ImportResult Imported(int appended, std::string error, std::string notImported) {
    ImportResult result;
    result.appended = appended;
    result.error = std::move(error);
    result.notImported = std::move(notImported);
    return result;
}

// A failed write reports only the failure and its reason: the second case also carries 4 skipped
// facets and a left-out object, and neither shows. After a success the count ends in "!" and takes
// a space before the next part, while the left-out and facing-inwards parts are joined by "; ".
TEST(ExchangeReport, ExportSaysWhyItFailedAndWhatItLeftOut) {
    const struct {
        ExportResult result;
        const char* text;
        bool failed;
    } cases[] = {
        {Exported(false, "Permission denied", 0, ""), "Cannot write to file!!! (Permission denied)",
         true},
        {Exported(false, "", 4, "1 object has no RIB form: 1 block"), "Cannot write to file!!!",
         true},
        {Exported(true, "", 3, "3 objects have no IGES form: 2 blocks, 1 jewel"),
         "3 facet(s) or line(s) with numbers that are not finite were left out! 3 objects have no "
         "IGES form: 2 blocks, 1 jewel",
         false},
        {Exported(true, "", 0, "1 object has no IGES form: 1 light"),
         "1 object has no IGES form: 1 light", false},
        {Exported(true, "", 0, ""), "", false},
        {[] {
             ExportResult result = Exported(true, "", 0, "1 object has no STL form: 1 block");
             result.facingInwards = "1 closed surface faces inwards; key V turns it: object 2";
             return result;
         }(),
         "1 object has no STL form: 1 block; 1 closed surface faces inwards; key V turns it: "
         "object 2",
         false},
    };
    for (const auto& c : cases) {
        const ExchangeReport report = ExportReport(c.result);
        EXPECT_EQ(report.text, c.text);
        EXPECT_EQ(report.failed, c.failed) << c.text;
    }
}

// Success hangs on the count of appended objects: with 0 and no error text the general sentence
// stands alone, and even a filled notImported is dropped.
TEST(ExchangeReport, ImportSaysWhyNothingCameInOrWhatDidAndWhatDidNot) {
    const struct {
        ImportResult result;
        const char* text;
        bool failed;
    } cases[] = {
        {Imported(0, "This is not a Windows bitmap file!", ""),
         "This is not a Windows bitmap file!", true},
        {Imported(0, "", "2 entities of 1 kind were not imported: TEXT"),
         "Nothing in the file could be imported!", true},
        {Imported(3, "", "12 entities of 3 kinds were not imported: SPLINE, HATCH, TEXT"),
         "3 object(s) imported. 12 entities of 3 kinds were not imported: SPLINE, HATCH, TEXT",
         false},
        {Imported(1, "", ""), "1 object(s) imported.", false},
    };
    for (const auto& c : cases) {
        const ExchangeReport report = ImportReport(c.result);
        EXPECT_EQ(report.text, c.text);
        EXPECT_EQ(report.failed, c.failed) << c.text;
    }
}

TEST(ExchangeReport, SpeaksTheRunningLanguage) {
    SetLanguage(Language::TraditionalChinese);
    const std::string skipped = ExportReport(Exported(true, "", 2, "")).text;
    const std::string nothing = ImportReport(Imported(0, "", "")).text;
    // Restored before the checks, since the language outlives this test; both texts were already
    // taken as strings.
    SetLanguage(Language::English);
    EXPECT_EQ(skipped, "已略去 2 個含有非有限數值的面或線！");
    // Looked up with the language named outright, so it does not depend on the setting just
    // restored.
    EXPECT_EQ(nothing, FindResourceString(61492, Language::TraditionalChinese));
}

}  // namespace
}  // namespace orvane
