// Show slices: a slice file's layers played in the views, each drawn inverted, held for the
// delay and drawn again to take it away.
#pragma once

#include <functional>
#include <istream>
#include <string>

#include "manufacturing/slc_reader.h"

namespace orvane {

struct SlicePlayback {
    int layers = 0;        // layers shown
    bool stopped = false;  // an interrupt ended the play-back
    std::string problem;   // empty, or why the file could not be read to its end
};

// Plays the layers of in: each layer is read whole and checked before show(layer, factor)
// draws it, so a damaged layer is never drawn; interrupted() is asked after each layer. factor
// takes the file's unit to the showing unit (inch when showInch).
SlicePlayback PlaySlices(std::istream& in, const std::string& path, bool showInch,
                         const std::function<void(const SlcReadLayer&, float)>& show,
                         const std::function<bool()>& interrupted);

void RunShowSlices();

}  // namespace orvane
