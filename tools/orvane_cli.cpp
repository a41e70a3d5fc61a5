// orvane-cli: the headless command-line tool, built from the core alone.
#include <iostream>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_progress.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return orvane::cli::RunCli(
        arguments, {std::cout, std::cerr, std::cin, orvane::cli::StandardErrorIsTerminal()});
}
