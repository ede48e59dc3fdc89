/*
 * Reads the command line, sets up a runtime and runs the game in a window until the main loop
 * returns. Options only fill in the settings; Play completes them with defaults and then builds
 * everything up in an order that each later step relies on. Errors travel as exceptions to main,
 * which prints them and turns them into an exit status.
 */
#include <chrono>
#include <random>

#include <CLI/CLI.hpp>

#include "app/Register.h"
#include "engine/core/Error.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/data/Assets.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Program.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveStore.h"

namespace {

// Scripts can tell the two apart: 2 means that the command line was not understood, 1 that
// anything later failed.
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

// The runtime's own time is ignored, so the calendar follows the system clock, cut down to whole
// milliseconds.
engine::DateTime WallClock(double /*realTime*/) {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::string FirstScene(const std::filesystem::path& assetFolder) {
    const engine::Json* scenes = engine::Assets::Find("project/scenes");
    if (!scenes) throw engine::Error("the game's assets are not in {}", assetFolder.string());
    // A missing scene list is taken as a wrong folder, so the message names the folder that was
    // searched.
    if (scenes->AsArray().empty()) scenes->Fail("there must be a scene to start with");
    return scenes->AsArray().front().AsString();
}

void Play(engine::RuntimeSettings settings, glm::ivec2 size) {
    engine::CatchQuitSignals();
    // The folders must be settled before the runtime is made from these settings.
    if (settings.assetFolder.empty()) settings.assetFolder = engine::DefaultAssetFolder();
    if (settings.dataFolder.empty()) settings.dataFolder = engine::DefaultDataFolder("orvelle");
    settings.seed = std::random_device()();
    settings.calendar = WallClock;

    const engine::Runtime runtime(settings);
    app::RegisterTypes();
    // Looked up before the window is made, so that missing assets end the program without one
    // flashing up.
    const std::string firstScene = FirstScene(settings.assetFolder);
    engine::SaveStore::Open();

    // Declared after the runtime and therefore destroyed before it.
    const engine::Window window("Orvelle", size);
    // Takes the size that the window reports, which may differ from the one asked for.
    engine::Screen::Resize(window.Size());
    engine::Scenes::LoadFirst(firstScene);
    engine::RunMainLoop(window);
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "orvelle: {}\n", engine::Printable(error.what()));
    return status;
}

}  // namespace

// The try block spans the whole function, so whatever Play throws ends in the handler at the
// bottom.
int main(int argc, char** argv) try {
    engine::RuntimeSettings settings;
    glm::ivec2 size = engine::Screen::kDefaultSize;

    CLI::App options("Orvelle: gather, build and hold out on a chain of islands.", "orvelle");
    options
        .add_option("--data-dir", settings.dataFolder,
                    "Where the game is saved (default: ~/.local/share/orvelle)")
        ->type_name("DIR");
    options.add_option("--assets", settings.assetFolder, "Where the game's assets are")->type_name("DIR");
    options
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { size = engine::ParseSize(text); },
            "The window's size (default: 540x960)")
        ->type_name("WxH");
    options.add_option("--config-url", settings.configUrl, "Where to fetch remote tuning from")
        ->type_name("URL");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Asking for help also arrives as an exception. This handler has to come first, or the
        // general one below would report it as bad usage.
        return options.exit(help);
    } catch (const std::exception& error) {
        // An exception from parsing a size lands here too, because the callback runs inside parse.
        return Fail(error, kBadUsage);
    }

    Play(settings, size);
    return 0;
} catch (const std::exception& error) {
    return Fail(error, kFailure);
}
