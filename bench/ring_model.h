// The rings the render benchmark and the screenshots are made of, appended to the program's
// object list. The gem library must be loaded for their stones to show.
#pragma once

namespace orvane {

// A torus band of major radius 9 and tube radius 1 lying round the origin in the X/Y plane
// (24 x 12 control points at 13 steps: about 97 000 triangles) in GOLD.MTL, with 20 round
// stones of 1.5 across set round its top in DIAMOND.MTL.
void AppendBenchRing();

// A ring as a designer would build it: a revolved band with a hole cut by a cylinder (a
// Boolean subtraction), a block as the plate of the setting and a round diamond on it.
void AppendDemoRing();

}  // namespace orvane
