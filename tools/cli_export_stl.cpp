// orvane-cli export-stl: a design file written as an ASCII STL solid.

#include "cli_commands.h"
#include "exchange/stl_writer.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/gem_library_loader.h"
#include "shell/program_directory.h"

namespace orvane::cli {

int RunExportStl(std::span<const std::string> arguments, Streams streams) {
    if (arguments.size() != 2) {
        streams.err << "usage: orvane-cli export-stl DESIGN.orv OUT.stl\n";
        return kExitUsage;
    }
    const std::string& path = arguments[0];
    CObjectChain chain;
    if (const int status = ReadDesignArgument(path, chain, streams); status != kExitOk)
        return status;
    // Jewels are written with the same gems the program would cut them from.
    CGemLibrary gems;
    SetCurrentGemLibrary(&gems);
    LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
    CStlWriter writer(gems);
    for (const auto& object : chain.Objects())
        writer.ExportObject(*object);
    SetCurrentGemLibrary(nullptr);
    if (!WriteStlFile(arguments[1], writer.Document())) {
        streams.err << "orvane-cli: " << arguments[1] << ": cannot write the file\n";
        return kExitUnreadable;
    }
    if (chain.m_droppedRecords > 0) {
        streams.err << "orvane-cli: " << path << ": damaged; " << chain.m_droppedRecords
                    << " record(s) dropped\n";
        return kExitDamaged;
    }
    return kExitOk;
}

}  // namespace orvane::cli
