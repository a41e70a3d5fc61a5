// Ring sizes: the inner diameters of the four systems against their published values, typed
// sizes read and refused, and every standard size named, read back and found again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "modelling/ring_sizes.h"

namespace orvane {
namespace {

// Checks ring sizes as a chain: ParseRingSize turns text into a number, CheckRingSize decides
// whether that number is a standard size, and RingInnerDiameter and NearestRingSize convert to
// millimetres and back. Parsing and checking are separate steps, so a well-formed text can still
// give a size that is refused. The tables cover chosen cases, and the last test walks the whole
// range of the four systems.
constexpr RingSizeSystem kUs = RingSizeSystem::kUs;
constexpr RingSizeSystem kUk = RingSizeSystem::kUk;
constexpr RingSizeSystem kEu = RingSizeSystem::kEu;
constexpr RingSizeSystem kJp = RingSizeSystem::kJp;

TEST(RingSizes, GiveThePublishedInnerDiameters) {
    struct Case {
        RingSizeSystem system;
        const char* size;
        double diameter;  // mm, to the hundredth the charts give
    };
    const Case cases[] = {
        {kEu, "54", 17.19}, {kEu, "40", 12.73}, {kEu, "76", 24.19},    {kUs, "7", 17.32},
        {kUs, "1", 12.44},  {kUs, "16", 24.63}, {kUs, "6 1/2", 16.91}, {kUk, "A", 12.03},
        {kUk, "N", 17.20},  {kUk, "N½", 17.40}, {kUk, "Z+4", 23.57},   {kJp, "1", 13.00},
        {kJp, "14", 17.33}, {kJp, "30", 22.67},
    };
    for (const Case& c : cases) {
        const std::optional<double> size = ParseRingSize(c.system, c.size);
        ASSERT_TRUE(size) << c.size;
        EXPECT_EQ(CheckRingSize(c.system, *size), RingSizeProblem::kNone) << c.size;
        // Half a hundredth is the rounding of the chart values: EU 54 is a circumference, 54 / pi
        // = 17.1887, and the chart gives 17.19.
        EXPECT_NEAR(RingInnerDiameter(c.system, *size), c.diameter, 0.005) << c.size;
    }
}

TEST(RingSizes, ReadTheFormsATypedSizeTakes) {
    struct Case {
        RingSizeSystem system;
        const char* text;
        std::optional<double> size;
    };
    // An empty optional marks text that must not parse. UK letters count from A = 0, so N is 13, Z
    // is 25 and Z+2 is 27. JP "-3" does parse; its range is left to CheckRingSize.
    const Case cases[] = {
        {kUs, " 7 ", 7},      {kUs, "7.25", 7.25},  {kUs, "7 1/4", 7.25}, {kUs, "7¾", 7.75},
        {kUs, "7.5 1/2", {}}, {kUs, "seven", {}},   {kUs, "", {}},        {kUs, "7 1/3", {}},
        {kUk, "n", 13},       {kUk, "N 1/2", 13.5}, {kUk, "N.5", 13.5},   {kUk, "Z+2", 27},
        {kUk, "z+2½", 27.5},  {kUk, "Z+", {}},      {kUk, "Z+0", {}},     {kUk, "N¼", {}},
        {kUk, "7", {}},       {kUk, "M+1", {}},     {kEu, "54.5", 54.5},  {kJp, "-3", -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRingSize(c.system, c.text), c.size) << c.text;
}

TEST(RingSizes, RefuseZeroNegativeAbsurdAndBetweenSizes) {
    struct Case {
        RingSizeSystem system;
        double size;
        RingSizeProblem problem;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // US 7.3 falls between the quarter sizes 7.25 and 7.5, and UK 13.25 between the halves 13 and
    // 13.5. NaN must be reported as out of range although it compares false with both limits.
    const Case cases[] = {
        {kUs, 0, RingSizeProblem::kOutOfRange},       {kEu, 0, RingSizeProblem::kOutOfRange},
        {kJp, -3, RingSizeProblem::kOutOfRange},      {kUs, 1e9, RingSizeProblem::kOutOfRange},
        {kUk, 30, RingSizeProblem::kOutOfRange},      {kEu, nan, RingSizeProblem::kOutOfRange},
        {kUs, 7.3, RingSizeProblem::kBetweenSizes},   {kJp, 14.5, RingSizeProblem::kBetweenSizes},
        {kUk, 13.25, RingSizeProblem::kBetweenSizes},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckRingSize(c.system, c.size), c.problem) << c.size;
}

// Every standard size of every system: its name reads back as itself, and the nearest size to
// its diameter is itself; diameters grow with the sizes.
TEST(RingSizes, EveryStandardSizeIsNamedReadAndFoundAgain) {
    for (const RingSizeSystem system : {kUs, kUk, kEu, kJp}) {
        const RingSizeRange range = RingSizeRangeOf(system);
        double previous = 0;
        // The 1e-9 keeps rounding in the repeated additions from dropping the last size.
        for (double size = range.first; size <= range.last + 1e-9; size += range.step) {
            const std::string name = RingSizeName(system, size);
            EXPECT_EQ(ParseRingSize(system, name), size) << name;
            const double diameter = RingInnerDiameter(system, size);
            EXPECT_EQ(NearestRingSize(system, diameter), size) << name;
            EXPECT_GT(diameter, previous) << name;
            previous = diameter;
        }
    }
    EXPECT_EQ(RingSizeName(kUk, 13.5), "N½");
    EXPECT_EQ(RingSizeName(kUk, 27), "Z+2");
    EXPECT_EQ(RingSizeName(kUs, 7.25), "7.25");
    // US 7 in the other systems, as the charts pair them.
    const double us7 = RingInnerDiameter(kUs, 7);
    // US 7 is 17.32 mm: UK N½ at 17.40 is 0.08 away and N at 17.20 is 0.12 away, so 13.5 wins.
    EXPECT_EQ(NearestRingSize(kUk, us7), 13.5);
    EXPECT_EQ(NearestRingSize(kJp, us7), 14);
    // 30 mm is well past the largest EU size tested, 76 at 24.19 mm, so no size is returned rather
    // than the end of the range.
    EXPECT_EQ(NearestRingSize(kEu, 30.0), std::nullopt);
}

}  // namespace
}  // namespace orvane
