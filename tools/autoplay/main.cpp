/*
 * Turns the command line into orders, starts the game without a window, lets autoplay::Play drive
 * it and reports how it went. What a person reads goes to stderr, and the JSON report alone to
 * stdout, so that another program can take it from there. Callbacks set before Play take the
 * pictures, tell the errands and decide when to stop. The exit status is 1 after a fault, or when
 * the end was asked for and not reached.
 */
#include <CLI/CLI.hpp>

#include "app/Register.h"
#include "autoplay/Run.h"
#include "autoplay/Survey.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/Program.h"
#include "engine/reactive/Application.h"
#include "engine/storage/SaveStore.h"
#include "framework/blackboards/Accessors.h"
#include "staging/CommandLine.h"

namespace {

// The parser writes straight into these fields, so an option that is not given leaves the initial
// value. An empty `until` sets no end to reach, and an empty `shots` means no pictures.
struct Options {
    engine::RuntimeSettings settings;
    autoplay::Orders orders;
    std::string until;
    std::filesystem::path shots;
    bool verbose = false;
};

int Run(Options& options) {
    // These names are references into `options`: what is set below changes the very settings and
    // orders that the runtime and Play receive.
    auto& [settings, orders, until, shots, verbose] = options;
    if (settings.assetFolder.empty()) settings.assetFolder = engine::DefaultAssetFolder();
    settings.seed = orders.seed;
    settings.waitForServer = true;

    // The settings must be complete by here, and the types registered before the first scene is
    // loaded.
    const engine::Runtime runtime(settings);
    engine::Log::SetEnabled(false);
    app::RegisterTypes();
    engine::SaveStore::Open();
    engine::Scenes::LoadFirst("Game");

    // Declared after the runtime, so it is destroyed before it, and outside the block below,
    // because the callback keeps a reference to it all through Play. It stays empty when no
    // pictures are wanted.
    std::optional<engine::Offscreen> offscreen;
    if (!shots.empty()) {
        std::filesystem::create_directories(shots);
        // `screen` is bound once, as the lambda is made, while `count` lives in the lambda and
        // numbers the pictures in order. A first milestone called "wave" on island 2 is saved as
        // "01-island2-wave.png".
        orders.onMilestone = [&screen = offscreen.emplace(), folder = shots,
                              count = 0](const std::string& name) mutable {
            screen.Screenshot().SavePng(
                folder / fmt::format("{:02}-island{}-{}.png", ++count, autoplay::Island(), name));
        };
    }
    if (verbose) {
        orders.onErrand = [](const std::string& errand) {
            fmt::print(stderr, "{:7.1f} s  {}  [{}]\n", engine::Clock::RealTime(), engine::Printable(errand),
                       engine::Printable(
                           framework::TempVars::Instance().GetVariableValue<std::string>("Objective")));
        };
    }
    // The closing card is read and put away first.
    if (!until.empty())
        orders.until = [] {
            // The finished flag alone would stop too early: play must also have resumed, with the
            // card gone.
            return autoplay::IsFinished() && autoplay::IsPlaying() && !autoplay::CardIsOpen();
        };

    const autoplay::Report report = autoplay::Play(orders);
    engine::Application::Quit();

    for (const auto& [island, figures] : report.islands) {
        fmt::print(
            stderr, "island {}: {:.1f} min, first chop {}, longest still {:.1f} s, lowest food {}\n", island,
            figures.seconds / 60, figures.firstChop ? fmt::format("{:.1f} s", *figures.firstChop) : "none",
            figures.still.Longest(), figures.lowestFood ? std::to_string(*figures.lowestFood) : "none");
        for (const auto& [from, seconds] : figures.still.Long())
            fmt::print(stderr, "  stood {:.1f} s from {:.1f} s\n", seconds, from);
    }
    fmt::print(stderr, "deaths: {}\n", report.deaths);
    // Running out of minutes is a failure only if the end was asked for.
    const bool fellShort = !until.empty() && !report.finished;
    if (fellShort)
        fmt::print(stderr, "did not reach the end; last errand: {}\n", engine::Printable(report.lastErrand));
    fmt::print("{}\n", report.ToJson());
    return report.faults > 0 || fellShort ? 1 : 0;
}

}  // namespace

// The try covers the whole body, so what is thrown while parsing or playing ends in the handler
// below.
int main(int argc, char** argv) try {
    Options options;
    CLI::App parser("Plays Orvelle without a display, through touches alone.", "autoplay");
    parser.add_option("--data-dir", options.settings.dataFolder, "The save to go on from")
        ->required()
        ->type_name("DIR");
    parser.add_option("--seed", options.orders.seed, "The same seed plays the same game");
    // The 90 here is only help text; the value in force without the option is the one that Orders
    // starts with.
    parser.add_option("--minutes", options.orders.minutes, "Game minutes to play at most (default: 90)")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--until", options.until, "Stop at the end of the game, and fail short of it")
        ->check(CLI::IsMember({"end"}));
    parser.add_option("--shots", options.shots, "Write a PNG there at each milestone")->type_name("DIR");
    parser.add_option("--assets", options.settings.assetFolder, "Where the game's assets are")
        ->type_name("DIR");
    parser.add_option("--config-url", options.settings.configUrl, "Where to fetch remote tuning from")
        ->type_name("URL");
    parser.add_flag("--newcomer", options.orders.newcomer,
                    "Play as a first-time player: from what the screen shows alone");
    parser.add_flag("--verbose", options.verbose, "Tell each errand");
    // A status means that the program is to end here with it; none means go on and play.
    if (const auto status = staging::Parse(parser, argc, argv)) return *status;
    return Run(options);
} catch (const std::exception& error) {
    return staging::Fail("autoplay", error);
}
