// Parsing orvane-cli's "--view NAME" option.
#include "cli_view_option.h"

#include "display/viewport.h"

namespace orvane::cli {
namespace {

// The option parser walks the arguments once, collecting plain words in order and translating the
// view's name into a view kind. Names are matched exactly and in lower case, and an unmatched one
// gives an empty result that makes the whole split fail. The caller decides whether "3d" counts as
// a name.
std::optional<int> ViewKindNamed(const std::string& name, bool allow3d) {
    if (name == "front")
        return kFrontView;
    if (name == "right")
        return kRightView;
    if (name == "top")
        return kTopView;
    if (name == "3d" && allow3d)
        return k3DView;
    return std::nullopt;
}

}  // namespace

std::optional<ViewedArguments> SplitViewOption(std::span<const std::string> arguments,
                                               int defaultKind, bool allow3d) {
    ViewedArguments split;
    split.viewKind = defaultKind;
    bool seen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // rfind with position 0 tests only the start of the string. A word with a single dash,
        // such as "-x", therefore counts as positional.
        if (argument.rfind("--", 0) != 0) {
            split.positional.push_back(argument);
            continue;
        }
        std::string name;
        // The increment consumes the value too, so it is not taken as a positional argument. A
        // final "--view" has no value to take and is refused below.
        if (argument == "--view" && i + 1 < arguments.size())
            name = arguments[++i];
        else if (argument.rfind("--view=", 0) == 0)
            name = argument.substr(7);
        // An option other than the two spellings leaves name unfilled, so one lookup rejects
        // unknown options, missing names and unknown names alike. For "--view=top" the name begins
        // after the seven characters of "--view=".
        const std::optional<int> kind = ViewKindNamed(name, allow3d);
        if (!kind || seen)
            return std::nullopt;
        split.viewKind = *kind;
        seen = true;
    }
    return split;
}

}  // namespace orvane::cli
