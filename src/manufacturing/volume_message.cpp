// Formatting the volume texts from the string tables.
#include "manufacturing/volume_message.h"

#include <cstdio>

#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Builds the texts shown for a volume estimate from strings looked up by id and language. Text
// turns a failed lookup into "", so snprintf never receives a null pointer for a %s or as its
// format. Format fills a looked-up format, and the two public functions pick the strings and
// values.
const char* Text(int id, Language language) {
    const char* text = FindResourceString(id, language);
    return text != nullptr ? text : "";
}

// The format (one of the string tables' own) filled with the arguments.
template <typename... Args>
std::string Format(int id, Language language, Args... args) {
    // The arguments must match the conversions of the looked-up format in number and type, in each
    // language; a result longer than 511 characters is cut there.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, Text(id, language), args...);
    return buffer;
}

}  // namespace

std::string VolumeMessageText(const VolumeEstimate& estimate, double density, Language language) {
    char buffer[256];
    // %g keeps six significant digits, so a volume of 1234567 appears as 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%s\t= %g\n\n%s\t= %g",
                  Text(kStrEstimatedVolume, language), estimate.volume,
                  Text(kStrEstimatedMass, language), estimate.volume * density);
    std::string text = buffer;
    if (estimate.Rough()) {
        text += "\n\n" + Format(kStrVolumeRough, language, estimate.grid.samplesAcrossSmallest,
                                estimate.grid.roughLimit);
    }
    return text;
}

std::string VolumeProblemText(const VolumeEstimate& estimate, float r, Language language) {
    switch (estimate.status) {
        case VolumeStatus::BadResolution:
            return Text(kStrVolumeBadResolution, language);
        case VolumeStatus::TooFine:
            return Format(kStrVolumeTooFine, language, static_cast<double>(r),
                          estimate.grid.columns, estimate.grid.lines, estimate.grid.finestAllowed);
        case VolumeStatus::Cancelled:
            return Text(kStrVolumeInterrupted, language);
        case VolumeStatus::NoSolid:
        case VolumeStatus::Done:
            break;
    }
    return Text(kStrVolumeNoSolid, language);
}

}  // namespace orvane
