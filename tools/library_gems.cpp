// The eight cuts of the gem library, as a gem cutter would specify them.
#include <cmath>

#include "gem_cuts.h"

namespace orvane::gems {
namespace {

bool InDisk(double x, double y, double cx, double cy, double r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r;
}

// Classic round brilliant: 56 % table, 34.5 degree crown, 40.75 degree pavilion, half-length
// stars, 77 % lower girdle facets and a thin faceted girdle.
BrilliantCut RoundBrilliant() {
    BrilliantCut cut;
    cut.inside = [](double x, double y) { return x * x + y * y < 1.0; };
    return cut;
}

// Fancy shapes keep the brilliant's facet pattern with a finer girdle so that long sides and
// points follow the outline.
BrilliantCut Fancy(std::function<bool(double, double)> inside) {
    BrilliantCut cut;
    cut.tableFraction = 0.58;
    cut.crownAngle = 33.0;
    cut.pavilionAngle = 41.0;
    cut.segmentsPerHalfSector = 3;
    cut.inside = std::move(inside);
    return cut;
}

// Length to width 2:1, the points on the x axis: the lens of two circles.
BrilliantCut Marquise() {
    const double a = 1.0, b = 0.5;
    const double c = (a * a - b * b) / (2 * b);
    const double r = b + c;
    return Fancy(
        [=](double x, double y) { return InDisk(x, y, 0, -c, r) && InDisk(x, y, 0, c, r); });
}

// Length to width 1.6:1: a round end joined smoothly to a pointed end on +x.
BrilliantCut Pear() {
    const double b = 0.5, d = 0.3, tip = 0.8;  // round end centre at -d, tip at +tip
    const double c = ((tip + d) * (tip + d) - b * b) / (2 * b);
    const double r = b + c;
    return Fancy([=](double x, double y) {
        const bool roundEnd = InDisk(x, y, -d, 0, b);
        const bool point = x >= -d && InDisk(x, y, -d, -c, r) && InDisk(x, y, -d, c, r);
        return roundEnd || point;
    });
}

// Two lobes and a cleft on +y, the point on -y: the inside of the classic heart curve.
BrilliantCut Heart() {
    BrilliantCut cut = Fancy([](double x, double y) {
        const double q = x * x + y * y - 1.0;
        return q * q * q - x * x * y * y * y < 0.0;
    });
    cut.segmentsPerHalfSector = 4;
    cut.convex = false;
    return cut;
}

// Length to width 1.4:1.
BrilliantCut Oval() {
    return Fancy(
        [](double x, double y) { return (x / 0.7) * (x / 0.7) + (y / 0.5) * (y / 0.5) < 1.0; });
}

// Princess-style square: sharp corners, a shallow stepped crown and a deep pavilion of rows
// running down to a point.
StepCut Square() {
    StepCut cut;
    cut.outline = {{-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0.5, 0.5, 0}, {-0.5, 0.5, 0}};
    cut.crownRows = {{0.06, 40.0}, {0.14, 25.0}};
    cut.pavilionRows = {{0.12, 62.0}, {0.30, 48.0}, {0.42, 40.0}};
    cut.culetPoint = true;
    return cut;
}

// Emerald-style rectangle 1.5:1 with cut corners: three steps on the crown and the pavilion,
// a small culet facet.
StepCut Rectangle() {
    const double l = 0.75, w = 0.5, k = 0.22;
    StepCut cut;
    cut.outline = {{-l + k, -w, 0}, {l - k, -w, 0}, {l, -w + k, 0}, {l, w - k, 0},
                   {l - k, w, 0},   {-l + k, w, 0}, {-l, w - k, 0}, {-l, -w + k, 0}};
    cut.crownRows = {{0.04, 48.0}, {0.09, 38.0}, {0.13, 28.0}};
    cut.pavilionRows = {{0.08, 58.0}, {0.20, 48.0}, {0.34, 40.0}};
    return cut;
}

// Tapered baguette: a long trapezoid narrowing towards +x, two crown steps, three pavilion
// steps and a culet facet.
StepCut Taper() {
    StepCut cut;
    cut.outline = {{-0.5, -0.18, 0}, {0.5, -0.11, 0}, {0.5, 0.11, 0}, {-0.5, 0.18, 0}};
    cut.crownRows = {{0.025, 45.0}, {0.05, 32.0}};
    cut.pavilionRows = {{0.025, 55.0}, {0.055, 46.0}, {0.085, 40.0}};
    return cut;
}

}  // namespace

std::vector<NamedGem> LibraryGems() {
    std::vector<NamedGem> gems;
    gems.push_back({"Round", BuildBrilliant(RoundBrilliant())});
    gems.push_back({"Marquise", BuildBrilliant(Marquise())});
    gems.push_back({"Pear", BuildBrilliant(Pear())});
    gems.push_back({"Heart", BuildBrilliant(Heart())});
    gems.push_back({"Square", BuildStepCut(Square())});
    gems.push_back({"Taper", BuildStepCut(Taper())});
    gems.push_back({"Oval", BuildBrilliant(Oval())});
    gems.push_back({"Rectangle", BuildStepCut(Rectangle())});
    return gems;
}

}  // namespace orvane::gems
