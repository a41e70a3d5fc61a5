// orvane-cli render: a design's picture as Misc > Render to file writes it, seen through a
// viewport as Reset view sets it and zoomed to fit as Zoom All does.
#include <charconv>
#include <optional>

#include "cli_commands.h"
#include "cli_gems.h"
#include "cli_measure_options.h"
#include "cli_progress.h"
#include "cli_view_option.h"
#include "display/viewport.h"
#include "exchange/bitmap_trace.h"
#include "exchange/render_to_file.h"
#include "fitted_render.h"
#include "model/bmp_reader.h"
#include "model/object_list.h"

namespace orvane::cli {
namespace {

// Draws a design into a picture file for two commands that differ in how they fill a
// RenderArguments. RunRender has ReadRenderArguments parse free-order options, while RunThumbnail
// takes four words in a fixed order; both hand the result to RenderDesign. That function reads the
// design, then the background if one is named, renders through the fitted view and turns the
// outcome into an exit status. The arguments are checked before the design is read, and the first
// failure ends the command.
constexpr const char* kRenderUsage =
    "render DESIGN.orv OUT.bmp|OUT.png [--view front|right|top|3d] [--size WIDTHxHEIGHT]\n"
    "       [--antialias 1|2|3] [--outline [--sensitivity N]]\n"
    "       [--background PICTURE.bmp [--fit actual|width|height|stretch|auto]]";

// Takes a leading minus but no plus sign or blanks, and refuses trailing text such as "12a" and
// numbers too large for an int. The sign and range are left to the callers, so "-3" comes back as
// -3.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A thumbnail sets only the names, the size and the PNG flag, so the defaults here also decide its
// view and leave it without a background.
struct RenderArguments {
    RenderFileSettings settings;
    std::string design;
    int viewKind = k3DView;
    std::string background;  // a picture behind the model, as View > Background shows it
    FitMode fit = FitMode::ActualSize;
};

// The fit modes of View > Background by the names --fit takes, in FitMode order.
constexpr const char* kFitNames[] = {"actual", "width", "height", "stretch", "auto"};

std::optional<FitMode> FitByName(std::string_view name) {
    // The index in kFitNames is cast straight to the enumerator, so "stretch" becomes the mode
    // with value 3. The bound 5 is the length of that table, and both must change together with
    // FitMode.
    for (int k = 0; k < 5; ++k)
        if (name == kFitNames[k])
            return static_cast<FitMode>(k);
    return std::nullopt;
}

// The picture's options taken out of arguments; the rest go to the view option's reader.
std::optional<RenderArguments> ReadRenderArguments(std::span<const std::string> arguments,
                                                   Streams streams) {
    RenderArguments read;
    std::vector<std::string> rest;
    // These flags record that an option was given, which the settings alone cannot show, since a
    // given value may equal the default.
    bool sensitivityGiven = false;
    bool fitGiven = false;
    const auto fail = [&](const std::string& why) {
        streams.err << "orvane-cli: " << why << "\nusage: orvane-cli " << kRenderUsage << '\n';
        return std::nullopt;
    };
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        const bool valued = argument == "--size" || argument == "--antialias" ||
                            argument == "--sensitivity" || argument == "--background" ||
                            argument == "--fit";
        if (valued && k + 1 == arguments.size())
            return fail(argument + " needs a value");
        if (argument == "--size") {
            const std::string& size = arguments[++k];
            const std::size_t x = size.find('x');
            const std::optional<int> w = WholeNumber(std::string_view(size).substr(0, x));
            // Without an x, find returns npos, and x + 1 would wrap round to 0: "800" would then
            // be read as both width and height. The test leaves the height empty, so such a size
            // is refused. In "800x600" the x is at 3, and the pieces are "800" and "600".
            const std::optional<int> h = x == std::string::npos
                                             ? std::nullopt
                                             : WholeNumber(std::string_view(size).substr(x + 1));
            if (!w || !h)
                return fail("--size " + size + ": not WIDTHxHEIGHT");
            read.settings.width = *w;
            read.settings.height = *h;
        } else if (argument == "--antialias") {
            // Text that is not a whole number is stored as 0 and goes to RenderSettingsProblem
            // with the other settings. The sensitivity below is handled the same way.
            read.settings.antialias = WholeNumber(arguments[++k]).value_or(0);
        } else if (argument == "--sensitivity") {
            read.settings.sensitivity = WholeNumber(arguments[++k]).value_or(0);
            sensitivityGiven = true;
        } else if (argument == "--background") {
            read.background = arguments[++k];
            // An empty name means "no background" in the rest of the code, so an empty value would
            // otherwise be ignored without a word.
            if (read.background.empty())
                return fail("--background needs a picture file");
        } else if (argument == "--fit") {
            const std::optional<FitMode> fit = FitByName(arguments[++k]);
            if (!fit)
                return fail("--fit " + arguments[k] +
                            ": not actual, width, height, stretch or auto");
            read.fit = *fit;
            fitGiven = true;
        } else if (argument == "--outline") {
            read.settings.kind = PictureKind::OutlineDrawing;
        } else {
            // --view is not known to this loop, so it goes into rest together with its value and
            // the file names, in their original order, for SplitViewOption to sort out.
            rest.push_back(argument);
        }
    }
    // Options that depend on each other are compared after the loop, so --sensitivity may stand
    // before --outline and --fit before --background.
    if (sensitivityGiven && read.settings.kind != PictureKind::OutlineDrawing)
        return fail("--sensitivity goes with --outline");
    if (fitGiven && read.background.empty())
        return fail("--fit goes with --background");
    if (const std::string problem = RenderSettingsProblem(read.settings); !problem.empty())
        return fail(problem);
    const std::optional<ViewedArguments> split = SplitViewOption(rest, k3DView, true);
    if (!split || split->positional.size() != 2)
        return fail("expected DESIGN.orv OUT.bmp and the options above");
    read.design = split->positional[0];
    read.settings.fileName = split->positional[1];
    read.viewKind = split->viewKind;
    return read;
}

constexpr const char* kThumbnailUsage = "thumbnail --size N DESIGN.orv OUT.png";
// The message in RunThumbnail spells this limit out as 4096, so both have to change together.
constexpr int kLargestThumbnail = 4096;

// Renders read's design through the fitted view into its file.
int RenderDesign(const RenderArguments& read, Streams streams) {
    CObjectList list;
    int dropped = 0;
    if (const int status = ReadDesignInto(read.design, list, dropped, streams); status != kExitOk)
        return status;
    std::optional<Picture> background;
    if (!read.background.empty()) {
        BitmapFault fault;
        std::string reason;
        background = ReadBitmapFile(read.background, &fault, &reason);
        // A picture without width or height is refused like one that could not be read. The reader
        // may have recorded no fault in that case, so the kind is set below to give the message
        // something to say.
        if (!background || background->width < 1 || background->height < 1) {
            if (fault.kind == BitmapFault::None)
                fault.kind = BitmapFault::NotBitmap;
            streams.err << "orvane-cli: " << read.background << ": "
                        << BitmapFaultMessage(fault, read.background, reason) << '\n';
            return kExitUnreadable;
        }
    }
    const CCliGems gems;
    CTerminalProgress progress(streams.err, read.settings.fileName, streams.errIsTerminal);
    // The background is passed as a pointer to the local picture, or nullptr for none; the local
    // outlives the call.
    const RenderFileResult result =
        RenderFitted(list.First(), gems.Library(), MaterialFolder(), read.viewKind, read.settings,
                     progress, {background ? &*background : nullptr, read.fit});
    // Ended by hand because the token lives until the function returns, and a message below would
    // otherwise continue the percentage line.
    progress.EndLine();
    if (result.status != RenderFileStatus::Written) {
        streams.err << "orvane-cli: " << read.settings.fileName << ": cannot write the file ("
                    << result.error << ")\n";
        return kExitNotWritten;
    }
    // By now the picture is written, so a damaged design still gives a picture of what could be
    // read, along with kExitDamaged.
    if (ReportDroppedRecords(read.design, dropped, streams))
        return kExitDamaged;
    return kExitOk;
}

}  // namespace

