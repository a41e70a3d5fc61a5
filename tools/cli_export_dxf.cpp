// orvane-cli export-dxf: a design file written as DXF faces, polyface meshes or curve lists.

#include "cli_commands.h"
#include "exchange/dxf_writer.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/gem_library_loader.h"
#include "model/object_list.h"
#include "shell/program_directory.h"

namespace orvane::cli {

// Exports one design as DXF in the form named by the first argument. The arguments are checked
// before anything is opened, then the design is read into a chain whose objects are moved into a
// list for the writer. A gem library local to the function is made current for the duration of the
// write. Damage found while reading does not stop the export; it is reported after a successful
// write and changes only the exit status.
int RunExportDxf(std::span<const std::string> arguments, Streams streams) {
    // The count comes first, so the short-circuit keeps arguments[0] from being read when the span
    // is empty.
    const bool known =
        arguments.size() == 3 &&
        (arguments[0] == "faces" || arguments[0] == "meshes" || arguments[0] == "curves");
    if (!known) {
        streams.err << "usage: orvane-cli export-dxf faces|meshes|curves DESIGN.orv OUT.dxf\n";
        return kExitUsage;
    }
    const std::string& path = arguments[1];
    CObjectChain chain;
    if (const int status = ReadDesignArgument(path, chain, streams); status != kExitOk)
        return status;
    const int dropped = chain.m_droppedRecords;
    CObjectList list;
    // Ownership moves object by object into the list, which must live until the writer has
    // finished with list.First().
    for (auto& object : chain.ReleaseObjects())
        list.AppendObject(std::move(object));
    // Jewels are written with the same gems the program would cut them from.
    CGemLibrary gems;
    SetCurrentGemLibrary(&gems);
    LoadGemLibrary(ProgramDirectory() + kGemLibraryFileName);
    const std::string& out = arguments[2];
    // With the name already checked, the last branch can only be "curves". That writer takes no
    // gem library, unlike the other two.
    const ExportResult result = arguments[0] == "faces" ? ExportDxfFaces(list.First(), out, gems)
                                : arguments[0] == "meshes"
                                    ? ExportDxfMeshes(list.First(), out, gems)
                                    : ExportCurveLists(list.First(), out);
    // The current pointer refers to a local, so it is cleared before any of the returns below
    // destroys gems.
    SetCurrentGemLibrary(nullptr);
    if (!result.written) {
        streams.err << "orvane-cli: " << out << ": cannot write the file: " << result.error << "\n";
        return kExitUnreadable;
    }
    if (dropped > 0) {
        streams.err << "orvane-cli: " << path << ": damaged; " << dropped << " record(s) dropped\n";
        return kExitDamaged;
    }
    return kExitOk;
}

}  // namespace orvane::cli
