// The rows of the export and import tables and the lookups over them. Each row's function
// hands its writer or reader what it needs from the source or target.
#include "exchange/exchange_formats.h"

#include "exchange/bitmap_trace.h"
#include "exchange/dxf_reader.h"
#include "exchange/dxf_writer.h"
#include "exchange/iges_writer.h"
#include "exchange/rib_writer.h"
#include "exchange/solid_export.h"
#include "exchange/stl_writer.h"
#include "model/gem_library.h"
#include "modelling/curve_shapes.h"

namespace orvane {
namespace {

// Turns a chosen file format into a call of its reader or writer, through two constant tables that
// hold one function pointer per row. A caller finds a row by type or by 1-based filter entry and
// calls its function, which unpacks the source or target into the arguments that one writer or
// reader takes. Entry n has to sit at index n - 1, and this is checked at compile time. The dialog
// filters are built from the same rows in the same order, so the entry number a dialog reports
// leads back to the right row.
ExportResult WriteDxfFaces(const ExportSource& source, const std::string& path,
                           CProgress& progress) {
    return ExportDxfFaces(source.first, path, source.gems, progress);
}
ExportResult WriteDxfMeshes(const ExportSource& source, const std::string& path,
                            CProgress& progress) {
    return ExportDxfMeshes(source.first, path, source.gems, progress);
}
ExportResult WriteDxfCurves(const ExportSource& source, const std::string& path,
                            CProgress& progress) {
    return ExportCurveLists(source.first, path, progress);
}
ExportResult WriteIges(const ExportSource& source, const std::string& path, CProgress& progress) {
    return ExportIges(source.first, path, progress);
}
ExportResult WriteRib(const ExportSource& source, const std::string& path, CProgress& progress) {
    return ExportRib(source.first, path, source.view, progress);
}
ExportResult WriteStl(const ExportSource& source, const std::string& path, CProgress& progress) {
    return ExportStl(source.first, path, source.gems, progress);
}

// A table row holds a plain function pointer with no room for a SolidFormat, so each of the four
// wrappers below fixes one. This is the only path that hands on source.print.
ExportResult WriteSolid(const ExportSource& source, const std::string& path, SolidFormat format,
                        CProgress& progress) {
    return ExportSolidResult(source.first, path, format, source.gems, source.print, progress);
}
ExportResult WriteSolidStl(const ExportSource& source, const std::string& path,
                           CProgress& progress) {
    return WriteSolid(source, path, SolidFormat::AsciiStl, progress);
}
ExportResult WriteSolidStlBinary(const ExportSource& source, const std::string& path,
                                 CProgress& progress) {
    return WriteSolid(source, path, SolidFormat::BinaryStl, progress);
}
ExportResult Write3mfSolid(const ExportSource& source, const std::string& path,
                           CProgress& progress) {
    return WriteSolid(source, path, SolidFormat::ThreeMf, progress);
}
ExportResult WriteObjSolid(const ExportSource& source, const std::string& path,
                           CProgress& progress) {
    return WriteSolid(source, path, SolidFormat::Obj, progress);
}

}  // namespace

// Screen axis 2 is matched to a world axis, and the picture lies in the two that remain: axis 1
// gives XZ. The default takes axis 2 and any other value, so a plane always comes back.
PicturePlane PlaneOfView(const Matrix4f& view) {
    switch (WorldAxisOfScreen(view, 2)) {
        case 0:
            return PicturePlane::YZ;
        case 1:
            return PicturePlane::XZ;
        default:
            return PicturePlane::XY;
    }
}

namespace {

// Only the list is used here; target.plane matters to the bitmap reader alone.
ImportResult ReadDxf(const std::string& path, ImportTarget target, CProgress& progress) {
    return ImportDxf(path, target.list, progress);
}

ImportResult ReadBitmap(const std::string& path, ImportTarget target, CProgress& progress) {
    return ImportBitmap(path, target.list, progress, target.plane);
}

// A new row goes at the same place as its enumerator. Rows that leave out the last member get
// printOptions false; the ones written through WriteSolid set it.
constexpr ExportFormat kExportFormats[] = {
    {ExportType::DxfFaces, "DXF (*.dxf) 3DFace", "dxf", "faces", WriteDxfFaces},
    {ExportType::DxfMeshes, "DXF (*.dxf) PolyLine", "dxf", "meshes", WriteDxfMeshes},
    {ExportType::DxfCurves, "DXF (*.dxf) Curves", "dxf", "curves", WriteDxfCurves},
    {ExportType::Iges, "IGES (*.igs)", "igs", "iges", WriteIges},
    {ExportType::Rib, "RIB (*.rib)", "rib", "rib", WriteRib},
    {ExportType::Stl, "STL (*.stl)", "stl", "stl", WriteStl},
    {ExportType::SolidStl, "STL solid (*.stl)", "stl", "solid-stl", WriteSolidStl, true},
    {ExportType::SolidStlBinary, "STL solid, binary (*.stl)", "stl", "solid-stl-binary",
     WriteSolidStlBinary, true},
    {ExportType::ThreeMf, "3MF (*.3mf)", "3mf", "3mf", Write3mfSolid, true},
    {ExportType::Obj, "OBJ (*.obj)", "obj", "obj", WriteObjSolid, true},
};

constexpr ImportFormat kImportFormats[] = {
    {ImportType::Dxf, "DXF (*.dxf)", "dxf", ReadDxf},
    {ImportType::Bitmap, "Windows BMP (*.bmp)", "bmp", ReadBitmap},
};

// Every row sits at the index of its filter entry, so a type is found by its value.
constexpr bool InFilterOrder() {
    // Enumerators count from 1 and rows from 0, so DxfCurves, with value 3, must be at index 2. A
    // row out of place stops the build instead of picking another format's writer.
    for (std::size_t i = 0; i < std::size(kExportFormats); ++i)
        if (static_cast<std::size_t>(kExportFormats[i].type) != i + 1)
            return false;
    for (std::size_t i = 0; i < std::size(kImportFormats); ++i)
        if (static_cast<std::size_t>(kImportFormats[i].type) != i + 1)
            return false;
    return true;
}
static_assert(InFilterOrder(), "the rows must follow the filter entries");

template <typename Row>
const Row* RowAtEntry(std::span<const Row> rows, int entry) {
    // The range is checked before the subtraction, as entry 0 would otherwise wrap to a huge
    // index. With the two import rows, entries 1 and 2 pass and 3 gives nullptr. The pointer
    // returned leads into a static table, so it stays valid for the whole run.
    if (entry < 1 || entry > static_cast<int>(rows.size()))
        return nullptr;
    return &rows[static_cast<std::size_t>(entry - 1)];
}

// Each row adds a description and a pattern, both closed by a bar, so the import rows give "DXF
// (*.dxf)|*.dxf|Windows BMP (*.bmp)|*.bmp|".
template <typename Row>
std::string FilterOf(std::span<const Row> rows) {
    std::string filter;
    for (const Row& row : rows) {
        filter.append(row.filterText);
        filter.append("|*.");
        filter.append(row.suffix);
        filter += '|';
    }
    return filter;
}

}  // namespace

std::span<const ExportFormat> ExportFormats() {
    return kExportFormats;
}

std::span<const ImportFormat> ImportFormats() {
    return kImportFormats;
}

const ExportFormat& ExportFormatOf(ExportType type) {
    const ExportFormat* row = RowAtEntry(ExportFormats(), static_cast<int>(type));
    return row != nullptr ? *row : kExportFormats[0];
}

const ImportFormat& ImportFormatOf(ImportType type) {
    const ImportFormat* row = RowAtEntry(ImportFormats(), static_cast<int>(type));
    return row != nullptr ? *row : kImportFormats[0];
}

const ExportFormat* ExportFormatAtEntry(int entry) {
    return RowAtEntry(ExportFormats(), entry);
}

const ImportFormat* ImportFormatAtEntry(int entry) {
    return RowAtEntry(ImportFormats(), entry);
}

std::string ExportFilter() {
    return FilterOf(ExportFormats());
}

std::string ImportFilter() {
    return FilterOf(ImportFormats());
}

std::string WithDefaultSuffix(const std::string& path, std::string_view suffix) {
    // Only the part after the last slash is searched, so a dot in a folder's name does not pass
    // for a suffix: "jobs.v2/ring" still becomes "jobs.v2/ring.dxf".
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name =
        std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    // A leading dot names a hidden file, not a suffix.
    const std::size_t dot = name.find_last_of('.');
    // An empty name, as in a path ending with a slash, is returned unchanged. A suffix needs a
    // character on both sides of its dot: "ring.old" is kept, while ".ring" and "ring." go on to
    // get one.
    if (name.empty() || (dot != std::string_view::npos && dot > 0 && dot + 1 < name.size()))
        return path;
    std::string named = path;
    // A name that already ends in a dot gets no second one, so "ring." becomes "ring.dxf". The
    // empty name has returned above, so back() has a character to read.
    if (named.back() != '.')
        named += '.';
    named.append(suffix);
    return named;
}

}  // namespace orvane