int RunThumbnail(std::span<const std::string> arguments, Streams streams) {
    RenderArguments read;
    // The count is tested first, which makes the fixed indices here and below valid. A wrong
    // count, a missing --size and a bad number all leave size empty, so one check and one message
    // serve them all.
    const std::optional<int> size = arguments.size() == 4 && arguments[0] == "--size"
                                        ? WholeNumber(arguments[1])
                                        : std::nullopt;
    if (!size || *size < 1 || *size > kLargestThumbnail) {
        streams.err << "orvane-cli: expected --size N (1 to 4096), DESIGN.orv and OUT.png\n"
                    << "usage: orvane-cli " << kThumbnailUsage << '\n';
        return kExitUsage;
    }
    read.design = arguments[2];
    read.settings.fileName = arguments[3];
    // The same number goes into both sides, so the picture is square whatever the shape of the
    // model.
    read.settings.width = *size;
    read.settings.height = *size;
    // Set outright, without looking at the suffix of the output name.
    read.settings.png = true;
    return RenderDesign(read, streams);
}

int RunRender(std::span<const std::string> arguments, Streams streams) {
    const std::optional<RenderArguments> read = ReadRenderArguments(arguments, streams);
    // The reason and the usage text were already written by the fail helper in
    // ReadRenderArguments.
    if (!read)
        return kExitUsage;
    return RenderDesign(*read, streams);
}

}  // namespace orvane::cli
