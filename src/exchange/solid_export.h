// The print-ready export of a model: its bodies made (print_solids.h), checked before anything
// is written, and written in one of the solid formats to a safe replacement of the path.
#pragma once

#include <optional>
#include <string>

#include "exchange/export_result.h"
#include "exchange/print_solids.h"
#include "exchange/solid_file_writers.h"

namespace orvane {

// The format a path's suffix names (.stl, .3mf, .obj, any case); STL is ASCII unless binary.
std::optional<SolidFormat> SolidFormatOfPath(const std::string& path, bool binary);

// What the check before writing found, body by body.
struct SolidCheck {
    // False when a body is open, not manifold or of no positive volume: nothing is written.
    bool sound = true;
    // "1 body, closed and manifold, 1234.5 mm3" or why a body is not sound.
    std::string line;
    // "4 places thinner than 0.6 mm, the thinnest 0.42 mm, in metal"; empty when none.
    std::string thinWalls;
    // "metal in 5 separate pieces" for each body that does not hold together (a prong that
    // misses the band, a part placed apart): a caster would get them loose; empty when none.
    std::string pieces;
};
SolidCheck CheckPrintBodies(const PrintSolids& solids, double thinWall);

struct SolidExportResult {
    ExportResult file;  // leftOut names the objects that could not be made solid
    SolidCheck check;
    long facets = 0;
};

// ExportSolid's result as File > Export reports it: the check's line in check, and when nothing
// was written, what was left out in the error too.
ExportResult ExportSolidResult(const CModelObject* first, const std::string& path,
                               SolidFormat format, const CGemLibrary& gems,
                               const PrintOptions& options, CProgress& progress);

SolidExportResult ExportSolid(const CModelObject* first, const std::string& path,
                              SolidFormat format, const CGemLibrary& gems,
                              const PrintOptions& options, CProgress& progress);

}  // namespace orvane
