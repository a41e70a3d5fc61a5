// The subcommand table and the dispatch with its usage text.
#include "cli_commands.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "shell/build_info.h"

namespace orvane::cli {
namespace {

constexpr CliCommand kCommands[] = {
    {"info", "DESIGN.orv", "list the objects of a design, nested operands indented", RunInfo},
    {"export-stl", "DESIGN.orv OUT.stl",
     "write the surfaces, meshes, bodies and jewels as ASCII STL", RunExportStl},
    {"export-dxf", "faces|meshes|curves DESIGN.orv OUT.dxf",
     "write the model as DXF triangles or polyface meshes, or its curves as point lists",
     RunExportDxf},
    {"export-iges", "DESIGN.orv OUT.igs",
     "write the surfaces, those of bodies too, as IGES B-spline and trimmed surfaces",
     RunExportIges},
    {"export-rib", "DESIGN.orv OUT.rib [--view front|right|top|3d]",
     "write the surfaces as a RenderMan scene seen through that view as Reset view sets it\n"
     "      (default 3d)",
     RunExportRib},
    {"import", "DRAWING.dxf|PICTURE.bmp OUT.orv [--view front|right|top]",
     "File > Import on an empty design, saved as OUT: the drawing's lines, arcs, circles and\n"
     "      polylines, or the dark areas of a picture as outlines in the plane of that view's\n"
     "      screen (default top, X/Y, where File > Import in the window lays a picture)",
     RunImport},
};

void PrintCommand(const CliCommand& command, std::ostream& out) {
    out << "  " << command.name << ' ' << command.arguments << "\n      " << command.summary
        << '\n';
}

void PrintUsage(std::ostream& out) {
    out << "usage: orvane-cli COMMAND ARGUMENTS...\n"
           "       orvane-cli --help\n"
           "       orvane-cli --version\n"
           "       orvane-cli COMMAND --help\n\ncommands:\n";
    for (const CliCommand& command : kCommands)
        PrintCommand(command, out);
    out << "\nThe exports write the same bytes as File > Export with the same entry; what a\n"
           "format leaves out is said on standard error.\n"
           "\nexit status: 0 done, 1 input unreadable or not a design, or nothing in it to\n"
           "import, 2 bad usage, 3 read with damaged records dropped, 4 not enough memory,\n"
           "5 the output file could not be written, 6 written without the facets or lines\n"
           "whose numbers are not finite\n";
}

}  // namespace

std::span<const CliCommand> CliCommands() {
    return kCommands;
}

int RunCli(std::span<const std::string> arguments, Streams streams) {
    if (arguments.empty()) {
        PrintUsage(streams.err);
        return kExitUsage;
    }
    if (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help") {
        PrintUsage(streams.out);
        return kExitOk;
    }
    if (arguments[0] == "--version") {
        streams.out << "orvane-cli " << kProgramVersion << '\n';
        return kExitOk;
    }
    for (const CliCommand& command : kCommands) {
        if (arguments[0] != command.name)
            continue;
        if (arguments.size() == 2 && (arguments[1] == "--help" || arguments[1] == "-h")) {
            PrintCommand(command, streams.out);
            return kExitOk;
        }
        // A design too large for the memory stops the command, never the program unreported.
        try {
            return command.run(arguments.subspan(1), streams);
        } catch (const std::bad_alloc&) {
        } catch (const std::length_error&) {
        }
        streams.err << "orvane-cli: " << command.name << ": not enough memory; nothing written\n";
        return kExitNoMemory;
    }
    streams.err << "orvane-cli: unknown command '" << arguments[0] << "'\n";
    PrintUsage(streams.err);
    return kExitUsage;
}

int ReadDesignArgument(const std::string& path, CObjectChain& chain, Streams streams) {
    errno = 0;
    const DesignFileRead read = ReadDesignFile(path, chain);
    if (!read.opened) {
        streams.err << "orvane-cli: " << path << ": cannot read the file"
                    << (errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : "") << '\n';
        return kExitUnreadable;
    }
    if (read.count < 0) {
        streams.err << "orvane-cli: " << path << ": not a design file (invalid file format)\n";
        return kExitUnreadable;
    }
    return kExitOk;
}

}  // namespace orvane::cli
