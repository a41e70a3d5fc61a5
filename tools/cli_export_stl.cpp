// orvane-cli export-stl: a design file written as an ASCII STL solid.

#include "cli_commands.h"
#include "exchange/stl_writer.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/gem_library_loader.h"
#include "model/object_list.h"
#include "shell/program_directory.h"

namespace orvane::cli {

// Exports one design as an ASCII STL file. The design is read first, so an unusable input returns
// before the gem library is loaded or the output is touched. Its objects then move into a list
// that the writer walks from the first one. A partly damaged design is still written, and the loss
// is reported afterwards through the exit status.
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
    // Registered before the load, which receives only the path. From here to the reset below there
    // must be no early return, or the pointer would outlive the local gems.
    SetCurrentGemLibrary(&gems);
    LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
    // Saved while the chain still holds its objects; the value is needed only after the write.
    const int dropped = chain.m_droppedRecords;
    CObjectList list;
    for (auto& object : chain.ReleaseObjects())
        list.AppendObject(std::move(object));
    const ExportResult result = ExportStl(list.First(), arguments[1], gems);
    SetCurrentGemLibrary(nullptr);
    if (!result.written) {
        streams.err << "orvane-cli: " << arguments[1] << ": cannot write the file: " << result.error
                    << "\n";
        return kExitUnreadable;
    }
    // Tested after the write, so kExitDamaged also tells the caller that the output file exists.
    if (dropped > 0) {
        streams.err << "orvane-cli: " << path << ": damaged; " << dropped << " record(s) dropped\n";
        return kExitDamaged;
    }
    return kExitOk;
}

}  // namespace orvane::cli
