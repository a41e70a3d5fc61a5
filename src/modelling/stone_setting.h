// Setting stones in a design: one stone at a surface point, or a pavé row along a curve, each
// with its seats and prongs joined to the metal it sits on. Every typed value is checked before
// anything is made, so a refusal leaves the design as it was.
#pragma once

#include <string>

#include "modelling/pave_layout.h"
#include "modelling/stone_seats.h"
#include "modelling/surface_probe.h"

namespace orvane {

class CGemLibrary;

// The stone and how it is held; size is the stone's size across the girdle (a pavé takes its
// sizes from its own request), depth the girdle's depth below the surface.
struct StoneSetting {
    int gemIndex = 0;
    double size = 6.5;
    double depth = 0.0;
    SettingOptions options;
};

// What a setting did: the id of the message to show (a refusal when nothing was made) and the
// stones made.
struct SettingResult {
    int message = 0;
    int placed = 0;
    int leftOut = 0;
    double size = 0.0;
    bool Made() const { return placed > 0; }
};

// 0 when the setting can be made with gems, otherwise the id of the message that says why not
// (size and depth ignored when sizeToo is false).
int CheckStoneSetting(const StoneSetting& setting, const CGemLibrary& gems, bool sizeToo = true);

// Places one stone at hit with its table facing the side of `facing` (the viewer), then seats
// it and adds its prongs in the hit object. The message is kStrStonePlaced (size) or, when the
// metal cannot take the seat, kStrStoneNotSeated.
SettingResult SetStone(CObjectList& list, const CGemLibrary& gems, const StoneSetting& setting,
                       const ModelHit& hit, Vec3f facing);

// The surface of the shown objects nearest p (within reach), as a hit on its object.
std::optional<ModelHit> NearestModelSurface(CObjectList& list, Vec3f p, double reach);

// Lays a pavé row along curve on the surface of the shown objects nearest to it and sets its
// stones with setting's gem and options. Message kStrPavePlaced / kStrPavePlacedLeftOut on
// success (with the counts and size of the result), otherwise the refusal.
SettingResult SetPave(CObjectList& list, const CGemLibrary& gems, const StoneSetting& setting,
                      const PaveRequest& request, const CCurve& curve);

// The text of the result's message in the running language, its numbers filled in.
std::string SettingResultText(const SettingResult& result);

}  // namespace orvane
