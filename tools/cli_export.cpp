// orvane-cli's exports: a design file read as File > Open reads it, then written by the row of
// the exchange-format table that File > Export uses for the same filter entry.
#include <optional>

#include "cli_commands.h"
#include "cli_gems.h"
#include "cli_progress.h"
#include "cli_view_option.h"
#include "display/viewport.h"
#include "exchange/exchange_formats.h"
#include "exchange/exchange_report.h"
#include "model/object_list.h"

namespace orvane::cli {

// Carries a design from its file or standard input to an export file through one shared routine.
// The Run functions check their arguments, pick a row of the format table and a view, and leave
// the rest to ExportDesign. It reads the design, moves the objects into a list, lets the row's
// writer work with the gem library and a progress line, and derives the exit status from the
// result.
int ExportDesign(const ExportFormat& format, const std::string& design, const std::string& out,
                 const Matrix4f& view, Streams streams, const PrintOptions& print) {
    CObjectChain chain;
    if (const int status = ReadDesignArgument(design, chain, streams); status != kExitOk)
        return status;
    // Saved before ReleaseChain takes the objects out of the chain; it is needed only after the
    // writing.
    const int dropped = chain.m_droppedRecords;
    CObjectList list;
    list.AppendChain(chain.ReleaseChain());  // with the states and materials saved
    const CCliGems gems;
    CTerminalProgress progress(streams.err, "orvane-cli: " + out, streams.errIsTerminal);
    const ExportResult result =
        format.write({list.First(), view, gems.Library(), print}, out, progress);
    // Closes the progress line first, since the report below goes to the same error stream.
    progress.EndLine();
    if (const ExchangeReport report = ExportReport(result); !report.text.empty())
        streams.err << "orvane-cli: " << ArgumentName(out, "standard output") << ": " << report.text
                    << '\n';
    // One status has to stand for several findings, and the order decides: not written (5), then
    // damaged (3), then non-finite (6). With 2 records dropped and 4 facets skipped the result is
    // 3.
    if (!result.written)
        return kExitNotWritten;
    if (ReportDroppedRecords(design, dropped, streams))
        return kExitDamaged;
    return result.skippedNonFinite > 0 ? kExitNonFinite : kExitOk;
}

namespace {

int Usage(const char* line, Streams streams) {
    streams.err << "usage: orvane-cli " << line << '\n';
    return kExitUsage;
}

}  // namespace

int RunExportStl(std::span<const std::string> arguments, Streams streams) {
    if (arguments.size() != 2)
        return Usage("export-stl DESIGN.orv|- OUT.stl|-", streams);
    return ExportDesign(ExportFormatOf(ExportType::Stl), arguments[0], arguments[1], Identity(),
                        streams);
}

int RunExportDxf(std::span<const std::string> arguments, Streams streams) {
    const ExportFormat* kind = nullptr;
    for (const ExportFormat& format : ExportFormats()) {
        // The count is tested before arguments[0] is read, so a wrong number of arguments leaves
        // kind null and ends in the usage line. The suffix test keeps names of other formats out.
        // kind points into the table, which must therefore outlive the loop.
        if (arguments.size() == 3 && format.suffix == "dxf" && arguments[0] == format.name)
            kind = &format;
    }
    if (kind == nullptr)
        return Usage("export-dxf faces|meshes|curves DESIGN.orv|- OUT.dxf|-", streams);
    return ExportDesign(*kind, arguments[1], arguments[2], Identity(), streams);
}

int RunExportIges(std::span<const std::string> arguments, Streams streams) {
    if (arguments.size() != 2)
        return Usage("export-iges DESIGN.orv|- OUT.igs|-", streams);
    return ExportDesign(ExportFormatOf(ExportType::Iges), arguments[0], arguments[1], Identity(),
                        streams);
}

int RunExportRib(std::span<const std::string> arguments, Streams streams) {
    // The view option is taken out first, so the count of two applies to the design and output
    // names alone.
    const std::optional<ViewedArguments> split = SplitViewOption(arguments, k3DView, true);
    if (!split || split->positional.size() != 2)
        return Usage("export-rib DESIGN.orv|- OUT.rib|- [--view front|right|top|3d]", streams);
    return ExportDesign(ExportFormatOf(ExportType::Rib), split->positional[0], split->positional[1],
                        ResetViewMatrix(split->viewKind), streams);
}

}  // namespace orvane::cli
