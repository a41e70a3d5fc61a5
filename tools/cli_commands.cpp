// The subcommand table and the dispatch with its usage text.
#include "cli_commands.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <stdexcept>
#include <vector>

#include "model/byte_stream.h"
#include "shell/build_info.h"

namespace orvane::cli {
namespace {

// Finds the handler for the first command-line word and reads designs for the handlers. RunCli
// answers help and version requests itself, then looks the word up in this table and passes the
// remaining arguments to the row's function, whose return value becomes the exit status. The usage
// text is built from the same rows, so a row changes dispatch and help together. ReadDesignInto
// and ReadDesignArgument take a file or standard input and turn a failed read into a message and a
// status, while damage in a readable design is reported separately through ReportDroppedRecords.
constexpr CliCommand kCommands[] = {
    {"info", "DESIGN.orv|-",
     "list the objects of a design (- reads it from standard input), nested operands indented",
     RunInfo},
    {"export-stl", "DESIGN.orv|- OUT.stl|-",
     "write the surfaces, meshes, bodies and jewels as ASCII STL (OUT - to standard output)",
     RunExportStl},
    {"export-dxf", "faces|meshes|curves DESIGN.orv|- OUT.dxf|-",
     "write the model as DXF triangles or polyface meshes, or its curves as point lists\n"
     "      (OUT - to standard output)",
     RunExportDxf},
    {"export-iges", "DESIGN.orv|- OUT.igs|-",
     "write the surfaces, those of bodies too, as IGES B-spline and trimmed surfaces\n"
     "      (OUT - to standard output)",
     RunExportIges},
    {"export-rib", "DESIGN.orv|- OUT.rib|- [--view front|right|top|3d]",
     "write the surfaces as a RenderMan scene seen through that view as Reset view sets it\n"
     "      (default 3d; OUT - to standard output)",
     RunExportRib},
    {"import", "DRAWING.dxf|PICTURE.bmp OUT.orv [--view front|right|top]",
     "File > Import on an empty design, saved as OUT: the drawing's lines, arcs, circles and\n"
     "      polylines, or the dark areas of a picture as outlines in the plane of that view's\n"
     "      screen (default top, X/Y, where File > Import in the window lays a picture)",
     RunImport},
    {"volume", "DESIGN.orv [--resolution R] [--density D]",
     "estimate the volume of the solids and the mass at density D as Misc > Volume / Mass\n"
     "      does (defaults 0.05 and 1), solids that touch or overlap counted once",
     RunVolume},
    {"report", "DESIGN.orv [--resolution R] [--json]",
     "the metal's volume and its mass in grams for each alloy, the same for each solid\n"
     "      object (its material's alloy when the name gives one), and each jewel's cut,\n"
     "      size and estimated carats, and the ring size of each picked band; the design's\n"
     "      unit is the millimetre",
     RunReport},
    {"render",
     "DESIGN.orv OUT.bmp|OUT.png [--view front|right|top|3d] [--size WIDTHxHEIGHT]\n"
     "      [--antialias 1|2|3] [--outline [--sensitivity N]]\n"
     "      [--background PICTURE.bmp [--fit actual|width|height|stretch|auto]]",
     "the bitmap Misc > Render to file writes of that view (default 3d) as Reset view sets it\n"
     "      and zoomed to fit the model as Zoom All does: 640x480, anti-alias 1, a Color\n"
     "      Image, or with --outline the outline drawing at sensitivity N (1 to 100, 10);\n"
     "      --background shows the picture behind the model as View > Background does, fitted\n"
     "      as --fit says (default actual); a name ending in .png is written as PNG",
     RunRender},
    {"thumbnail", "--size N DESIGN.orv OUT.png",
     "an N x N PNG (N 1 to 4096) of the 3D view zoomed to fit, as render draws it, for\n"
     "      file managers (orvane.thumbnailer calls it)",
     RunThumbnail},
    {"slice",
     "DESIGN.orv OUT.slc [--thickness MM] [--object-unit mm|inch] [--output-unit mm|inch]\n"
     "      [--no-auto-xy] [--no-auto-z]",
     "cut the solids into layers and write them as a binary SLC file, the same bytes as\n"
     "      Misc > Cut into Slices (defaults 0.0127 mm layers, mm, automatic offsets)",
     RunSlice},
    {"nc",
     "DESIGN.orv OUT.nc|- [--box X1,Y1,Z1,X2,Y2,Z2] [--fine X,Y,Z] [--rough Y,Z]\n"
     "      [--tool ball|flat] [--diameter D] [--offset R] [--rounding G] [--scale S]\n"
     "      [--passes all|rough|fine] [--negative]",
     "write the milling program of Misc > NC program (defaults as its dialog: box\n"
     "      -10,-10,-10,10,10,10, fine 0.1,0.1,0.1, rough 1,1, ball tool of diameter 1, offset 0,\n"
     "      rounding 0.001, scale 1, all passes, positive mould); nothing is written when the\n"
     "      settings are refused (exit 2) or the file cannot be written (exit 5)",
     RunNc},
    {"export-solid",
     "DESIGN.orv|- OUT.stl|OUT.3mf|OUT.obj [--binary] [--tolerance T]\n"
     "      [--parts metal|stones|both] [--thin-wall T]",
     "write what the screen shows as closed solids: the Boolean bodies applied, the metal\n"
     "      united into one body, the stones (jewels) apart; the format from OUT's suffix\n"
     "      (STL as ASCII unless --binary), tolerance T mm (default 0: the display steps),\n"
     "      both parts by default; checked first: every body closed, manifold and of positive\n"
     "      volume (else nothing is written, status 5), walls thinner than --thin-wall\n"
     "      (default 0.6 mm) and a body in separate pieces listed as warnings",
     RunExportSolid},
    {"database", "[FOLDER]",
     "list the model database's catalogue as File > Database browses it: each level and\n"
     "      design from FOLDER's orvn.lib (default: the program's own catalogue, the user's\n"
     "      rewritten indexes first), nested levels indented, with what is missing or\n"
     "      refused; exit 3 when anything is, 1 when there is no top level",
     RunDatabase},
    {"place-stones",
     "DESIGN.orv OUT.orv --at X,Y,Z|--along N [--cut NAME] [--size S] [--depth D] [--seat]\n"
     "      [--clearance C] [--prongs 0|2|3|4|6] [--prong-diameter D] [--tapered] [--count N]\n"
     "      [--sizes MIN,MAX] [--gap G] [--facing X,Y,Z]",
     "Misc > Setting on a design, saved as OUT: one stone on the surface nearest X,Y,Z\n"
     "      (facing that point), or a pavé row along the design's N-th object, a curve, on\n"
     "      the surface nearest it (N as info counts, from 1); sizes in mm across the girdle\n"
     "      (defaults: round, 6.5, depth 0, no seat, clearance 0.05, no prongs, prong\n"
     "      diameter 0.5, as many as fit of 1.5 to 1.5 with a gap of 0.2); refused values\n"
     "      write nothing (exit 2)",
     RunPlaceStones},
    {"ring-blank",
     "OUT.orv [--system us|uk|eu|jp] [--size S] [--width W] [--thickness T]\n"
     "      [--profile flat|comfort|d]",
     "write a design holding the band Surface > Ring Blank makes, picked: the ring size S\n"
     "      in that system (default US 7; UK as a letter such as N, N 1/2 or Z+2), W mm wide\n"
     "      (4) and T mm thick (1.6), flat, comfort fit (default) or D-shaped; a size, width\n"
     "      or thickness that makes no band is refused (exit 2) and nothing is written",
     RunRingBlank},
};

// Puts the name and arguments on one line and the summary under it, indented by six spaces. Only
// the first summary line gets that indent here, so a row whose text wraps carries its own six
// spaces after each newline.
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
    // The statuses are written out by hand and repeat the kExit constants of cli_commands.h, so a
    // new or changed code has to be entered in both places.
    out << "\nThe exports write the same bytes as File > Export with the same entry; what a\n"
           "format leaves out is said on standard error. A DESIGN of - is read from standard\n"
           "input and an export's OUT of - is streamed to standard output, for pipelines.\n"
           "\nWhen standard error is a terminal, the exports and the import show how far they\n"
           "are there, as one line updated in place (\"orvane-cli: OUT.stl: 42%\"); otherwise\n"
           "they write no progress at all.\n"
           "\nexit status: 0 done, 1 input unreadable or not a design, or nothing in it to\n"
           "import, 2 bad usage, 3 read with damaged records dropped, 4 not enough memory,\n"
           "5 the output file could not be written, 6 written without the facets or lines\n"
           "whose numbers are not finite, 7 no estimate (nothing encloses a volume, or the\n"
           "resolution is too fine for the design, or too many slice samples), 8 the slice\n"
           "file was ended early and holds only the layers up to the level it names\n";
}

}  // namespace

