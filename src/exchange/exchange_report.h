// What an export or import has to tell the user, as one line in the running language: the
// window shows it in the prompt line and orvane-cli on standard error.
#pragma once

#include <string>

#include "exchange/export_result.h"
#include "exchange/import_result.h"

namespace orvane {

struct ExchangeReport {
    std::string text;     // empty: nothing to say
    bool failed = false;  // the file was not written, or nothing was imported
};

// Not written: the cannot-write text with the reason. Written: what was left out (facets or
// lines with numbers that are not finite, objects the format has no form for), else nothing.
ExchangeReport ExportReport(const ExportResult& result);
// The text of a file an import could not read, with the system's reason when there is one:
// "Cannot read the file a.dxf! (Is a directory)".
std::string CannotReadText(const std::string& path, const std::string& reason);
// Nothing appended: the reader's error, or the nothing-imported text. Otherwise how many
// objects came in, followed by what the file held that was not imported. Either comes after
// the sentence that says the file was read by another reader, when it was.
ExchangeReport ImportReport(const ImportResult& result);

}  // namespace orvane
