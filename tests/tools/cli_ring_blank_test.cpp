// orvane-cli ring-blank and the ring size lines of report: the band written is reported back at
// the size asked for in every system, its refusals write nothing, and only picked bands are
// named.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_run.h"
#include "interaction/temp_folder.h"
#include "model/design_file.h"
#include "model/object_list.h"

namespace orvane {
namespace {

using testing::RunCliWith;

// These tests run orvane-cli inside the test process and judge it by its exit status, its two
// output streams and the files it leaves in a temporary folder. The first makes a band with
// ring-blank and then runs report on the same file, so the size is checked after a write and a
// read. The second checks the wording of each refusal and that no design appears. The last edits a
// written band's state through the model and reports on the edited copy.
class CliRingBlank : public ::testing::Test {
protected:
    testing::CTempFolder m_folder;
    std::string Path(const char* name) const { return m_folder.Path() + name; }
};

TEST_F(CliRingBlank, WritesTheBandThatReportNamesAtItsSize) {
    struct Case {
        std::vector<std::string> options;
        const char* made;
        const char* reported;
    };
    // The size asked for comes back exactly in its own system, while the other systems show a
    // nearby size. An EU size is the circumference in mm, so EU 54 gives 54 / pi = 17.19 mm.
    const Case cases[] = {
        {{},
         "Ring blank US 7: inner diameter 17.32 mm.\n",
         "ring band object 1: inner diameter 17.32 mm, US 7, UK N½, EU 54.5, JP 14\n"},
        {{"--system", "eu", "--size", "54", "--profile", "flat", "--width", "2.5"},
         "Ring blank EU 54: inner diameter 17.19 mm.\n",
         "ring band object 1: inner diameter 17.19 mm, US 6.75, UK N, EU 54, JP 14\n"},
        {{"--system", "uk", "--size", "Z+2", "--profile", "d", "--thickness", "2"},
         "Ring blank UK Z+2: inner diameter 22.78 mm.\n",
         "ring band object 1: inner diameter 22.77 mm, US 13.75, UK Z+2, EU 71.5, JP 30\n"},
    };
    // The cases share band.orv, so ring-blank must replace a file that already exists.
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"ring-blank", Path("band.orv")};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const testing::CliRun made = RunCliWith(arguments);
        EXPECT_EQ(made.status, cli::kExitOk) << made.err;
        EXPECT_EQ(made.out, c.made);
        const testing::CliRun report = RunCliWith({"report", Path("band.orv")});
        EXPECT_EQ(report.status, cli::kExitOk) << report.err;
        // A search, not an equality, because report prints more than the ring line.
        EXPECT_NE(report.out.find(c.reported), std::string::npos) << report.out;
        // The JSON form is left as it was.
        const testing::CliRun json = RunCliWith({"report", Path("band.orv"), "--json"});
        EXPECT_EQ(json.out.find("ring"), std::string::npos);
    }
}

TEST_F(CliRingBlank, RefusesWhatMakesNoBandAndWritesNothing) {
    struct Case {
        std::vector<std::string> options;
        const char* said;
    };
    // Both -7 and 1e9 get the range message, so they are read as numbers and not as an option or
    // bad text. 7.3 lies within 1 to 16 and fails only because no standard size has that value.
    const Case cases[] = {
        {{"--size", "0"}, "US ring sizes run from 1 to 16!"},
        {{"--size", "-7"}, "US ring sizes run from 1 to 16!"},
        {{"--system", "jp", "--size", "1e9"}, "JP ring sizes run from 1 to 30!"},
        {{"--size", "7.3"}, "US 7.3 is not a standard ring size!"},
        {{"--width", "0"}, "The width of a ring blank must be 0.5 to 30 mm!"},
        {{"--thickness", "1e6"}, "The thickness of a ring blank must be 0.3 to 10 mm!"},
        {{"--thickness", "thin"}, "--thickness: 'thin' is not a value it takes"},
        {{"--profile", "round"}, "--profile: 'round' is not a value it takes"},
        {{"--system", "fr"}, "--system: 'fr' is not a value it takes"},
        {{"--colour", "red"}, "unknown option '--colour'"},
        {{"--size"}, "--size needs a value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"ring-blank", Path("refused.orv")};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const testing::CliRun run = RunCliWith(arguments);
        EXPECT_EQ(run.status, cli::kExitUsage) << c.said;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // The cases share one name, so a file left by one would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(Path("refused.orv"))) << c.said;
    }
}

TEST_F(CliRingBlank, ReportNamesOnlyPickedBands) {
    ASSERT_EQ(RunCliWith({"ring-blank", Path("band.orv")}).status, cli::kExitOk);
    CObjectList list;
    CObjectChain chain;
    ASSERT_TRUE(ReadDesignFile(Path("band.orv"), chain).opened);
    list.AppendChain(chain.ReleaseChain());
    // The state is the only thing changed. The first test shows that an untouched ring-blank file
    // does get its ring line, so the line's absence below comes from this.
    list.First()->m_state = kStateShown;
    ASSERT_TRUE(WriteDesignFile(Path("shown.orv"), list.First()));
    const testing::CliRun report = RunCliWith({"report", Path("shown.orv")});
    EXPECT_EQ(report.status, cli::kExitOk);
    EXPECT_EQ(report.out.find("ring band"), std::string::npos) << report.out;
}

}  // namespace
}  // namespace orvane
