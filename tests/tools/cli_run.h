// Runs orvane-cli in the test's own process and keeps its exit code and both streams, so a
// test can check the bytes it printed beside the status it ended with.
#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_commands.h"

namespace orvane::testing {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// orvane-cli with these arguments (the program name left out), reading in as standard input.
inline CliRun RunCliWith(const std::vector<std::string>& arguments, std::istream& in = std::cin) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunCli(arguments, {out, err, in});
    return {status, out.str(), err.str()};
}

}  // namespace orvane::testing
