/*
 * Offers each endurance run as a subcommand with an optional count, and turns an exception that
 * reaches main into the exit status.
 */
#include <CLI/CLI.hpp>

#include "endurance/Endurance.h"
#include "staging/CommandLine.h"

int main(int argc, char** argv) try {
    CLI::App parser("Long and rough runs of Orvelle.", "endurance");
    parser.require_subcommand(1);
    const auto add = [&](const char* name, const char* what, int usual, void (*run)(int)) {
        // The option writes into this number after `add` has returned, so it must outlive the
        // call; the callback's copy of the pointer keeps it alive and reads it only once parsing
        // has filled it in.
        const auto count = std::make_shared<int>(usual);
        auto* command = parser.add_subcommand(name, what);
        command->add_option("count", *count)->capture_default_str();
        command->callback([count, run] { run(*count); });
    };
    add("hours", "Servants work for that many game hours, and nothing piles up", 4, endurance::Hours);
    add("reloads", "The island is loaded that many times, and nothing piles up", 50, endurance::Reloads);
    add("monkey", "Random touches for that many game minutes", 60, endurance::Monkey);
    add("kills", "SIGKILL that many times during play, loading and sailing", 200, endurance::Kills);
    if (const auto status = staging::Parse(parser, argc, argv)) return *status;
    return 0;
} catch (const std::exception& error) {
    return staging::Fail("endurance", error);
}
