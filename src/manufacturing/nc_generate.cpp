// The NC run from settings to a written program, and the texts of its refusals.
#include "manufacturing/nc_generate.h"

#include <cstdio>

#include "manufacturing/nc_height_map.h"
#include "manufacturing/nc_program.h"
#include "manufacturing/nc_tool_offset.h"
#include "shell/file_sink.h"
#include "shell/progress.h"
#include "shell/resource_ids.h"

namespace orvane {

namespace {

// Runs an NC job from settings to a committed program and words its failures. The grid is planned
// first, then one height map is sampled, turned into a mould if asked, offset for the tool and
// written to the sink; a step that fails returns at once with its status. The overload taking a
// path opens the sink and hands over to the one taking a sink. NcProblemText reads the run's
// status, then the grid's for a refusal; a text that is not found becomes an empty string, so no
// null reaches the string or the formatting.
const char* Text(int id, Language language) {
    const char* text = FindResourceString(id, language);
    return text != nullptr ? text : "";
}

}  // namespace

NcRunResult GenerateNcProgram(const CModelObject* first, const CGemLibrary& gems,
                              const NcSettings& settings, CFileSink& sink, CProgress& progress) {
    // The status starts as Written, so only the failing branches set it.
    NcRunResult result;
    result.grid = PlanNcGrid(settings);
    if (result.grid.status != NcGridStatus::Ready) {
        result.status = NcRunStatus::Refused;
        return result;
    }
    HeightMap map;
    // Returning here leaves the sink without a program and without a commit.
    if (!SampleHeightMap(first, gems, result.grid, settings, progress, map)) {
        result.status = NcRunStatus::Cancelled;
        return result;
    }
    // Comes before the offset, so that the tool is fitted to the mould's heights and not to the
    // part's.
    if (settings.negative)
        MakeNegativeMould(map);
    OffsetForTool(settings.tool, settings.toolDiameter, settings.offsetRadius, settings.fineX,
                  settings.fineY, map);
    WriteNcProgram(map, result.grid, settings, sink);
    // A failure to write is reported here, with the sink's own message.
    if (!sink.Commit()) {
        result.status = NcRunStatus::NotWritable;
        result.error = sink.Error();
    }
    return result;
}

NcRunResult GenerateNcProgram(const CModelObject* first, const CGemLibrary& gems,
                              const NcSettings& settings, const std::string& path,
                              CProgress& progress) {
    NcRunResult result;
    // Planned before the sink is opened, so refused settings leave the path alone; the call at the
    // end plans the same grid again.
    result.grid = PlanNcGrid(settings);
    if (result.grid.status != NcGridStatus::Ready) {
        result.status = NcRunStatus::Refused;
        return result;
    }
    // Opened before the sampling, so an unwritable name is told at once.
    CFileSink sink(path, SinkMode::kReplace);
    if (!sink.Good()) {
        result.status = NcRunStatus::NotWritable;
        result.error = sink.Error();
        return result;
    }
    return GenerateNcProgram(first, gems, settings, sink, progress);
}

std::string NcProblemText(const NcRunResult& result, const NcSettings& settings,
                          Language language) {
    char buffer[1024];
    switch (result.status) {
        case NcRunStatus::Written:
            return {};
        case NcRunStatus::Cancelled:
            return Text(kStrNcInterrupted, language);
        case NcRunStatus::NotWritable:
            // The text must take two strings, the file name and then the error; a result longer
            // than the buffer is cut short.
            std::snprintf(buffer, sizeof buffer, Text(kStrNcNotWritable, language),
                          settings.fileName.c_str(), result.error.c_str());
            return buffer;
        case NcRunStatus::Refused:
            break;
    }
    switch (result.grid.status) {
        case NcGridStatus::ZeroStep:
            return Text(kStrNcZeroStep, language);
        case NcGridStatus::TooLarge:
            // The counts are passed as doubles, since they may be too large for an int, so the
            // text needs floating-point formats.
            std::snprintf(buffer, sizeof buffer, Text(kStrNcGridTooLarge, language),
                          result.grid.columnsWanted, result.grid.rowsWanted);
            return buffer;
        case NcGridStatus::ToolTooLarge:
            return Text(kStrNcToolTooLarge, language);
        case NcGridStatus::TooManyLayers:
            return Text(kStrNcTooManyLayers, language);
        case NcGridStatus::BadValue:
        case NcGridStatus::Ready:
            break;
    }
    // Also catches a refusal whose grid status is Ready, which the runs above do not produce.
    return Text(kStrNcBadValue, language);
}

}  // namespace orvane
