// orvane-cli volume and report on a small design written for the test: the message box's
// text, grams and carats worked out by hand, JSON, and the options, designs and files they
// refuse.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_run.h"
#include "interaction/temp_folder.h"
#include "model/curve.h"
#include "model/design_file.h"
#include "model/jewel.h"
#include "solids/scan_fixtures.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::RunCliWith;

// These tests write small designs, run volume and report on them, and read the numbers back out of
// the printed text. WriteDesign supplies a cube whose volume of 1000 is known beforehand, with a
// jewel after it when asked. The cube gives figures that can be worked out by hand, while the
// jewel's carats are checked against the volume printed for it. The remaining tests cover refused
// arguments, a design with only a curve, a file cut short and the help text.
class CliVolume : public ::testing::Test {
protected:
    testing::CTempFolder m_folder;

    // A cube of side 10 in PT950.MTL and, when asked, a round diamond scaled by 4.
    std::string WriteDesign(const std::string& name, bool withJewel = true) {
        testing::CLinkedObjects chain;
        chain.Add(testing::Box({0, 0, 0}, {10, 10, 10}, "PT950.MTL"));
        if (withJewel) {
            auto jewel = std::make_unique<CJewel>();
            Matrix4f m;
            m(0, 0) = m(1, 1) = m(2, 2) = 4.0f;
            // Row 3 holds the translation. The stone is about 4 across and centred at 20 on X, so
            // it stays clear of the cube.
            m(3, 0) = 20.0f;
            jewel->m_placement.current = m;
            jewel->m_placement.base = m;
            jewel->m_materialName = "DIAMOND.MTL";
            // The jewel goes in after the cube, which makes it object 2 in the report and puts its
            // record last in the file; the damage test relies on that.
            chain.Add(std::move(jewel));
        }
        const std::string path = m_folder.Path() + name;
        EXPECT_TRUE(WriteDesignFile(path, chain.First()).written);
        return path;
    }
};

TEST_F(CliVolume, PrintsTheMessageBoxText) {
    const std::string design = WriteDesign("cube.orv", false);
    const CliRun run = RunCliWith({"volume", design, "--density", "19.3"});
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    // rfind from position 0 tests for a prefix. It is an ASSERT because the substr below would
    // throw on output shorter than the label.
    ASSERT_EQ(run.out.rfind("Estimated Volume\t= ", 0), 0u) << run.out;
    // The label is 19 characters with its tab, so the number starts at 19. The tolerance is 0.1 %.
    EXPECT_NEAR(std::stod(run.out.substr(19)), 1000.0, 1.0);
    const std::size_t mass = run.out.find("\n\nEstimated Mass\t= ");
    ASSERT_NE(mass, std::string::npos);
    // The two line breaks and the label are again 19 characters. The mass is plainly volume times
    // density, 1000 x 19.3 = 19300, with no conversion to grams.
    EXPECT_NEAR(std::stod(run.out.substr(mass + 19)), 19300.0, 19.3);
}

