// orvane-cli slice: the same bytes as the menu command's run on the same design, the options
// that change the file, and the options, thicknesses and outputs it refuses without a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_run.h"
#include "interaction/temp_folder.h"
#include "manufacturing/slice_model.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "shell/progress.h"
#include "solids/scan_fixtures.h"
#include "support/slc_test_reader.h"

namespace orvane {
namespace {

using testing::RunCliWith;

// These tests compare the file written by the slice command with one made by calling SliceModel
// directly. The fixture keeps a unit cube twice, as objects in memory for the direct call and as a
// design file for the command, so a match also covers reading the design back. ReadWhole loads
// both results in binary mode, so that no line ending is translated, and gives an empty string for
// a file that cannot be opened. The refusal test then checks status, message and the absence of
// output.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CliSlice : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without its
    // design.
    void SetUp() override {
        m_chain.Add(testing::Box({0, 0, 0}, {1, 1, 1}));
        m_design = m_folder.Path() + "cube.orv";
        ASSERT_TRUE(WriteDesignFile(m_design, m_chain.First()).written);
    }
    // What the menu command writes with settings, into a file of the folder.
    std::string MenuBytes(SliceSettings settings) {
        // settings is a copy, so setting the path leaves the caller's case alone. The two runs
        // write under different names, so the bytes must not depend on the path.
        settings.path = m_folder.Path() + "menu.slc";
        CSilentProgress progress;
        // ASSERT cannot be used in a function that returns a value, so a failed run is recorded
        // and the comparison still goes on.
        EXPECT_EQ(SliceModel(m_chain.First(), CGemLibrary(), settings, progress).status,
                  SliceStatus::Done);
        return ReadWhole(settings.path);
    }
    testing::CTempFolder m_folder;
    testing::CLinkedObjects m_chain;
    std::string m_design;
};

TEST_F(CliSlice, WritesTheMenuCommandsBytes) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        SliceSettings settings;
    };
    SliceSettings thick;
    thick.thickness = 0.1;
    // inch and placed each start from thick, so a row's options must spell out the thickness as
    // well as what the row is named for.
    SliceSettings inch = thick;
    inch.outputUnit = SliceUnit::Inch;
    inch.objectUnit = SliceUnit::Inch;
    inch.thickness = 2.54;
    SliceSettings placed = thick;
    placed.autoXY = false;
    placed.autoZ = false;
    // The defaults row passes no options, which ties the command's own defaults to those of a
    // fresh SliceSettings.
    const Case cases[] = {
        {"defaults", {}, SliceSettings{}},
        {"thickness", {"--thickness", "0.1"}, thick},
        {"units", {"--thickness", "2.54", "--object-unit", "inch", "--output-unit", "inch"}, inch},
        {"placed", {"--thickness", "0.1", "--no-auto-xy", "--no-auto-z"}, placed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = m_folder.Path() + "cli.slc";
        std::vector<std::string> arguments{"slice", m_design, out};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const testing::CliRun run = RunCliWith(arguments);
        EXPECT_EQ(run.status, cli::kExitOk) << run.err;
        const std::string bytes = ReadWhole(out);
        EXPECT_EQ(bytes, MenuBytes(c.settings));
        // Equal bytes alone would also pass if both runs wrote the same malformed file, so a
        // separate reader has to accept them.
        EXPECT_EQ(testing::ReadSlcForTest(bytes).error, "");
    }
}

TEST_F(CliSlice, RefusalsLeaveNoFile) {
    const std::string out = m_folder.Path() + "none.slc";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
    };
    // The first row is a valid number that is too small, the second is no number at all; both
    // count as usage errors. Only the missing design has the unreadable status.
    const Case cases[] = {
        {"thin", {"slice", m_design, out, "--thickness", "0.000001"}, cli::kExitUsage},
        {"not a number", {"slice", m_design, out, "--thickness", "thin"}, cli::kExitUsage},
        {"unit", {"slice", m_design, out, "--output-unit", "cm"}, cli::kExitUsage},
        {"unknown option", {"slice", m_design, out, "--fast"}, cli::kExitUsage},
        {"no output", {"slice", m_design}, cli::kExitUsage},
        {"missing design", {"slice", m_folder.Path() + "no.orv", out}, cli::kExitUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::CliRun run = RunCliWith(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_FALSE(run.err.empty());
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // The design and arguments are good here and only the output folder is missing, so the failure
    // has to come from writing and has its own status.
    const testing::CliRun unwritable =
        RunCliWith({"slice", m_design, m_folder.Path() + "no folder/a.slc"});
    EXPECT_EQ(unwritable.status, cli::kExitNotWritten);
    EXPECT_NE(unwritable.err.find("could not be written"), std::string::npos) << unwritable.err;
}

TEST_F(CliSlice, HasItsHelp) {
    const testing::CliRun help = RunCliWith({"slice", "--help"});
    EXPECT_EQ(help.status, cli::kExitOk);
    EXPECT_NE(help.out.find("--no-auto-z"), std::string::npos);
    // The two leading spaces tie the match to the indented command list of the general help.
    EXPECT_NE(RunCliWith({"--help"}).out.find("  slice DESIGN.orv OUT.slc"), std::string::npos);
}

}  // namespace
}  // namespace orvane
