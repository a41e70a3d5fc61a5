// DXF text of a model: loose 3DFACE triangles, POLYLINE polyface meshes, or the curves as plain
// 2D point lists. The faces and meshes walk the objects as the STL writer does. Lines end in
// CR LF.
#pragma once

#include <string>

#include "exchange/export_result.h"

namespace orvane {

class CModelObject;
class CGemLibrary;
class CProgress;

// printf's "%8.3f" text of value, the form of every DXF coordinate, put at out; returns its
// end. Needs 64 chars.
char* FormatCoordinate(char* out, float value);

// In memory, for tests and small models. Entities holding a NaN or an infinite number are left
// out (and counted by the exports below).
// Every triangle of first's chain as a 3DFACE whose fourth corner repeats the third.
std::string DxfFacesText(const CModelObject* first, const CGemLibrary& gems);
// Every untrimmed surface grid and polygon mesh as one polyface POLYLINE.
std::string DxfMeshesText(const CModelObject* first, const CGemLibrary& gems);
// Every curve's polyline as a point count and "x y" lines, ended by "-2".
std::string CurveListsText(const CModelObject* first);

// Stream the same texts into a safe replacement of path, with gems for the jewels. Memory
// stays bounded whatever the file's size. Each reports to progress before each object; when
// it asks to stop, nothing is written (the old file stays) and the result says cancelled.
// Without a token, nothing stops them.
ExportResult ExportDxfFaces(const CModelObject* first, const std::string& path,
                            const CGemLibrary& gems, CProgress& progress);
ExportResult ExportDxfMeshes(const CModelObject* first, const std::string& path,
                             const CGemLibrary& gems, CProgress& progress);
ExportResult ExportCurveLists(const CModelObject* first, const std::string& path,
                              CProgress& progress);
ExportResult ExportDxfFaces(const CModelObject* first, const std::string& path,
                            const CGemLibrary& gems);
ExportResult ExportDxfMeshes(const CModelObject* first, const std::string& path,
                             const CGemLibrary& gems);
ExportResult ExportCurveLists(const CModelObject* first, const std::string& path);

}  // namespace orvane