TEST_F(CliVolume, ReportsGramsForTheAlloyAndCaratsForTheJewel) {
    const std::string design = WriteDesign("ring.orv");
    const CliRun text = RunCliWith({"report", design});
    EXPECT_EQ(text.status, cli::kExitOk) << text.err;
    // 1000 mm3 of platinum 950 at 20.7 g/cm3 is 20.7 g; unnamed metal lists every alloy.
    EXPECT_NE(text.out.find("object 1 PolyMesh material PT950.MTL: volume 1000.0"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("    Platinum 950 (20.7 g/cm3): 20.7"), std::string::npos);
    // The total stays at 1000.0 although the design has a stone, so the jewel is left out of the
    // metal.
    EXPECT_NE(text.out.find("metal (every solid but the jewels): volume 1000.0"),
              std::string::npos);
    // 1000 mm3 is 1 cm3, so 24K gold weighs 19.32 g; the search matches only the first digits.
    EXPECT_NE(text.out.find("    24K gold (19.32 g/cm3): 19.3"), std::string::npos);
    EXPECT_NE(text.out.find("jewel 2 Round "), std::string::npos);
    EXPECT_NE(text.out.find("diamond (3.52 g/cm3)"), std::string::npos);

    const CliRun json = RunCliWith({"report", design, "--json"});
    EXPECT_EQ(json.status, cli::kExitOk) << json.err;
    EXPECT_EQ(json.out.front(), '{');
    EXPECT_NE(json.out.find("\"grams\": {\"Platinum 950\": 20.7"), std::string::npos) << json.out;
    // The carats follow from the stone's volume: volume x 3.52 / 1000 / 0.2.
    const std::size_t volumeAt = json.out.find("\"volume\": ", json.out.find("\"cut\""));
    const std::size_t caratsAt = json.out.find("\"carats\": ");
    ASSERT_NE(volumeAt, std::string::npos);
    ASSERT_NE(caratsAt, std::string::npos);
    const double volume = std::stod(json.out.substr(volumeAt + 10));
    // Without this a volume and carats of zero would satisfy the next check.
    EXPECT_GT(volume, 1.0);
    // For example, 10 mm3 would be 0.0352 g, or 0.176 carat at 0.2 g each. The tight tolerance
    // needs both numbers printed with enough digits.
    EXPECT_NEAR(std::stod(json.out.substr(caratsAt + 10)), volume * 3.52 / 1000.0 / 0.2, 1e-6);
}

TEST_F(CliVolume, RefusesBadOptionsAndDesignsWithoutSolids) {
    const std::string design = WriteDesign("cube.orv", false);
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    };
    // The -1 must be read as a value, not as an option, and nan must be refused although many
    // number parsers accept it. --density belongs to volume alone and --json to report alone. The
    // resolution 0.00001 is a valid number, so it fails later with the no-estimate status: it
    // would mean a million steps along each side of the cube.
    const Case cases[] = {
        {{"volume", design, "--resolution", "0"}, cli::kExitUsage, "must be above 0"},
        {{"volume", design, "--resolution", "-1"}, cli::kExitUsage, "must be above 0"},
        {{"volume", design, "--resolution", "0.05mm"}, cli::kExitUsage, "not a number"},
        {{"volume", design, "--resolution", "nan"}, cli::kExitUsage, "not a number"},
        {{"volume", design, "--density"}, cli::kExitUsage, "needs a number"},
        {{"volume", design, "--json"}, cli::kExitUsage, "unexpected argument"},
        {{"report", design, "--density", "2"}, cli::kExitUsage, "unexpected argument"},
        {{"volume"}, cli::kExitUsage, "no design named"},
        {{"volume", design, "--resolution", "0.00001"}, cli::kExitNoEstimate, "too fine"},
        {{"volume", m_folder.Path() + "missing.orv"}, cli::kExitUnreadable, "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const CliRun run = RunCliWith(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Refusals go to the error stream only, so a script reading the output gets nothing.
        EXPECT_EQ(run.out, "");
    }

    // This design reads without trouble but holds only a curve, which has no volume, so it ends in
    // the no-estimate status and not the unreadable one.
    testing::CLinkedObjects curves;
    auto curve = std::make_unique<CCurve>();
    curve->SetPoints({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}});
    curves.Add(std::move(curve));
    const std::string empty = m_folder.Path() + "curves.orv";
    ASSERT_TRUE(WriteDesignFile(empty, curves.First()).written);
    for (const char* command : {"volume", "report"}) {
        SCOPED_TRACE(command);
        const CliRun run = RunCliWith({command, empty});
        EXPECT_EQ(run.status, cli::kExitNoEstimate);
        EXPECT_NE(run.err.find("There is no solid to measure!"), std::string::npos) << run.err;
    }
}

TEST_F(CliVolume, ADamagedDesignSaysWhatWasDroppedAndFails) {
    const std::string design = WriteDesign("ring.orv");
    std::ifstream in(design, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    // Closed before the same path is written again, since an open handle can block that on some
    // platforms.
    in.close();
    // The size is unsigned, so taking 20 from a smaller one would wrap to a huge value.
    ASSERT_GT(bytes.size(), 40u);
    bytes.resize(bytes.size() - 20);  // the jewel's record is cut short
    ASSERT_TRUE(WriteFileBytes(design, bytes));
    // Both commands read the same cut file, so the first must leave it as it is for the second to
    // report the drop as well.
    for (const char* command : {"volume", "report"}) {
        SCOPED_TRACE(command);
        const CliRun run = RunCliWith({command, design});
        EXPECT_EQ(run.status, cli::kExitDamaged);
        EXPECT_NE(run.err.find("damaged; 1 record(s) dropped"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("1000"), std::string::npos) << run.out;  // the cube still counts
    }
}

TEST(CliVolumeHelp, EachCommandHasItsHelp) {
    for (const char* command : {"volume", "report"}) {
        SCOPED_TRACE(command);
        const CliRun help = RunCliWith({command, "--help"});
        EXPECT_EQ(help.status, cli::kExitOk);
        // The help must open with the usage line, hence the prefix test at position 0.
        EXPECT_EQ(help.out.rfind(std::string("  ") + command + " DESIGN.orv [--resolution R]", 0),
                  0u)
            << help.out;
        // The general help must contain each command's whole help text unchanged, so the two
        // cannot drift apart.
        EXPECT_NE(RunCliWith({"--help"}).out.find(help.out), std::string::npos);
    }
}

}  // namespace
}  // namespace orvane
