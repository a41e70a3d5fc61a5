// orvane-cli's subcommands: one table row each, so a new subcommand is one function and one row.
#pragma once

#include <iostream>
#include <ostream>
#include <span>
#include <string>

#include "exchange/exchange_formats.h"
#include "model/design_file.h"
#include "model/object_list.h"
#include "shell/file_sink.h"

namespace orvane::cli {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
// The input could not be read, is not a design, or (import) gave nothing to import.
inline constexpr int kExitUnreadable = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitDamaged = 3;     // read, but damaged records were dropped
inline constexpr int kExitNoMemory = 4;    // the command ran out of memory and was stopped
inline constexpr int kExitNotWritten = 5;  // the output file could not be written
// Written, but facets or lines holding numbers that are not finite were left out.
inline constexpr int kExitNonFinite = 6;
// No estimate: nothing in the design encloses a volume, or the grid asked for is refused.
inline constexpr int kExitNoEstimate = 7;
// The slice file was ended early: it is readable but holds only the layers up to a level.
inline constexpr int kExitSliceShort = 8;

struct Streams {
    std::ostream& out;
    std::ostream& err;
    std::istream& in = std::cin;  // what a DESIGN of "-" is read from
    // Whether err is a terminal: the exports and imports then show their progress line there.
    bool errIsTerminal = false;
};

// The argument that names standard input for a design, and standard output for an export (the
// name that turns a file sink to standard output).
inline constexpr const char* kStandardStreamArgument = kStandardOutputPath;

// How messages name an argument: stream ("standard input", "standard output") for "-", else
// the argument itself.
inline std::string ArgumentName(const std::string& argument, const char* stream) {
    return argument == kStandardStreamArgument ? std::string(stream) : argument;
}

struct CliCommand {
    const char* name;
    const char* arguments;  // shown after the name in the usage
    const char* summary;
    int (*run)(std::span<const std::string> arguments, Streams streams);
};

std::span<const CliCommand> CliCommands();

// Reads the design named on the command line into chain, all of streams.in for "-":
// kExitOk, or kExitUnreadable after saying on streams.err why the file cannot be used.
int ReadDesignArgument(const std::string& path, CObjectChain& chain, Streams streams);
// When droppedRecords is above 0, says on standard error that design was damaged and how many
// records were dropped, and returns true (the command then exits with kExitDamaged).
bool ReportDroppedRecords(const std::string& design, int droppedRecords, Streams streams);
// ReadDesignArgument into list, with the number of damaged records dropped.
int ReadDesignInto(const std::string& path, CObjectList& list, int& droppedRecords,
                   Streams streams);

// The whole command line after the program name: a subcommand and its arguments, or --help.
int RunCli(std::span<const std::string> arguments, Streams streams);

// info DESIGN: one line per object, nested operands indented; DESIGN "-" is standard input.
int RunInfo(std::span<const std::string> arguments, Streams streams);

// The exports, each through the writer File > Export uses for the same entry, so the files
// are the same bytes; jewels are cut from the gem library beside the program. OUT "-" streams
// the file to standard output (the reports stay on standard error), DESIGN "-" reads standard
// input.
// export-stl DESIGN OUT
int RunExportStl(std::span<const std::string> arguments, Streams streams);
// export-dxf faces|meshes|curves DESIGN OUT
int RunExportDxf(std::span<const std::string> arguments, Streams streams);
// export-iges DESIGN OUT
int RunExportIges(std::span<const std::string> arguments, Streams streams);
// export-rib DESIGN OUT [--view front|right|top|3d]: seen through that viewport as Reset view
// sets it; 3d by default.
// export-solid DESIGN OUT.stl|OUT.3mf|OUT.obj [--binary] [--tolerance T] [--parts P]
// [--thin-wall T]: the print-ready solids in the format of OUT's suffix, with the check's line
// on standard error.
int RunExportSolid(std::span<const std::string> arguments, Streams streams);

// The design written by format through the table File > Export uses, its report on
// streams.err; the exit status of the exports.
int ExportDesign(const ExportFormat& format, const std::string& design, const std::string& out,
                 const Matrix4f& view, Streams streams, const PrintOptions& print = {});

int RunExportRib(std::span<const std::string> arguments, Streams streams);

// import DRAWING.dxf|PICTURE.bmp OUT.orv [--view front|right|top]: File > Import on an empty
// design, saved to OUT; the reader by the input's suffix, a picture laid in the view's plane
// (front by default). kExitUnreadable when nothing could be imported; OUT is then not written.
int RunImport(std::span<const std::string> arguments, Streams streams);

// volume DESIGN.orv [--resolution R] [--density D]: Misc > Volume / Mass's message in English.
int RunVolume(std::span<const std::string> arguments, Streams streams);
// report DESIGN.orv [--resolution R] [--json]: volume and grams per alloy of the metal and of
// each solid, size and carats of each jewel.
int RunReport(std::span<const std::string> arguments, Streams streams);
// render DESIGN.orv OUT.bmp [--view V] [--size WxH] [--antialias A] [--outline [--sensitivity
// N]]: the bitmap Misc > Render to file writes of that view, zoomed to fit as Zoom All does.
int RunRender(std::span<const std::string> arguments, Streams streams);
// thumbnail --size N DESIGN.orv OUT.png: an N x N PNG of the 3D view zoomed to fit, Rendering,
// for the desktop's thumbnailer.
int RunThumbnail(std::span<const std::string> arguments, Streams streams);

// slice DESIGN.orv OUT.slc [options]: Misc > Cut into Slices to OUT.
int RunSlice(std::span<const std::string> arguments, Streams streams);

// nc DESIGN.orv OUT.nc [options]: Misc > NC program's text, the dialog's fields as options
// (cli_nc_options.h). Nothing is written when the settings are refused.
int RunNc(std::span<const std::string> arguments, Streams streams);
// place-stones DESIGN.orv OUT.orv --at X,Y,Z|--along N [...]: Misc > Setting, saved as OUT.
int RunPlaceStones(std::span<const std::string> arguments, Streams streams);

// database [FOLDER]: the catalogue's levels and designs as File > Database reads them, with
// what is missing or refused; kExitDamaged when anything is.
int RunDatabase(std::span<const std::string> arguments, Streams streams);

// ring-blank OUT.orv [--system us|uk|eu|jp] [--size S] [--width W] [--thickness T]
// [--profile flat|comfort|d]: Surface > Ring Blank's band saved as OUT, picked; refusals exit 2.
int RunRingBlank(std::span<const std::string> arguments, Streams streams);

}  // namespace orvane::cli
