// orvane-cli database: the shipped catalogue lists whole, and a damaged one is listed with
// every missing, refused or repeated entry marked, loops and shared levels walked once.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "database/catalogue_fixture.h"
#include "shell/program_directory.h"

namespace orvane {
namespace {

using testing::Record;
using testing::RunCliWith;

// The listing is compared whole, so order and indent count too: a shipped design added, renamed or
// moved in a level has to be matched here. Designs print two spaces deeper than the level that
// holds them.
TEST(CliDatabase, ListsTheShippedCatalogueWithNothingMissing) {
    const testing::CliRun run = RunCliWith({"database", ProgramDirectory()});
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "level Stones\\Stones.lib\n"
              "  design Stones\\round.orv\n  design Stones\\marquise.orv\n"
              "  design Stones\\pear.orv\n  design Stones\\heart.orv\n"
              "  design Stones\\square.orv\n  design Stones\\taper.orv\n"
              "  design Stones\\oval.orv\n  design Stones\\rectangle.orv\n"
              "level Rings\\Rings.lib\n"
              "  design Rings\\plain-band.orv\n  design Rings\\stone-band.orv\n"
              "  design Rings\\solitaire.orv\n");
}

using CliDatabaseTest = testing::CCatalogueTest;

TEST_F(CliDatabaseTest, MarksWhatIsMissingOrRefusedAndWalksEachLevelOnce) {
    WriteBitmap("a.bmp", 4, 4, Rgb{1, 2, 3});
    WriteDesign("a.orv", 2);
    // After sub.lib, each record brings out one outcome. SUB.LIB meets the sub.lib already walked
    // and A.ORV finds a.orv, so names match whatever their case, and "Directory" still counts as a
    // level. The missing gone.bmp costs A.ORV only its thumbnail. The 2000-character name makes
    // its record a damaged one, which is reported on standard error and has no line in the
    // listing.
    WriteText("orvn.lib",
              Record("directory", "a.bmp", "sub.lib") + Record("directory", "a.bmp", "SUB.LIB") +
                  Record("design", "a.bmp", "../a.orv") + Record("design", "gone.bmp", "A.ORV") +
                  Record("Directory", "a.bmp", "nowhere.lib") +
                  Record("d", "a.bmp", std::string(2000, 'x')));
    // sub.lib points back at the top level: a loop that would not end if a level already entered
    // were opened again.
    WriteText("sub.lib", Record("directory", "a.bmp", "orvn.lib") + Record("d", "a.bmp", "b.orv"));
    const testing::CliRun run = RunCliWith({"database", m_folder.string()});
    EXPECT_EQ(run.status, cli::kExitDamaged);
    EXPECT_EQ(run.out,
              "level sub.lib\n"
              "  level orvn.lib (listed above)\n"
              "  design b.orv (missing)\n"
              "level SUB.LIB (listed above)\n"
              "design ../a.orv (refused: the name leaves the folder)\n"
              "design A.ORV (no thumbnail)\n"
              "level nowhere.lib (missing)\n");
    EXPECT_NE(run.err.find("1 damaged record(s) left out"), std::string::npos) << run.err;
    // The five are b.orv, ../a.orv, A.ORV, nowhere.lib and the damaged record. The two "listed
    // above" lines are not problems, or the count would be 7.
    EXPECT_NE(run.err.find("5 problem(s)"), std::string::npos) << run.err;
}

TEST_F(CliDatabaseTest, RefusesBadUsageAndAFolderWithoutATopLevel) {
    // An empty FOLDER is a usage error; it is not taken as FOLDER left out.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"database", Program()}, cli::kExitUnreadable, "cannot read the catalogue's top level"},
        {{"database", "a", "b"}, cli::kExitUsage, "usage: orvane-cli database [FOLDER]"},
        {{"database", ""}, cli::kExitUsage, "expected at most one FOLDER"},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = RunCliWith(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_NE(RunCliWith({"--help"}).out.find("  database [FOLDER]\n"), std::string::npos);
    EXPECT_NE(RunCliWith({"database", "--help"}).out.find("nested levels indented"),
              std::string::npos);
}

}  // namespace
}  // namespace orvane
