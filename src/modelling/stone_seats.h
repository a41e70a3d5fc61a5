// Seats and prongs for placed stones: the cutter taken out of the metal under a stone, the pins
// that hold it, and the Boolean bodies that join them with the metal.
#pragma once

#include <memory>
#include <vector>

#include "model/poly_mesh.h"
#include "modelling/stone_placing.h"

namespace orvane {

class CObjectList;
class CModelObject;

// What holds a stone: a seat with a clearance round the girdle and pavilion (millimetres), and
// prongs (0 for none, otherwise 2, 3, 4 or 6) of a diameter, straight or tapering to half of
// it at the top.
struct SettingOptions {
    bool seat = false;
    double clearance = 0.05;
    int prongs = 0;
    double prongDiameter = 0.5;
    bool tapered = false;
};

// 0 when the options fit a stone of size, otherwise the id of the message that says why not.
int CheckSettingOptions(const SettingOptions& options, double size);

// The closed cutter of a seat: the girdle outline widened by the clearance, from above the
// surface (depth above the girdle) down to the girdle band, then as a cone to below the culet.
std::unique_ptr<CPolyMesh> SeatCutter(const GemShape& shape, const StoneFrame& frame, double depth,
                                      double clearance);

// The prongs round the girdle, each a closed pin that bites a quarter of its diameter into
// the girdle and reaches from the pavilion's middle to just above the crown.
std::vector<std::unique_ptr<CPolyMesh>> Prongs(const GemShape& shape, const StoneFrame& frame,
                                               const SettingOptions& options);

// Takes metal out of list and appends in its place the body that holds the cutters subtracted
// from it and the prongs united with that; cutters and prongs get the metal's material. With
// neither nothing changes. Returns the outermost body, or nullptr when nothing changed or the
// body would nest deeper than a design may hold (then list is as it was).
CModelObject* SetIntoMetal(CObjectList& list, CModelObject& metal,
                           std::vector<std::unique_ptr<CPolyMesh>> cutters,
                           std::vector<std::unique_ptr<CPolyMesh>> prongs);

}  // namespace orvane
