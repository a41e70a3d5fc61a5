// orvane-cli nc: the same text as the library's run for the same settings, the options read
// into those settings, and the options, settings and files it refuses without writing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli_run.h"
#include "interaction/temp_folder.h"
#include "manufacturing/nc_generate.h"
#include "model/design_file.h"
#include "model/gem_library.h"
#include "shell/progress.h"
#include "solids/scan_fixtures.h"

namespace orvane {
namespace {

using testing::RunCliWith;

// Runs the nc command on a saved box and compares its file with the program that GenerateNcProgram
// makes directly. SetUp keeps the box in m_chain and writes it to m_design, so the command works
// from the file while Expected works from the object in memory. Equal text therefore shows that
// the options reach the matching settings. The refusal test instead fills the output beforehand
// and checks that it is left alone.
class CliNc : public ::testing::Test {
protected:
    void SetUp() override {
        m_chain.Add(testing::Box({-3, -2, -4}, {3, 2, 1}));
        m_design = m_folder.Path() + "block.orv";
        ASSERT_TRUE(WriteDesignFile(m_design, m_chain.First()).written);
    }
    std::string Read(const std::string& path) {
        // Binary mode keeps the CR LF line ends as written; a file that cannot be opened gives an
        // empty string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Expected(const NcSettings& settings) {
        CFileSink sink;
        CSilentProgress progress;
        // EXPECT is used since a failing ASSERT returns without a value, which does not compile in
        // a function that returns a string.
        EXPECT_EQ(
            GenerateNcProgram(m_chain.First(), CGemLibrary(), settings, sink, progress).status,
            NcRunStatus::Written);
        return sink.Text();
    }
    testing::CTempFolder m_folder;
    testing::CLinkedObjects m_chain;
    std::string m_design;
};

TEST_F(CliNc, OptionsGiveTheSameTextAsTheLibraryRun) {
    const std::string out = m_folder.Path() + "block.nc";
    // --negative stands alone without a value. --passes all has no counterpart in the settings
    // below, so the texts match only if it agrees with the default.
    const testing::CliRun run = RunCliWith(
        {"nc",           m_design,   out,     "--box",      "-5,-4,-6,5,4,2", "--fine",
         "0.25,0.5,0.2", "--rough",  "2,1.5", "--tool",     "flat",           "--diameter",
         "1.5",          "--offset", "0.1",   "--rounding", "0.01",           "--scale",
         "1.25",         "--passes", "all",   "--negative"});
    ASSERT_EQ(run.status, 0) << run.err;
    NcSettings s;
    s.corner1 = {-5, -4, -6};
    s.corner2 = {5, 4, 2};
    s.fineX = 0.25f;
    s.fineY = 0.5f;
    s.fineZ = 0.2f;
    // --rough takes two numbers, for Y and Z, where --fine takes three: 2,1.5 becomes roughY 2 and
    // roughZ 1.5.
    s.roughY = 2.0f;
    s.roughZ = 1.5f;
    s.tool = NcToolShape::FlatEnd;
    s.toolDiameter = 1.5f;
    s.offsetRadius = 0.1f;
    s.rounding = 0.01f;
    s.scale = 1.25f;
    s.negative = true;
    const std::string text = Read(out);
    // Compared inside EXPECT_TRUE so that a mismatch does not print both programs in full.
    EXPECT_TRUE(text == Expected(s)) << "differs from the library's text";
    EXPECT_EQ(text.substr(0, 5), "G21\r\n");
    // The defaults are the dialog's.
    const testing::CliRun defaults = RunCliWith({"nc", m_design, out});
    ASSERT_EQ(defaults.status, 0) << defaults.err;
    EXPECT_TRUE(Read(out) == Expected(NcSettings{}));
}

TEST_F(CliNc, RefusalsWriteNothing) {
    const std::string out = m_folder.Path() + "kept.nc";
    std::ofstream(out) << "earlier";
    struct Case {
        std::vector<std::string> options;
        int status;
        const char* says;
    };
    // 0,0.1,0.1 has the three numbers --fine needs and fails on its zero step, while 0.1,0.1 is
    // one number short and fails as a value.
    const Case cases[] = {
        {{"--fine", "0,0.1,0.1"}, 2, "The NC steps must be above 0"},
        {{"--fine", "0.1,0.1"}, 2, "--fine 0.1,0.1: not a valid value"},
        {{"--box", "1,2,3,4,5,x"}, 2, "not a valid value"},
        {{"--tool", "cone"}, 2, "--tool cone"},
        {{"--passes"}, 2, "--passes needs a value"},
        {{"--box", "-1e5,-1e5,0,1e5,1e5,1"}, 2, "is too large"},
        {{"--diameter", "-1"}, 2, "numbers from 0 to 1000000"},
        {{"--shape", "ball"}, 2, "unexpected argument"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"nc", m_design, out};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const testing::CliRun run = RunCliWith(arguments);
        EXPECT_EQ(run.status, c.status) << c.options[0];
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(Read(out), "earlier");
    }
    // The folder named missing is not there, so the arguments pass and the write fails: status 5
    // instead of 2.
    const testing::CliRun unwritable =
        RunCliWith({"nc", m_design, m_folder.Path() + "missing/orvn.nc"});
    EXPECT_EQ(unwritable.status, 5);
    EXPECT_NE(unwritable.err.find("Cannot write the NC program"), std::string::npos);
    const testing::CliRun help = RunCliWith({"nc", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--passes all|rough|fine"), std::string::npos);
    EXPECT_NE(RunCliWith({"--help"}).out.find("  nc DESIGN.orv OUT.nc"), std::string::npos);
}

}  // namespace
}  // namespace orvane
