// The line that tells the user which objects an export has no form for, and which trim loops
// it had to leave out, shared by every writer of the Export command.
#pragma once

#include <string>
#include <vector>

#include "model/object_state.h"

namespace orvane {

class CModelObject;

// Which object types a format writes (surfaces, polygon meshes, jewels, curves); blocks and
// Boolean bodies are judged by what they hold. T-lines and lights have no form in any format.
struct ExportForms {
    const char* formatName = "";  // "IGES", "RIB", "STL", "DXF"
    bool surfaces = false;
    bool polygonMeshes = false;
    bool jewels = false;
    bool curves = false;
};

inline constexpr ExportForms kIgesForms{"IGES", true, false, false, false};
inline constexpr ExportForms kRibForms{"RIB", true, false, false, false};
inline constexpr ExportForms kStlForms{"STL", true, true, true, false};
inline constexpr ExportForms kDxfForms{"DXF", true, true, true, false};
inline constexpr ExportForms kDxfCurveForms{"DXF curves", false, false, false, true};

// "3 objects have no IGES form: 2 blocks, 1 jewel" for the objects of first's chain the format
// cannot write (a Boolean body counts when any operand has no form); empty when there are none.
// A solid format always names the solids it cannot write; the other objects (curves, T-lines
// and lights, or the solids a curve format skips) are named only when fileEmpty, the file
// having received nothing of the model, so that an empty file is never left unexplained.
std::string LeftOutObjectsLine(const CModelObject* first, const ExportForms& forms,
                               bool fileEmpty = false);

// A trim loop left out of the file: the 1-based position of its object in the list and the
// 1-based position of the loop in the surface's list.
struct LeftOutLoop {
    int object = 0;
    int loop = 0;
};

// "2 trim loops left out (they bound nothing): object 3 loop 1, object 3 loop 4"; empty when
// loops is.
std::string LeftOutLoopsLine(const std::vector<LeftOutLoop>& loops);

// "2 surfaces left out (too few points or steps for a patch, or too many steps): object 1,
// object 4" for the 1-based positions of the top-level objects whose surfaces gave the file
// nothing at all although no trim loop cut them away; empty when objects is.
std::string LeftOutSurfacesLine(const std::vector<int>& objects);

// "2 closed surfaces face inwards; key V turns them: object 1, object 3" for that many closed
// surfaces held by the top-level objects at those 1-based positions; empty for none.
std::string FacingInwardsText(int surfaces, const std::vector<int>& objects);

// The non-empty parts joined by "; ".
std::string JoinLeftOut(const std::string& a, const std::string& b);

}  // namespace orvane
