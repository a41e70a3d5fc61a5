// orvane-cli's subcommands: one table row each, so a new subcommand is one function and one row.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "model/design_file.h"

namespace orvane::cli {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUnreadable = 1;  // the input could not be read or is not a design
inline constexpr int kExitUsage = 2;
inline constexpr int kExitDamaged = 3;   // read, but damaged records were dropped
inline constexpr int kExitNoMemory = 4;  // the command ran out of memory and was stopped

struct Streams {
    std::ostream& out;
    std::ostream& err;
};

struct CliCommand {
    const char* name;
    const char* arguments;  // shown after the name in the usage
    const char* summary;
    int (*run)(std::span<const std::string> arguments, Streams streams);
};

std::span<const CliCommand> CliCommands();

// Reads the design named on the command line into chain: kExitOk, or kExitUnreadable after
// saying on streams.err why the file cannot be used.
int ReadDesignArgument(const std::string& path, CObjectChain& chain, Streams streams);

// The whole command line after the program name: a subcommand and its arguments, or --help.
int RunCli(std::span<const std::string> arguments, Streams streams);

// info DESIGN: one line per object, nested operands indented.
int RunInfo(std::span<const std::string> arguments, Streams streams);

// export-stl DESIGN OUT: the design as an ASCII STL solid, jewels cut from the gem library
// beside the program.
int RunExportStl(std::span<const std::string> arguments, Streams streams);
int RunExportDxf(std::span<const std::string> arguments, Streams streams);

}  // namespace orvane::cli