// The span refers to a constexpr array with static storage, so callers may keep it for the life of
// the program.
std::span<const CliCommand> CliCommands() {
    return kCommands;
}

int RunCli(std::span<const std::string> arguments, Streams streams) {
    // A call without arguments is a usage error: the text goes to the error stream with status 2,
    // while a request for help sends the same text to the output stream with status 0. This check
    // has to come first, because the tests after it read arguments[0].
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
        // Help is answered here only when it is the sole argument after the command. In "render
        // a.orv --help" there are three arguments, so the option goes to the handler like any
        // other.
        if (arguments.size() == 2 && (arguments[1] == "--help" || arguments[1] == "-h")) {
            PrintCommand(command, streams.out);
            return kExitOk;
        }
        // A design too large for the memory stops the command, never the program unreported.
        try {
            // The handler sees the arguments without its own name: "info ring.orv" gives RunInfo a
            // span of one, "ring.orv". The span is a view of the caller's strings, not a copy.
            return command.run(arguments.subspan(1), streams);
        } catch (const std::bad_alloc&) {
        } catch (const std::length_error&) {
        }
        // Reached only when one of the two empty handlers caught an exception, since a normal run
        // returns inside the try. std::length_error is included because a standard container
        // throws it when asked to grow past its maximum size; other exceptions leave RunCli.
        streams.err << "orvane-cli: " << command.name << ": not enough memory; nothing written\n";
        return kExitNoMemory;
    }
    streams.err << "orvane-cli: unknown command '" << arguments[0] << "'\n";
    PrintUsage(streams.err);
    return kExitUsage;
}

