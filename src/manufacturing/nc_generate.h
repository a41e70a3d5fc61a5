// GenerateNcProgram: the whole NC run (grid, height map, tool offset, text) and what stops it.
// A run that is stopped or refused writes nothing: the map of a stopped run still holds the
// box bottom in its unsampled rows, and a program cut from it would mill the stock away there.
#pragma once

#include <string>

#include "manufacturing/nc_grid.h"
#include "manufacturing/nc_settings.h"
#include "shell/resource_strings.h"

namespace orvane {

class CFileSink;
class CGemLibrary;
class CModelObject;
class CProgress;

enum class NcRunStatus {
    Written,
    Refused,      // the grid's status says why
    Cancelled,    // the progress token asked to stop: nothing written
    NotWritable,  // the file could not be written; error says why
};

struct NcRunResult {
    NcRunStatus status = NcRunStatus::Written;
    NcGrid grid;
    std::string error;
};

// Writes the program for the solids from first on to sink (committing it only when whole).
NcRunResult GenerateNcProgram(const CModelObject* first, const CGemLibrary& gems,
                              const NcSettings& settings, CFileSink& sink, CProgress& progress);
// The same into path, through a temporary renamed over it when whole ("-": standard output).
NcRunResult GenerateNcProgram(const CModelObject* first, const CGemLibrary& gems,
                              const NcSettings& settings, const std::string& path,
                              CProgress& progress);

// The prompt-line text for a run that wrote nothing (empty for a written one).
std::string NcProblemText(const NcRunResult& result, const NcSettings& settings, Language language);

}  // namespace orvane
