// The exchange formats as two tables, one row per writer and per reader: the entry of the file
// dialog's filter, the suffix and the function. File > Export and Import and orvane-cli only
// look rows up here, so a new format is one row.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "exchange/bitmap_trace.h"
#include "exchange/export_result.h"
#include "exchange/import_result.h"
#include "exchange/print_solids.h"
#include "geometry/matrix4f.h"

namespace orvane {

class CGemLibrary;
class CModelObject;
class CObjectList;
class CProgress;

// The export types in the order of the save dialog's filter; the value is the 1-based filter
// entry, which File > Export remembers for the run of the program.
// The print-ready solids follow the six mesh and curve formats.
enum class ExportType : int {
    DxfFaces = 1,
    DxfMeshes,
    DxfCurves,
    Iges,
    Rib,
    Stl,
    SolidStl,
    SolidStlBinary,
    ThreeMf,
    Obj
};
// The import types in the order of the open dialog's filter, numbered the same way.
enum class ImportType : int { Dxf = 1, Bitmap };

// What a writer is given: the chain to write (every object, whatever its state; the caller
// purges the deleted ones first), the view the RIB scene is seen through (row-major, as a
// viewport holds it) and the gem library the jewels are written from.
struct ExportSource {
    const CModelObject* first = nullptr;
    Matrix4f view;
    const CGemLibrary& gems;
    // The tolerance, parts and thin-wall thickness of the print-ready solids.
    PrintOptions print{};
};

struct ExportFormat {
    ExportType type;
    std::string_view filterText;  // the filter entry's description, "DXF (*.dxf) PolyLine"
    std::string_view suffix;      // without the dot; filters "*.suffix" and fills in a bare name
    std::string_view name;        // orvane-cli's name of the format: "faces", "iges", "stl"
    // Reports to progress as it goes and stops when it asks to (ExportResult::cancelled).
    ExportResult (*write)(const ExportSource& source, const std::string& path, CProgress& progress);
    // True for the print-ready solids, which ask for their options (ExportSource::print) first.
    bool printOptions = false;
};

// What a reader is given: the list it appends to and the world plane a picture is laid in.
struct ImportTarget {
    CObjectList& list;
    PicturePlane plane = PicturePlane::XY;
};

// The plane of a view's screen: the one across the world axis the view sees edge-on (front X/Z,
// right Y/Z, top X/Y; the 3D view as it leans).
PicturePlane PlaneOfView(const Matrix4f& view);

struct ImportFormat {
    ImportType type;
    std::string_view filterText;  // "Windows BMP (*.bmp)"
    std::string_view suffix;
    // Reports to progress as it goes; when it asks to stop, appends nothing.
    ImportResult (*read)(const std::string& path, ImportTarget target, CProgress& progress);
};

// Every writer, in the order of the filter entries (the row of type t is at index t - 1).
std::span<const ExportFormat> ExportFormats();
std::span<const ImportFormat> ImportFormats();

// The row of a type; a value outside the enumerators (a damaged remembered value) gives the
// first row.
const ExportFormat& ExportFormatOf(ExportType type);
const ImportFormat& ImportFormatOf(ImportType type);
// The row of a 1-based filter entry as a file dialog reports it; nullptr for 0 (the dialog
// could not tell) or any entry outside the table.
const ExportFormat* ExportFormatAtEntry(int entry);
const ImportFormat* ImportFormatAtEntry(int entry);

// The file dialog filters, "Description|*.suffix|" for every row in order.
std::string ExportFilter();
std::string ImportFilter();

// path, with ".suffix" added when its file name has no suffix of its own; a name that has
// one keeps it, whatever it is (the chosen filter entry, not the name, picks the format).
std::string WithDefaultSuffix(const std::string& path, std::string_view suffix);

}  // namespace orvane