namespace {

// All of in, as ReadDesignFile reads a whole file: not opened when it cannot be read to its end
// or holds more than a design file may.
DesignFileRead ReadDesignStream(std::istream& in, CObjectChain& chain) {
    std::vector<std::uint8_t> bytes;
    char block[65536];
    // A final short block makes read fail yet still leaves its bytes counted in gcount, so both
    // are tested. With 70000 bytes the first pass takes 65536, the second fails but delivers 4464,
    // and the third finds gcount at 0 and ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        bytes.insert(bytes.end(), block, block + in.gcount());
        // Checked after each block, so an endless stream is given up at most one block past the
        // limit instead of filling the memory. Exactly kMaxReadableFile bytes are still accepted.
        if (bytes.size() > kMaxReadableFile)
            return {};
    }
    // Reaching the end sets eofbit and failbit, which is normal here. badbit means the stream
    // broke, and the bytes collected so far may be only the front of a design.
    if (in.bad())
        return {};
    CByteReader reader(bytes);
    // The bytes were read, so opened is true even for empty input. Whether they form a design is
    // told by the count from ReadDesign, which ReadDesignArgument tests for a negative value.
    return {true, ReadDesign(reader, chain)};
}

}  // namespace

int ReadDesignArgument(const std::string& path, CObjectChain& chain, Streams streams) {
    // Cleared so that a value left by an earlier call is not reported as the reason for this
    // failure. If it is still 0 when the message is written, the bracketed reason is omitted.
    errno = 0;
    const DesignFileRead read = path == kStandardStreamArgument
                                    ? ReadDesignStream(streams.in, chain)
                                    : ReadDesignFile(path, chain);
    if (!read.opened) {
        streams.err << "orvane-cli: " << ArgumentName(path, "standard input")
                    << ": cannot read the file"
                    << (errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : "") << '\n';
        return kExitUnreadable;
    }
    if (read.count < 0) {
        streams.err << "orvane-cli: " << ArgumentName(path, "standard input")
                    << ": not a design file (invalid file format)\n";
        return kExitUnreadable;
    }
    // Dropped records do not change this status; the caller has to look at chain.m_droppedRecords
    // to learn of them.
    return kExitOk;
}

bool ReportDroppedRecords(const std::string& design, int droppedRecords, Streams streams) {
    if (droppedRecords <= 0)
        return false;
    streams.err << "orvane-cli: " << ArgumentName(design, "standard input") << ": damaged; "
                << droppedRecords << " record(s) dropped\n";
    return true;
}

int ReadDesignInto(const std::string& path, CObjectList& list, int& droppedRecords,
                   Streams streams) {
    CObjectChain chain;
    // On failure the function leaves before touching list and droppedRecords, so both keep the
    // caller's values, and the message is already printed.
    if (const int status = ReadDesignArgument(path, chain, streams); status != kExitOk)
        return status;
    // Read before ReleaseChain hands the objects over, and passed out separately because the local
    // chain ends with this function.
    droppedRecords = chain.m_droppedRecords;
    list.AppendChain(chain.ReleaseChain());
    return kExitOk;
}

}  // namespace orvane::cli
