// DXF text of a model: loose 3DFACE triangles, POLYLINE polyface meshes, or the curves as plain
// 2D point lists. The faces and meshes walk the objects as the STL writer does. Lines end in
// CR LF.
#pragma once

#include <string>

namespace orvane {

class CModelObject;
class CGemLibrary;

// Every triangle of first's chain as a 3DFACE whose fourth corner repeats the third.
std::string DxfFacesText(const CModelObject* first, const CGemLibrary& gems);
// Every untrimmed surface grid and polygon mesh as one polyface POLYLINE.
std::string DxfMeshesText(const CModelObject* first, const CGemLibrary& gems);
// Every curve's polyline as a point count and "x y" lines, ended by "-2".
std::string CurveListsText(const CModelObject* first);

// Writes text to path through a safe replacement; false when it cannot be written.
bool WriteDxfFile(const std::string& path, const std::string& text);
// The texts above with the program's gem library, written through a safe replacement; false
// when the file cannot be written.
bool ExportDxfFaces(const CModelObject* first, const std::string& path);
bool ExportDxfMeshes(const CModelObject* first, const std::string& path);
bool ExportCurveLists(const CModelObject* first, const std::string& path);

}  // namespace orvane
