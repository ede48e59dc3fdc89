#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/Text.h"

/// The command line of the tools: the same help, usage faults and fault lines for each.
namespace staging {

/// Prints a fault that ends a tool as "tool: what", with the text's control bytes escaped, and gives the
/// status.
inline int Fail(std::string_view tool, const std::exception& error, int status = 1) {
    fmt::print(stderr, "{}: {}\n", tool, engine::Printable(error.what()));
    return status;
}

/// Parses the command line. Gives the status to exit with when the tool should stop here: help was asked for,
/// or the line was faulty (printed in the tool's name).
inline std::optional<int> Parse(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(parser.get_name(), error, error.get_exit_code());
    }
    return std::nullopt;
}

}  // namespace staging
