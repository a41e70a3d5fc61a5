// orvane-cli volume: the estimate of Misc > Volume / Mass on a design, as its message box says it.
#include "cli_commands.h"
#include "cli_gems.h"
#include "cli_measure_options.h"
#include "manufacturing/volume_message.h"
#include "model/object_list.h"
#include "shell/progress.h"

namespace orvane::cli {

// Reads one design, estimates its volume once and prints either the message text on streams.out or
// the reason there is none on streams.err. The density only enters the message, not the estimate.
// Progress is silent, so the output is just the result.
int RunVolume(std::span<const std::string> arguments, Streams streams) {
    MeasureInput input;
    if (const int status =
            ReadMeasureInput(arguments, {.density = true},
                             "volume DESIGN.orv [--resolution R] [--density D]", streams, input);
        status != kExitOk)
        return status;
    const MeasureOptions& options = input.options;
    const CCliGems gems;
    CSilentProgress progress;
    const float r = options.settings.resolution;
    const VolumeEstimate estimate = EstimateVolume(input.list.First(), gems.Library(), r, progress);
    int status = kExitOk;
    if (estimate.status == VolumeStatus::Done) {
        streams.out << VolumeMessageText(estimate, options.settings.density, Language::English)
                    << '\n';
    } else {
        streams.err << "orvane-cli: " << options.design << ": "
                    << VolumeProblemText(estimate, r, Language::English) << '\n';
        status = kExitNoEstimate;
    }
    // Comes after the result is printed, so lost records change the exit status without hiding the
    // text, and kExitDamaged takes precedence over kExitNoEstimate.
    if (ReportDroppedRecords(input, streams))
        return kExitDamaged;
    return status;
}

}  // namespace orvane::cli
