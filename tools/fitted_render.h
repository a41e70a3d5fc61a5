// A design's picture through a viewport as Reset view sets it and zoomed to fit as Zoom All
// does: what orvane-cli render writes and what the shipped catalogue's thumbnails are.
#pragma once

#include <string>

#include "exchange/render_to_file.h"

namespace orvane {
class CGemLibrary;
class CModelObject;
class CProgress;
}  // namespace orvane

namespace orvane::cli {

// Renders the chain from first (shown and picked objects) through the fitted viewport of
// kind (a ViewKind) into settings.fileName, with the model's lights and the materials of
// materialFolder, in front of background.
RenderFileResult RenderFitted(const CModelObject* first, const CGemLibrary& gems,
                              const std::string& materialFolder, int kind,
                              const RenderFileSettings& settings, CProgress& progress,
                              const BackgroundPicture& background = {});

}  // namespace orvane::cli
