// orvane-cli export-solid: the format from the suffix, the options, the check's line on
// standard error, and the arguments and designs it refuses without writing anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_run.h"
#include "interaction/temp_folder.h"
#include "model/design_file.h"
#include "support/print_fixtures.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::RunCliWith;

// Runs export-solid on a ring design and checks the exit status, the text on standard error and
// the output file. SetUp saves the ring into a temporary folder before each test body, and the
// tests pass that file as input and names in the same folder as output. One test goes through
// accepted suffixes and options, one through refusals, and the last reads the help text.
class CliExportSolid : public ::testing::Test {
protected:
    void SetUp() override {
        m_ring = testing::RingWithSeats(20, 24, 12, 4);
        m_design = m_folder.Path() + "ring.orv";
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // design that was not saved.
        ASSERT_TRUE(WriteDesignFile(m_design, m_ring.get()).written);
    }
    std::string Path(const std::string& name) const { return m_folder.Path() + name; }

    testing::CTempFolder m_folder;
    std::unique_ptr<CBoolean> m_ring;
    std::string m_design;
};

TEST_F(CliExportSolid, WritesEachFormatAndReportsTheCheck) {
    struct Case {
        std::vector<std::string> options;
        std::string name;
        std::string start;  // the file's first bytes
    };
    for (const Case& c : {Case{{}, "ring.stl", "solid orvane\r\n"},
                          Case{{"--binary"}, "ring-b.stl", "orvane solid, millimetres"},
                          Case{{"--tolerance", "0.01"}, "ring.obj", "# orvane solid"},
                          Case{{"--parts", "metal"}, "ring.3mf", "PK"}}) {
        // The options follow both file names, and an empty list runs the command with its
        // defaults.
        std::vector<std::string> arguments{"export-solid", m_design, Path(c.name)};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = RunCliWith(arguments);
        EXPECT_EQ(run.status, cli::kExitOk) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("1 body, closed and manifold, "), std::string::npos) << run.err;
        std::ifstream in(Path(c.name), std::ios::binary);
        // Sized to the expected prefix and filled with zeros, so a missing or shorter file leaves
        // zeros behind and fails the comparison. For the .3mf case two bytes are read and compared
        // with PK.
        std::string start(c.start.size(), '\0');
        in.read(start.data(), static_cast<std::streamsize>(start.size()));
        EXPECT_EQ(start, c.start) << c.name;
    }
}

TEST_F(CliExportSolid, RefusesBadArgumentsAndWritesNothing) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    // The stones case differs from the others: its arguments are valid, but the ring yields no
    // solid for it, so the status is kExitNotWritten instead of kExitUsage.
    for (const Case& c : {
             Case{{"ring.step"}, cli::kExitUsage, "OUT must end in .stl, .3mf or .obj"},
             Case{{"out.stl", "--tolerance", "-1"},
                  cli::kExitUsage,
                  "--tolerance takes a number of millimetres, 0 or more"},
             Case{{"out.stl", "--tolerance", "nan"}, cli::kExitUsage, "--tolerance takes"},
             Case{{"out.stl", "--parts", "gold"},
                  cli::kExitUsage,
                  "--parts takes metal, stones or both"},
             Case{{"out.stl", "--thin-wall"}, cli::kExitUsage, "--thin-wall needs a value"},
             Case{{"out.stl", "--fast"}, cli::kExitUsage, "unknown option --fast"},
             Case{{"out.stl", "--parts", "stones"},
                  cli::kExitNotWritten,
                  "nothing could be made solid"},
         }) {
        std::vector<std::string> arguments{"export-solid", m_design};
        // An argument with a dot and no leading dash is taken as a file name and put in the
        // temporary folder: out.stl becomes a full path, while -1, nan and gold pass unchanged. A
        // positive decimal such as 0.01 in a new case would be turned into a path too.
        for (const std::string& a : c.arguments)
            arguments.push_back(a.find('.') != std::string::npos && a[0] != '-' ? Path(a) : a);
        const CliRun run = RunCliWith(arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(Path("out.stl")));
    }
}

TEST_F(CliExportSolid, HelpNamesTheCommand) {
    const CliRun run = RunCliWith({"--help"});
    EXPECT_NE(run.out.find("  export-solid DESIGN.orv|- OUT.stl|OUT.3mf|OUT.obj"),
              std::string::npos);
    const CliRun own = RunCliWith({"export-solid", "--help"});
    EXPECT_EQ(own.status, cli::kExitOk);
    EXPECT_NE(own.out.find("--thin-wall"), std::string::npos);
}

}  // namespace
}  // namespace orvane
