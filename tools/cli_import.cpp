// orvane-cli import: File > Import on an empty design through the reader row of the
// exchange-format table, then the design saved as File > Save writes it.
#include <algorithm>
#include <cctype>
#include <optional>

#include "cli_commands.h"
#include "cli_view_option.h"
#include "display/viewport.h"
#include "exchange/exchange_formats.h"
#include "exchange/exchange_report.h"
#include "exchange/import_by_content.h"
#include "model/design_file.h"
#include "model/object_list.h"

namespace orvane::cli {
namespace {

// The reader whose suffix the file name ends in, in any letter case; nullptr for none.
const ImportFormat* ImportFormatOfName(const std::string& path) {
    // A dot counts only when it lies in the last path component: "v1.2/drawing" has its dot before
    // the slash and so has no suffix, while "v1.2/A.DXF" yields "dxf".
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return nullptr;
    std::string suffix = path.substr(dot + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can hold for bytes above 127.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const ImportFormat& format : ImportFormats()) {
        if (format.suffix == suffix)
            return &format;
    }
    return nullptr;
}

}  // namespace

int RunImport(std::span<const std::string> arguments, Streams streams) {
    const std::optional<ViewedArguments> split = SplitViewOption(arguments, kTopView, false);
    if (!split || split->positional.size() != 2) {
        streams.err << "usage: orvane-cli import DRAWING.dxf|PICTURE.bmp OUT.orv "
                       "[--view front|right|top]\n";
        return kExitUsage;
    }
    const std::string& input = split->positional[0];
    const std::string& out = split->positional[1];
    const ImportFormat* format = ImportFormatOfName(input);
    if (format == nullptr) {
        streams.err << "orvane-cli: " << input
                    << ": cannot tell what to read; name a .dxf drawing or a .bmp picture\n";
        return kExitUsage;
    }
    CObjectList list;
    const ImportResult result = ImportWithContentCheck(
        *format, input, {list, PlaneOfView(ResetViewMatrix(split->viewKind))});
    const ExchangeReport report = ImportReport(result);
    if (report.failed) {
        streams.err << "orvane-cli: " << input << ": " << report.text << '\n';
        return kExitUnreadable;
    }
    for (const std::string* said : {&result.readAs, &result.notImported}) {
        if (!said->empty())
            streams.err << "orvane-cli: " << input << ": " << *said << '\n';
    }
    // The sink keeps the reason of its first failure; errno may be another call's by now.
    const FileWriteResult written = WriteDesignFile(out, list.First());
    if (!written) {
        ExportResult failed;
        failed.error = written.error;
        streams.err << "orvane-cli: " << out << ": " << ExportReport(failed).text << '\n';
        return kExitNotWritten;
    }
    return kExitOk;
}

}  // namespace orvane::cli
