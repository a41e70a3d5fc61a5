// orvane-cli's progress line: on a terminal one line updated in place per whole percent and
// ended by a newline; nothing at all when standard error is not a terminal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_progress.h"
#include "interaction/temp_folder.h"
#include "model/design_fixtures.h"

namespace orvane {
namespace {

void ReportSteps(CProgress& progress) {
    for (const double fraction : {0.0, 0.001, 0.29, 0.291, 0.5, 1.0})
        progress.Report(fraction);
}

TEST(CliProgressTest, OnATerminalOneLineGrowsInPlaceAndEndsWithANewline) {
    std::ostringstream err;
    {
        cli::CTerminalProgress progress(err, "orvane-cli: ring.stl", true);
        ReportSteps(progress);
    }
    EXPECT_EQ(err.str(),
              "\rorvane-cli: ring.stl: 0%\rorvane-cli: ring.stl: 29%\rorvane-cli: ring.stl: 50%"
              "\rorvane-cli: ring.stl: 100%\n");

    std::ostringstream ended;
    cli::CTerminalProgress progress(ended, "orvane-cli: ring.stl", true);
    progress.Report(0.5);
    progress.EndLine();
    progress.Report(1.0);  // after the line is ended, messages have the terminal to themselves
    EXPECT_EQ(ended.str(), "\rorvane-cli: ring.stl: 50%\n");
}

TEST(CliProgressTest, ElsewhereNothingIsWritten) {
    std::ostringstream err;
    {
        cli::CTerminalProgress progress(err, "orvane-cli: ring.stl", false);
        ReportSteps(progress);
    }
    EXPECT_EQ(err.str(), "");
}

TEST(CliProgressTest, ExportsAndImportShowTheLineOnlyOnATerminal) {
    testing::CTempFolder folder;
    const std::string design = testing::DesignFixturePath("every_class.orv");
    const std::string out = folder.Path() + "model.stl";
    const std::string drawing = std::string(ORVANE_TEST_DATA_DIR) + "/exchange/drawing.dxf";
    const std::string imported = folder.Path() + "drawing.orv";
    const struct {
        std::vector<std::string> arguments;
        std::string label;
    } cases[] = {
        {{"export-stl", design, out}, "orvane-cli: " + out},
        {{"import", drawing, imported}, "orvane-cli: " + drawing},
    };
    for (const auto& c : cases) {
        std::string errOf[2];
        for (const bool terminal : {false, true}) {
            std::ostringstream stdOut;
            std::ostringstream stdErr;
            ASSERT_EQ(cli::RunCli(c.arguments, {stdOut, stdErr, std::cin, terminal}), cli::kExitOk)
                << stdErr.str();
            errOf[terminal ? 1 : 0] = stdErr.str();
        }
        // On a terminal the line comes first and the messages follow on lines of their own;
        // elsewhere the messages are all there is.
        const std::string& onTerminal = errOf[1];
        EXPECT_EQ(onTerminal.rfind("\r" + c.label + ": ", 0), 0u) << onTerminal;
        const std::string lineEnd = "\r" + c.label + ": 100%\n";
        const std::size_t end = onTerminal.find(lineEnd);
        ASSERT_NE(end, std::string::npos) << onTerminal;
        EXPECT_EQ(onTerminal.substr(end + lineEnd.size()), errOf[0]) << c.label;
        EXPECT_EQ(errOf[0].find('\r'), std::string::npos) << c.label;
    }
}

}  // namespace
}  // namespace orvane
