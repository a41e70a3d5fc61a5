// orvane-cli's "--view NAME" option: which viewport's view, as Reset view sets it, an export
// is seen through or a picture is laid in.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane::cli {

struct ViewedArguments {
    std::vector<std::string> positional;  // the arguments other than the option, in order
    int viewKind = 0;                     // ViewKind: front, right, top or 3D
};

// Splits arguments into the positional ones and "--view NAME" or "--view=NAME", NAME one of
// front, right, top and (when allow3d) 3d; viewKind is defaultKind without the option. nullopt
// for an unknown NAME, a missing NAME, a repeated option or any other "--" argument.
std::optional<ViewedArguments> SplitViewOption(std::span<const std::string> arguments,
                                               int defaultKind, bool allow3d);

}  // namespace orvane::cli
