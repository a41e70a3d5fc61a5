// Exact Booleans of closed triangle meshes, and the thin-wall search of the pre-write check.
// Every library call is made here; its exceptions end here as a message.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exchange/solid_mesh.h"
#include "model/boolean_body.h"

namespace orvane {

// Why mesh cannot take part in a Boolean ("is not closed", "intersects itself", ...), or empty
// when it is a closed, manifold mesh without self-intersections that bounds a volume.
std::string SolidProblem(const SolidMesh& mesh);

// The operation over the operands (for subtraction, the first minus all others), each of which
// passed SolidProblem. An empty mesh is a result that holds nothing. nullopt with error set
// when the library could not compute it.
std::optional<SolidMesh> CombineMeshes(BooleanOperation op, std::vector<SolidMesh> operands,
                                       std::string& error);

// Shells told apart by nesting: those inside an even number of the others are material, the
// others holes in it.
std::optional<SolidMesh> EvenOddMeshes(std::vector<SolidMesh> shells, std::string& error);

// Places where the mesh is thinner than thickness: from the middle of each triangle inwards to
// the facing side (turned less than 60 degrees from the way looked along; faces that share a
// corner with it aside). count is the number of such triangles; thinnest their least thickness.
struct ThinWalls {
    long count = 0;
    double thinnest = 0;
};
ThinWalls FindThinWalls(const SolidMesh& mesh, double thickness);

}  // namespace orvane
