// orvane-cli ring-blank: the band Surface > Ring Blank makes, written as a design of its own;
// and the ring size lines orvane-cli report gives the picked bands of a design.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli_commands.h"
#include "cli_ring_sizes.h"
#include "exchange/exchange_report.h"
#include "interaction/commands/ring_trim_dialogs.h"
#include "model/design_file.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "modelling/ring_band.h"
#include "shell/resource_ids.h"

namespace orvane::cli {
namespace {

// Turns the arguments into a CRingBlankRequest, lets ChooseRingBlank accept or refuse it, and
// writes the resulting band as the one object of a new design. Parsing checks the form of a value,
// while the request as a whole is judged afterwards, so nothing is written until both have passed.
// TextRingSizes works the other way round: it measures bands already in a design and names their
// sizes for the report command.
constexpr const char* kUsage =
    "usage: orvane-cli ring-blank OUT.orv [--system us|uk|eu|jp] [--size S] [--width W]\n"
    "       [--thickness T] [--profile flat|comfort|d]\n";

// The whole text has to be the number: "2.5mm" stops strtod at the m and gives nothing. Empty text
// needs its own test, because there the end pointer equals the end of the text.
std::optional<double> NumberOf(const std::string& text) {
    // strtod sets errno on a range error but does not clear it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE)
        return std::nullopt;
    return value;
}

// Compares with the lower-case form of each system's name, so "us" matches a name US but "US"
// typed by the user does not. The cast needs the systems numbered from 0 without gaps.
std::optional<RingSizeSystem> SystemOf(const std::string& text) {
    for (int k = 0; k < kRingSizeSystems; ++k) {
        const auto system = static_cast<RingSizeSystem>(k);
        std::string name = RingSystemName(system);
        // This shift is right for the capitals A to Z alone; a digit, space or small letter in a
        // system name would turn into another character.
        for (char& c : name)
            c = static_cast<char>(c - 'A' + 'a');
        if (text == name)
            return system;
    }
    return std::nullopt;
}

std::optional<RingProfile> ProfileOf(const std::string& text) {
    if (text == "flat")
        return RingProfile::kFlat;
    if (text == "comfort")
        return RingProfile::kComfortFit;
    if (text == "d")
        return RingProfile::kDShaped;
    return std::nullopt;
}

// One option and its value into request; false (after saying why) when it is not one.
bool TakeOption(const std::string& option, const std::string& value, CRingBlankRequest& request,
                Streams streams) {
    // Kept as text and not checked here. ChooseRingBlank gets size and system together, so the two
    // options may come in either order.
    if (option == "--size") {
        request.m_size = value;
        return true;
    }
    if (option == "--system" || option == "--profile") {
        // At most one of the two is filled, the one for the option at hand. A bad value leaves
        // both empty and falls through to the shared message at the end.
        const auto system = option == "--system" ? SystemOf(value) : std::nullopt;
        const auto profile = option == "--profile" ? ProfileOf(value) : std::nullopt;
        if (system)
            request.m_system = *system;
        if (profile)
            request.m_profile = *profile;
        if (system || profile)
            return true;
    } else if (option == "--width" || option == "--thickness") {
        if (const std::optional<double> number = NumberOf(value)) {
            (option == "--width" ? request.m_width : request.m_thickness) = *number;
            return true;
        }
    } else {
        streams.err << "orvane-cli: ring-blank: unknown option '" << option << "'\n" << kUsage;
        return false;
    }
    streams.err << "orvane-cli: ring-blank: " << option << ": '" << value
                << "' is not a value it takes\n"
                << kUsage;
    return false;
}

}  // namespace

int RunRingBlank(std::span<const std::string> arguments, Streams streams) {
    CRingBlankRequest request;
    std::optional<std::string> out;
    for (size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        // Tests for the prefix alone, so an argument with a single dash is taken as the output
        // path.
        if (argument.rfind("--", 0) != 0) {
            if (out) {
                streams.err << "orvane-cli: ring-blank: unexpected argument '" << argument << "'\n"
                            << kUsage;
                return kExitUsage;
            }
            out = argument;
            continue;
        }
        if (k + 1 >= arguments.size()) {
            streams.err << "orvane-cli: ring-blank: " << argument << " needs a value\n" << kUsage;
            return kExitUsage;
        }
        // The next argument is the value whatever it looks like: in "--width --size", "--size" is
        // the value of --width, and NumberOf refuses it.
        if (!TakeOption(argument, arguments[++k], request, streams))
            return kExitUsage;
    }
    if (!out) {
        streams.err << kUsage;
        return kExitUsage;
    }
    const RingBlankChoice choice = ChooseRingBlank(request, Language::English);
    // No shape means refusal holds the reason. This counts as a usage error, and no file has been
    // touched yet.
    if (!choice.shape) {
        streams.err << "orvane-cli: ring-blank: " << choice.refusal << '\n';
        return kExitUsage;
    }
    CObjectList list;
    list.AppendObject(MakeRingBlank(*choice.shape));
    const FileWriteResult written = WriteDesignFile(*out, list.First());
    if (!written) {
        // The write error is wrapped in an ExportResult so that ExportReport can word it.
        ExportResult failed;
        failed.error = written.error;
        streams.err << "orvane-cli: " << *out << ": " << ExportReport(failed).text << '\n';
        return kExitNotWritten;
    }
    char line[160];
    // The resource string is the format, so it must take two strings and then a double, in this
    // order: system, size name, inner diameter. A line over 159 characters is cut.
    std::snprintf(line, sizeof line, FindResourceString(kStrRingBlankMade, Language::English),
                  RingSystemName(request.m_system), choice.sizeName.c_str(),
                  choice.shape->innerDiameter);
    streams.out << line << '\n';
    return kExitOk;
}

void TextRingSizes(const CModelObject* first, std::ostream& out) {
    int index = 0;
    for (const CModelObject* object = first; object != nullptr; object = object->m_next) {
        // Counted before any object is skipped, so the number is the place in the whole list: a
        // band behind two unpicked objects is object 3.
        ++index;
        const auto* surface = dynamic_cast<const CSurface*>(object);
        if (surface == nullptr || object->m_state != kStatePicked)
            continue;
        const std::optional<RingBandMeasure> band = MeasureRingBand(*surface);
        if (!band)
            continue;
        char diameter[32];
        std::snprintf(diameter, sizeof diameter, "%.2f", band->innerDiameter);
        out << "ring band object " << index << ": inner diameter " << diameter << " mm";
        for (int k = 0; k < kRingSizeSystems; ++k) {
            const auto system = static_cast<RingSizeSystem>(k);
            const std::optional<double> size = NearestRingSize(system, band->innerDiameter);
            out << ", " << RingSystemName(system) << ' '
                << (size ? RingSizeName(system, *size) : std::string("-"));
        }
        out << '\n';
    }
}

}  // namespace orvane::cli
