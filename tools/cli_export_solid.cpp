// orvane-cli export-solid: the print-ready solids of a design, through the same rows of the
// exchange-format table as File > Export's solid entries, with the options its dialog asks.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "exchange/solid_export.h"

namespace orvane::cli {
namespace {

// Turns the words of the command line into one solid export. ReadArguments fills a SolidArguments
// or says in why what is wrong; RunExportSolid then derives the format from the output name and
// --binary, and TypeOf maps that format to the export type whose table row ExportDesign gets. A
// refusal at either stage ends in the same message with the usage text and kExitUsage, before
// ExportDesign is called.
constexpr const char* kUsage =
    "export-solid DESIGN.orv|- OUT.stl|OUT.3mf|OUT.obj [--binary] [--tolerance T]\n"
    "       [--parts metal|stones|both] [--thin-wall T]";

struct SolidArguments {
    std::string design;
    std::string out;
    bool binary = false;
    PrintOptions options;
};

// A finite number of 0 or more, all of text.
std::optional<double> Millimetres(const std::string& text) {
    double v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so end has to reach the end of the
    // text: "0.1mm" yields 0.1 but stops at the m and is refused. It also reads "inf" and "nan"
    // without an error, which is why isfinite is tested as well.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0)
        return std::nullopt;
    return v;
}

std::optional<PrintParts> PartsNamed(const std::string& name) {
    if (name == "metal")
        return PrintParts::Metal;
    if (name == "stones")
        return PrintParts::Stones;
    if (name == "both")
        return PrintParts::Both;
    return std::nullopt;
}

// The arguments, or why they are refused.
std::optional<SolidArguments> ReadArguments(std::span<const std::string> arguments,
                                            std::string& why) {
    SolidArguments out;
    std::vector<std::string> positional;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        const bool valued = a == "--tolerance" || a == "--parts" || a == "--thin-wall";
        // Checked before the branches below, because they read arguments[++k] without a test of
        // their own. That increment also skips the value, so "--parts both" uses up two words.
        if (valued && k + 1 >= arguments.size()) {
            why = a + " needs a value";
            return std::nullopt;
        }
        if (a == "--binary") {
            out.binary = true;
        } else if (a == "--tolerance" || a == "--thin-wall") {
            const std::optional<double> v = Millimetres(arguments[++k]);
            if (!v) {
                why = a + " takes a number of millimetres, 0 or more";
                return std::nullopt;
            }
            (a == "--tolerance" ? out.options.tolerance : out.options.thinWall) = *v;
        } else if (a == "--parts") {
            const std::optional<PrintParts> parts = PartsNamed(arguments[++k]);
            if (!parts) {
                why = "--parts takes metal, stones or both";
                return std::nullopt;
            }
            out.options.parts = *parts;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            why = "unknown option " + a;
            return std::nullopt;
        } else {
            // A lone "-" arrives here as a name, since an option needs two leading dashes.
            positional.push_back(a);
        }
    }
    // Counted after the loop, so options may stand before, between or after the two names.
    if (positional.size() != 2) {
        why = "needs DESIGN and OUT";
        return std::nullopt;
    }
    out.design = positional[0];
    out.out = positional[1];
    return out;
}

ExportType TypeOf(SolidFormat format) {
    switch (format) {
        case SolidFormat::BinaryStl:
            return ExportType::SolidStlBinary;
        case SolidFormat::ThreeMf:
            return ExportType::ThreeMf;
        case SolidFormat::Obj:
            return ExportType::Obj;
        // Leaves the switch for the return below it, which also gives the function a result for a
        // value outside the enumerators.
        case SolidFormat::AsciiStl:
            break;
    }
    return ExportType::SolidStl;
}

}  // namespace

int RunExportSolid(std::span<const std::string> arguments, Streams streams) {
    std::string why;
    const std::optional<SolidArguments> read = ReadArguments(arguments, why);
    std::optional<SolidFormat> format;
    if (read) {
        // The format stays empty both when the arguments were refused and when the suffix is not
        // known, so one test below covers both, with why set by whichever step failed. A format
        // therefore implies that read holds a value, and the final call may dereference it.
        format = SolidFormatOfPath(read->out, read->binary);
        if (!format)
            why = "OUT must end in .stl, .3mf or .obj";
    }
    if (!format) {
        streams.err << "orvane-cli: export-solid: " << why << "\nusage: orvane-cli " << kUsage
                    << '\n';
        return kExitUsage;
    }
    return ExportDesign(ExportFormatOf(TypeOf(*format)), read->design, read->out, Identity(),
                        streams, read->options);
}

}  // namespace orvane::cli
