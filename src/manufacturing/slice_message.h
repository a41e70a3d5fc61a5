// The prompt-line texts of Cut into Slices: why a run wrote no file, or that its file is short.
#pragma once

#include <string>

#include "manufacturing/slice_model.h"
#include "shell/resource_strings.h"

namespace orvane {

// Empty for a Done run; otherwise what the user must know about the file at path.
std::string SliceProblemText(const SliceResult& result, const std::string& path, Language language);

}  // namespace orvane
