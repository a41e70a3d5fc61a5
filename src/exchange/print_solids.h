// The solids a print-ready export writes: every solid object of a model tessellated into a
// closed mesh, its Boolean bodies evaluated exactly, the metal united into one body and the
// stones (the top-level jewels) kept as bodies of their own.
#pragma once

#include <string>
#include <vector>

#include "exchange/solid_mesh.h"

namespace orvane {

class CGemLibrary;
class CModelObject;
class CProgress;

enum class PrintParts { Metal, Stones, Both };

struct PrintOptions {
    // Largest distance of the mesh from the surfaces, in millimetres; 0 keeps each surface's
    // display steps.
    double tolerance = 0;
    PrintParts parts = PrintParts::Both;
    // Walls thinner than this are listed as a warning; 0 looks for none.
    double thinWall = 0.6;
};

struct PrintBody {
    std::string name;  // its material's name
    SolidMesh mesh;
};

struct PrintSolids {
    std::vector<PrintBody> bodies;
    // "object 3 could not be made solid: its operand 2 is not closed", one per object left out.
    std::vector<std::string> leftOut;
    // True when progress asked to stop; bodies is then empty.
    bool cancelled = false;
};

// The bodies of first's chain with gems for the jewels, reported to progress object by object.
PrintSolids BuildPrintSolids(const CModelObject* first, const CGemLibrary& gems,
                             const PrintOptions& options, CProgress& progress);

}  // namespace orvane
