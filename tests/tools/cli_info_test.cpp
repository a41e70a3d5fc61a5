// orvane-cli: the subcommand table and info's listing of a design, a damaged design and files
// it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_run.h"
#include "model/design_fixtures.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::RunCliWith;

// Checks what the info subcommand prints and returns for a sound design, a cut-off one, inputs
// that are no design, and standard input. The tests share the fixture every_class.orv: the first
// pins its full listing, the second shortens a copy of its bytes, and the pipeline test feeds the
// same bytes through a stream and expects the listing that the path gives. The last test covers
// the help text and usage errors.
TEST(CliInfo, ListsEveryObjectWithNestedOperandsIndented) {
    const CliRun run = RunCliWith({"info", testing::DesignFixturePath("every_class.orv")});
    EXPECT_EQ(run.status, cli::kExitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Curve points 4 open state 0 material GOLD.MTL\n"
              "Surface points 6 (2 x 3) trim-loops 1 state 3 material SILVER.MTL\n"
              "PolyMesh points 4 faces 4 state 0 material -\n"
              "Block outlines 1 points 4 state 0 material GOLD.MTL\n"
              "Boolean subtraction operands 2 state 1 material GOLD.MTL\n"
              "  PolyMesh points 4 faces 4 state 0 material -\n"
              "  Boolean intersection operands 2 state 0 material GOLD.MTL\n"
              "    Curve points 4 open state 0 material GOLD.MTL\n"
              "    Jewel gem 3 state 0 material R_WHITE.MTL\n"
              "TLine axis Y state 0 material -\n"
              "Jewel gem 6 state 0 material R_WHITE.MTL\n"
              "Light colour 255 128 0 highlight 0 state 2 material -\n");
}

TEST(CliInfo, DamagedDesignListsWhatWasReadAndFails) {
    std::vector<std::uint8_t> bytes = testing::DesignFixture("every_class.orv");
    bytes.resize(bytes.size() - 40);  // the light's record is cut short
    const std::string path = ::testing::TempDir() + "orvane-cli-damaged.orv";
    // The stream is a temporary destroyed at the end of this statement, which flushes and closes
    // the file before info opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const CliRun run = RunCliWith({"info", path});
    EXPECT_EQ(run.status, cli::kExitDamaged);
    // The full listing has 12 lines, and losing the light's line leaves 11. The message below
    // counts 7 objects because it leaves out the four nested operands, which still have lines of
    // their own: 7 + 4 = 11.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 11);
    EXPECT_NE(run.err.find("damaged; 1 record(s) dropped, 7 object(s) read"), std::string::npos)
        << run.err;
    std::remove(path.c_str());
}

TEST(CliInfo, UnreadableInputsFailWithAMessage) {
    const CliRun missing = RunCliWith({"info", ::testing::TempDir() + "orvane-cli-missing.orv"});
    EXPECT_EQ(missing.status, cli::kExitUnreadable);
    EXPECT_NE(missing.err.find("cannot read the file"), std::string::npos) << missing.err;
    // This file exists and can be opened, so it gets a different message from the missing one,
    // with the same status.
    const CliRun notDesign = RunCliWith({"info", testing::DesignFixturePath("make_fixtures.py")});
    EXPECT_EQ(notDesign.status, cli::kExitUnreadable);
    EXPECT_NE(notDesign.err.find("not a design file"), std::string::npos) << notDesign.err;
    const CliRun folder = RunCliWith({"info", ::testing::TempDir()});
    EXPECT_EQ(folder.status, cli::kExitUnreadable);
    EXPECT_NE(folder.err.find("(Is a directory)"), std::string::npos) << folder.err;
}

// "-" reads the design from standard input, so info can end a pipeline.
TEST(CliInfo, ADesignOfMinusIsReadFromStandardInput) {
    const std::string path = testing::DesignFixturePath("every_class.orv");
    const std::vector<std::uint8_t> bytes = testing::DesignFixture("every_class.orv");
    // Built from an iterator range, so zero bytes in the design do not end the string early.
    std::istringstream piped(std::string(bytes.begin(), bytes.end()));
    const CliRun run = RunCliWith({"info", "-"}, piped);
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    EXPECT_EQ(run.out, RunCliWith({"info", path}).out);

    // Empty input counts as an invalid file, not as a design without objects, and the message
    // names standard input as the source.
    std::istringstream empty;
    const CliRun nothing = RunCliWith({"info", "-"}, empty);
    EXPECT_EQ(nothing.status, cli::kExitUnreadable);
    EXPECT_EQ(nothing.err, "orvane-cli: standard input: not a design file (invalid file format)\n");
}

TEST(CliInfo, UsageAndHelp) {
    const CliRun help = RunCliWith({"--help"});
    EXPECT_EQ(help.status, cli::kExitOk);
    // Walks the command table itself, so a newly added command must appear in the help without a
    // change here.
    for (const cli::CliCommand& command : cli::CliCommands())
        EXPECT_NE(help.out.find(command.name), std::string::npos);
    EXPECT_EQ(RunCliWith({}).status, cli::kExitUsage);
    EXPECT_EQ(RunCliWith({"frobnicate"}).status, cli::kExitUsage);
    EXPECT_EQ(RunCliWith({"info"}).status, cli::kExitUsage);
}

}  // namespace
}  // namespace orvane
