// The exact volume a closed polygon mesh encloses.
#pragma once

#include "geometry/matrix4f.h"

namespace orvane {

class CPolyMesh;

// The volume the faces of mesh enclose once its points are placed by placement, by the
// divergence theorem over a fan of triangles per face; faces that name no points are left out.
// The orientation of the faces does not matter, only that they close the mesh.
double ClosedMeshVolume(const CPolyMesh& mesh, const Matrix4f& placement);

}  // namespace orvane
