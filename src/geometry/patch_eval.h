// Evaluation of one bicubic patch of an extended net by forward differencing with the cached
// step tables, with or without tangents, and the patch normals built from them.
#pragma once

#include "geometry/vec3f.h"

namespace orvane {

// Brings SurfaceSteps up to uSteps and CurveSteps up to vSteps (negative counts become 0, the
// control polygon table); each table is rebuilt only when its count changes.
void SetSurfaceSteps(int uSteps, int vSteps);

// Writes the (su + 1) x (sv + 1) points of the patch whose 4x4 block starts at block in an
// extended net with rows of rowLength points, U-major (su + 1 rows of sv + 1 points); su and sv
// are the cached SurfaceSteps and CurveSteps counts, each taken as 1 when it is 0. Single
// precision with the table products summed in double. out must hold (su + 1) * (sv + 1) points.
void EvaluatePatch(const Vec3f* block, int rowLength, Vec3f* out);

// As EvaluatePatch, also writing in the same order the U tangent and the V tangent of every
// grid point, each scaled to its parameter step (the derivative times 1/su, respectively 1/sv).
void EvaluatePatchWithTangents(const Vec3f* block, int rowLength, Vec3f* points, Vec3f* uTangents,
                               Vec3f* vTangents);

// The normal of one grid point: Cross(uTangent, vTangent) when orientation is positive,
// Cross(vTangent, uTangent) for -1 or 0; unit length unless its squared length is <= 1e-10.
Vec3f PatchNormal(Vec3f uTangent, Vec3f vTangent, int orientation);

// A tangent all of whose components are below kCoincident in magnitude.
bool IsDegenerateTangent(Vec3f tangent);

// Normals of a rows x cols tangent grid (as EvaluatePatchWithTangents writes it). A degenerate
// U tangent is replaced by the U tangent of the next point of its grid row (the previous one at
// the row's end); otherwise a degenerate V tangent by the V tangent of the point in the next
// grid row (the previous row for the last). This keeps normals defined at collapsed borders.
void PatchNormals(const Vec3f* uTangents, const Vec3f* vTangents, int rows, int cols,
                  int orientation, Vec3f* normals);
// The same for grid rows firstRow..endRow - 1 only (the rows around them are read), so parts
// of one grid can be done on different threads.
void PatchNormalRows(const Vec3f* uTangents, const Vec3f* vTangents, int rows, int cols,
                     int orientation, int firstRow, int endRow, Vec3f* normals);

}  // namespace orvane
