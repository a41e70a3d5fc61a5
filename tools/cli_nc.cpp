// orvane-cli nc: the program Misc > NC program writes, for a design and the dialog's fields.
#include "cli_commands.h"
#include "cli_gems.h"
#include "cli_measure_options.h"
#include "cli_nc_options.h"
#include "cli_progress.h"
#include "manufacturing/nc_generate.h"
#include "model/object_list.h"

namespace orvane::cli {

// Generates an NC program from a design file and turns the outcome into an exit status. Options,
// design and gem library are read in that order, and GenerateNcProgram gets the last two with the
// settings and a progress token. Dropped records are reported after the program is written, so a
// damaged design still yields a program but ends in kExitDamaged.
int RunNc(std::span<const std::string> arguments, Streams streams) {
    const std::optional<NcOptions> options = ReadNcOptions(arguments, streams);
    if (!options)
        return kExitUsage;
    CObjectList list;
    int dropped = 0;
    if (const int status = ReadDesignInto(options->design, list, dropped, streams);
        status != kExitOk)
        return status;
    const CCliGems gems;
    NcRunResult result;
    {
        // The inner scope ends the token before the messages below: its destructor closes an open
        // progress line, so they start on a fresh one.
        CTerminalProgress progress(streams.err, ArgumentName(options->output, "standard output"),
                                   streams.errIsTerminal);
        result = GenerateNcProgram(list.First(), gems.Library(), options->settings, options->output,
                                   progress);
    }
    if (result.status != NcRunStatus::Written) {
        streams.err << "orvane-cli: " << NcProblemText(result, options->settings, Language::English)
                    << '\n';
        return result.status == NcRunStatus::Refused ? kExitUsage : kExitNotWritten;
    }
    if (ReportDroppedRecords(options->design, dropped, streams))
        return kExitDamaged;
    return kExitOk;
}

}  // namespace orvane::cli
