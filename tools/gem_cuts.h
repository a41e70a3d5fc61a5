// Parametric gem cuts: a brilliant over any star-shaped girdle outline and a step cut over any
// convex polygon, built as closed faceted meshes (the shapes of the gem library).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/poly_mesh.h"

namespace orvane::gems {

struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A closed mesh: every face's vertices run counter-clockwise seen from outside.
struct GemMesh {
    std::vector<Point3> points;
    std::vector<std::vector<int>> faces;
};

// A brilliant: table, 8 star and 8 bezel facets and the upper girdle facets on the crown; 8
// pavilion mains and the lower girdle facets below; a faceted girdle band between. With one
// girdle segment pair per sector (segmentsPerHalfSector 1) the crown and pavilion hold the 57
// facets of the round brilliant. Proportions are fractions of the girdle radius along each ray.
struct BrilliantCut {
    double tableFraction = 0.56;        // table corner distance / girdle distance
    double crownAngle = 34.5;           // degrees
    double pavilionAngle = 40.75;       // degrees
    double starFraction = 0.5;          // star point: this far from the table edge to the girdle
    double lowerGirdleFraction = 0.77;  // lower girdle point: this far from girdle to culet
    double girdle = 0.02;               // girdle thickness, of the reference width
    int segmentsPerHalfSector = 1;      // girdle segments between a main and a star direction
    // A convex outline gives a convex stone: triangles that meet in a valley are turned round
    // their shared edge. Off for outlines with a cleft.
    bool convex = true;
    // Inside test of the girdle outline, star-shaped from (0, 0); the outline's extent may be
    // anything, the mesh is scaled to 1 across afterwards.
    std::function<bool(double x, double y)> inside;
};

// A step cut: the girdle polygon (convex, counter-clockwise), rows of facets parallel to its
// edges on the crown up to the table and on the pavilion down to a culet facet, or to a point
// when culetPoint is set. Each row is (inward offset of the row, angle in degrees).
struct StepRow {
    double offset;
    double angle;
};
struct StepCut {
    std::vector<Point3> outline;  // z ignored
    std::vector<StepRow> crownRows;
    std::vector<StepRow> pavilionRows;
    bool culetPoint = false;
    double girdle = 0.02;
};

GemMesh BuildBrilliant(const BrilliantCut& cut);
GemMesh BuildStepCut(const StepCut& cut);

// Turns every pair of triangles that meets in a valley into the pair along the other diagonal,
// until every edge between triangles folds outwards (bounded number of rounds).
void FlipValleys(GemMesh& mesh);

// Centres the girdle's bounding box on the origin and scales the mesh to 1 across its largest
// girdle dimension.
void Normalise(GemMesh& mesh);

struct NamedGem {
    std::string name;
    GemMesh mesh;
};
// The eight cuts in library order: Round, Marquise, Pear, Heart, Square, Taper, Oval, Rectangle.
std::vector<NamedGem> LibraryGems();

// The mesh as a polygon-mesh object (points current and base, no flags picked).
std::unique_ptr<CPolyMesh> ToPolyMesh(const GemMesh& mesh);

}  // namespace orvane::gems
