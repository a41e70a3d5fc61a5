// Cut into Slices end to end: the file read back by the tests' own reader, every layer's area
// against the exact cross-section (cube, ring, a disc with a hole cut by a Boolean
// subtraction, touching solids), the offsets and units, and the runs that must leave no file
// or a file that says it is short.
#include "manufacturing/slice_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/boolean_body.h"
#include "model/gem_library.h"
#include "shell/file_sink.h"
#include "shell/progress.h"
#include "solids/scan_fixtures.h"
#include "support/round_solids.h"
#include "support/scripted_progress.h"
#include "support/slc_test_reader.h"

namespace orvane {
namespace {

using testing::Box;
using testing::CLinkedObjects;
using testing::ReadSlcForTest;
using testing::SlcFile;

// Slices small solids of known shape and checks the resulting file against exact geometry. Most
// tests go through SliceToMemory, which runs SliceModelTo into a sink and parses the text with
// ReadSlcForTest, so they see only what a reader of the file would see. The SliceFileTest cases
// call SliceModel with a real path in a folder of their own, because they are about what is left
// on disk after a refused or interrupted run.
constexpr double kPi = 3.141592653589793;

// Leaves everything but the thickness at its default. The tests that need coordinates as modelled
// must switch autoZ or autoXY off themselves.
SliceSettings Settings(double thickness) {
    SliceSettings s;
    s.thickness = thickness;
    return s;
}

// Requires a successful commit and a parse without error for each caller, so the tests can go
// straight to the contents. The run's own result is handed out only on request.
SlcFile SliceToMemory(const CLinkedObjects& chain, const SliceSettings& settings,
                      SliceResult* result = nullptr) {
    CFileSink sink;
    CSilentProgress progress;
    const SliceResult r = SliceModelTo(chain.First(), CGemLibrary(), settings, sink, progress);
    EXPECT_TRUE(sink.Commit());
    if (result)
        *result = r;
    SlcFile file = ReadSlcForTest(sink.Text());
    EXPECT_EQ(file.error, "");
    return file;
}

// Binary mode keeps the file's bytes as they are; a text mode that translates line ends or stops
// at the 0x1A after the header would spoil the parse.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SliceModel, UnitCubeHasTheHeaderExtentsAndOneSquarePerLayer) {
    CLinkedObjects chain;
    chain.Add(Box({0, 0, 0}, {1, 1, 1}));
    SliceResult result;
    const SlcFile file = SliceToMemory(chain, Settings(0.1), &result);
    EXPECT_EQ(result.status, SliceStatus::Done);
    // Height 1 at a thickness of 0.1 gives 10 layers. The file itself is only required to hold 9,
    // and its end level below is checked against the number really written.
    EXPECT_EQ(result.layersTotal, 10);
    EXPECT_EQ(file.header,
              "-SLCVER 2.0 -UNIT MM -TYPE PART -PACKAGE Orvane 3.01 -EXTENTS "
              "12.7,13.7033,12.7,13.7033,0,1 \r\n\x1a");
    EXPECT_EQ(file.reserved, std::string(256, ' '));
    // One sampling entry of four floats: the start level 0, the thickness 0.1, and two zeros.
    ASSERT_EQ(file.table.size(), 4u);
    EXPECT_EQ(file.table[0], 0.0f);
    EXPECT_EQ(file.table[1], 0.1f);
    EXPECT_EQ(file.table[2], 0.0f);
    EXPECT_EQ(file.table[3], 0.0f);
    ASSERT_GE(file.layers.size(), 9u);
    EXPECT_EQ(file.layers[0].z, 0.0f);
    for (std::size_t k = 0; k < file.layers.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& layer = file.layers[k];
        EXPECT_NEAR(layer.z, 0.1 * k, 1e-6);
        ASSERT_EQ(layer.boundaries.size(), 1u);
        const auto& b = layer.boundaries[0];
        EXPECT_EQ(b.gaps, 0u);
        // Four floats pairs would be the least for a closed triangle: three corners and the
        // repeated first one.
        ASSERT_GE(b.xy.size(), 8u);
        EXPECT_EQ(b.xy[0], b.xy[b.xy.size() - 2]);  // the first vertex repeated
        EXPECT_EQ(b.xy[1], b.xy[b.xy.size() - 1]);
        // One sample (0.00635) of either side is the most the sampling may lose.
        EXPECT_NEAR(testing::SlcLayerArea(layer), 1.0, 0.0128);
        // X and Y share one check because both sides run from 12.7 to 13.7: centre 13.2, half a
        // side of 0.5, and 0.007 for one sample, so 12.693 to 13.707.
        for (std::size_t i = 0; i < b.xy.size(); ++i)
            EXPECT_NEAR(b.xy[i], 12.7 + 0.5, 0.5 + 0.007);
    }
    EXPECT_NEAR(file.endZ, 0.1 * file.layers.size(), 1e-6);
}

// Uses a box whose three positions differ, so swapped axes or a leftover shift would show.
TEST(SliceModel, OffsetsAndUnitsMoveAndScaleEveryCoordinate) {
    CLinkedObjects chain;
    chain.Add(Box({1, 2, 10}, {2, 3, 11}));
    SliceSettings placed = Settings(0.1);
    placed.autoZ = false;
    placed.autoXY = false;
    const SlcFile mm = SliceToMemory(chain, placed);
    ASSERT_FALSE(mm.layers.empty());
    EXPECT_NEAR(mm.layers[0].z, 10.0, 1e-5);
    const auto& b = mm.layers[0].boundaries.at(0);
    // The values alternate x and y. With the automatic placement off they stay round the box's own
    // centre, 1.5 and 2.5.
    for (std::size_t i = 0; i < b.xy.size(); i += 2) {
        EXPECT_NEAR(b.xy[i], 1.5, 0.507);
        EXPECT_NEAR(b.xy[i + 1], 2.5, 0.507);
    }
    SliceSettings inch = placed;
    inch.outputUnit = SliceUnit::Inch;
    const SlcFile in = SliceToMemory(chain, inch);
    EXPECT_NE(in.header.find("-UNIT INCH "), std::string::npos);
    // The output unit may only scale the numbers. Equal layer and vertex counts show that the
    // solid was sampled the same way, which lets the loop compare value by value; level 10, for
    // one, becomes 10 / 25.4 = 0.3937.
    ASSERT_EQ(in.layers.size(), mm.layers.size());
    EXPECT_NEAR(in.table[1], 0.1 / 25.4, 1e-9);
    for (std::size_t k = 0; k < mm.layers.size(); ++k) {
        EXPECT_NEAR(in.layers[k].z, mm.layers[k].z / 25.4, 1e-6);
        const auto& a = mm.layers[k].boundaries.at(0).xy;
        const auto& c = in.layers[k].boundaries.at(0).xy;
        ASSERT_EQ(a.size(), c.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(c[i], a[i] / 25.4, 1e-6);
    }
    // An object unit of inches makes the same box 25.4 times larger in millimetres.
    SliceSettings objectInch = Settings(2.54);
    objectInch.objectUnit = SliceUnit::Inch;
    const SlcFile big = SliceToMemory(chain, objectInch);
    // The side of 1 inch is 25.4 mm, so the area is 645.16 square millimetres, with 1 percent
    // allowed.
    EXPECT_NEAR(testing::SlcLayerArea(big.layers.at(0)), 25.4 * 25.4, 25.4 * 25.4 * 0.01);
}

TEST(SliceModel, CrossSectionsMatchTheExactAreas) {
    struct Case {
        const char* name;
        double thickness;
        std::size_t boundaries;  // per layer away from the top and bottom
        // Exact area at the layer's level. For the ring, with s = sqrt(1 - z^2), the radii are 3 +
        // s and 3 - s, so the area is pi ((3 + s)^2 - (3 - s)^2) = 12 pi s, about 37.7 at z = 0.
        // The disc gives pi (9 - 4) at every level.
        double (*area)(double z);
        double tolerance;  // relative
    };
    // A ring (torus of major radius 3 and tube 1 round Z): an annulus of width 2 sqrt(1 - z^2).
    // The layers sample at their own Z, so the areas agree to the sampling step along Y.
    // A disc of radius 3 minus a cylinder of radius 2 through it: an annulus of area 5 pi.
    const Case cases[] = {
        {"ring", 0.1, 2, [](double z) { return 4.0 * kPi * 3.0 * std::sqrt(1.0 - z * z); }, 0.002},
        {"disc minus cylinder", 0.25, 2, [](double) { return 5.0 * kPi; }, 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLinkedObjects chain;
        if (std::string(c.name) == "ring") {
            chain.Add(testing::Torus(3.0, 1.0));
        } else {
            auto body = std::make_unique<CBoolean>();
            // The first operand is the body and the second is taken away from it, so the order of
            // the two push_back calls matters.
            body->m_operation = kSubtraction;
            body->m_operands.push_back(testing::RoundCylinder(3.0, 0.0f, 1.0f));
            // Reaches from -1 to 2, past both faces of the disc at 0 and 1, so the hole goes right
            // through and no end face of the cutter coincides with one of the disc.
            body->m_operands.push_back(testing::RoundCylinder(2.0, -1.0f, 2.0f));
            chain.Add(std::move(body));
        }
        SliceSettings settings = Settings(c.thickness);
        // Keeps layer.z equal to the model's own Z, which the ring's formula needs: its levels run
        // from -1 to 1 about the centre.
        settings.autoZ = false;
        const SlcFile file = SliceToMemory(chain, settings);
        ASSERT_GE(file.layers.size(), 3u);
        // Leaves out the first and last layers. At z = -1 the ring's exact area is 0, so there
        // would be neither two outlines to count nor an area to divide by.
        for (std::size_t k = 1; k + 1 < file.layers.size(); ++k) {
            SCOPED_TRACE(k);
            const auto& layer = file.layers[k];
            ASSERT_EQ(layer.boundaries.size(), c.boundaries);
            // The hole runs the other way round: one boundary of each sign.
            const double a0 = testing::SlcBoundaryArea(layer.boundaries[0]);
            const double a1 = testing::SlcBoundaryArea(layer.boundaries[1]);
            EXPECT_LT(a0 * a1, 0.0);
            EXPECT_NEAR(testing::SlcLayerArea(layer) / c.area(layer.z), 1.0, c.tolerance);
        }
    }
}

// The boxes share the face at x = 0.5. Each layer must show the joint square of area 1, not two
// halves or an outline along the inner wall.
TEST(SliceModel, SolidsThatTouchGiveOneOutline) {
    CLinkedObjects chain;
    chain.Add(Box({0, 0, 0}, {0.5f, 1, 1}));
    chain.Add(Box({0.5f, 0, 0}, {1, 1, 1}));
    const SlcFile file = SliceToMemory(chain, Settings(0.25));
    ASSERT_GE(file.layers.size(), 3u);
    for (const auto& layer : file.layers) {
        ASSERT_EQ(layer.boundaries.size(), 1u);
        EXPECT_NEAR(testing::SlcLayerArea(layer), 1.0, 0.0128);
    }
}

TEST(SliceModel, AnEmptyModelWritesTheHeaderAndTheTerminationOnly) {
    CLinkedObjects chain;
    // SliceToMemory already insists that even this file commits and parses, termination included.
    const SlcFile file = SliceToMemory(chain, Settings(0.1));
    EXPECT_TRUE(file.layers.empty());
    EXPECT_EQ(file.endZ, 0.0f);
}

// Gives each test a folder named after it, with one unit cube as the model, so tests running at
// the same time do not touch each other's files.
class SliceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("orvane-slice-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since the tests check whether files
        // exist and what they hold.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_chain.Add(Box({0, 0, 0}, {1, 1, 1}));
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // The default of -1 lets the run go to its end; any other stopAt makes the scripted progress
    // break it off.
    SliceResult Run(const SliceSettings& settings, int stopAt = -1) {
        testing::CScriptedProgress progress(stopAt);
        return SliceModel(m_chain.First(), CGemLibrary(), settings, progress);
    }
    std::filesystem::path m_dir;
    CLinkedObjects m_chain;
};

TEST_F(SliceFileTest, RefusedRunsLeaveTheNamedFileAsItWas) {
    const auto path = m_dir / "kept.slc";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the first run.
    std::ofstream(path) << "old";
    // NaN is in the list because it compares false with everything and would slip past a plain
    // test for zero or less.
    for (const double thickness : {0.000001, 0.0, -1.0, std::nan("")}) {
        SliceSettings settings = Settings(thickness);
        settings.path = path.string();
        EXPECT_EQ(Run(settings).status, SliceStatus::BadThickness);
        EXPECT_EQ(ReadWhole(path), "old");
    }
    SliceSettings fresh = Settings(0.000001);
    fresh.path = (m_dir / "fresh.slc").string();
    Run(fresh);
    // A refused run must not create the file either, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(fresh.path));
    SliceSettings nowhere = Settings(0.1);
    // The folder does not exist, so the settings are valid but the file cannot be written; the
    // caller must also get a text saying so.
    nowhere.path = (m_dir / "no such folder" / "a.slc").string();
    const SliceResult result = Run(nowhere);
    EXPECT_EQ(result.status, SliceStatus::NotWritten);
    EXPECT_FALSE(result.error.empty());
}

TEST_F(SliceFileTest, ABreakOffEndsAReadableFileAndSaysWhereItEnds) {
    SliceSettings settings = Settings(0.1);
    settings.path = (m_dir / "short.slc").string();
    const SliceResult result = Run(settings, 3);
    EXPECT_EQ(result.status, SliceStatus::Cancelled);
    EXPECT_LT(result.layersScanned, result.layersTotal);
    const SlcFile file = ReadSlcForTest(ReadWhole(settings.path));
    EXPECT_EQ(file.error, "");
    EXPECT_LE(file.layers.size(), 4u);
    // The level in the termination must be the one reported to the caller, so that the message and
    // the file agree on where the model was cut short.
    EXPECT_EQ(file.endZ, result.endZ);
    // Writes to the same path, so the full run has to replace the short file. The short one was
    // parsed before this and stays in file for the comparison.
    const SliceResult whole = Run(settings);
    EXPECT_EQ(whole.status, SliceStatus::Done);
    EXPECT_GT(ReadSlcForTest(ReadWhole(settings.path)).layers.size(), file.layers.size());
}

}  // namespace
}  // namespace orvane
