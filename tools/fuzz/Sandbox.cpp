/*
 * Runs the game for one input in a temporary folder that lives as long as the sandbox. The
 * constructor writes the save and the server's answer before the runtime starts on them; Play then
 * loads the game, lets the bot act and reports the first fault as an error.
 */
#include "fuzz/Sandbox.h"

#include <cstdlib>
#include <fstream>

#include "app/Register.h"
#include "autoplay/Bot.h"
#include "autoplay/Survey.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/platform/Program.h"
#include "engine/reactive/Application.h"

namespace fuzz {

namespace fs = std::filesystem;
using engine::Clock;
using engine::SaveFile;

namespace {

constexpr float kFrame = 0.1f;
constexpr float kLongestStart = 5;
constexpr float kPlayTime = 4;

// Ends the bot's endless loop from inside its step. It derives from nothing, so a handler for
// errors does not catch it.
struct TimeIsUp {};

}  // namespace

engine::SaveContents SaveFrom(int island) {
    const fs::path file =
        engine::DefaultAssetFolder().parent_path() / fmt::format("saves/{}/save.db", island);
    return SaveFile(file, SaveFile::Sync::Never).Read().value();
}

Sandbox::Sandbox(const engine::SaveContents& save, std::optional<std::string_view> remoteDocument) {
    std::string pattern = fs::temp_directory_path() / "orvelle-fuzz-XXXXXX";
    folder = mkdtemp(pattern.data());
    engine::RuntimeSettings settings{engine::DefaultAssetFolder(), folder};
    // An empty save leaves no file at all.
    if (save != engine::SaveContents()) SaveFile(folder / "save.db", SaveFile::Sync::Never).Write(save);
    if (remoteDocument) {
        std::ofstream(folder / "server.json") << *remoteDocument;
        settings.configUrl = "file://" + (folder / "server.json").string();
    }
    runtime.emplace(settings);
    engine::Log::SetEnabled(false);
    app::RegisterTypes();
}

Sandbox::~Sandbox() {
    // The runtime goes first, so that it no longer uses the folder being removed.
    runtime.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void Sandbox::RunFor(float seconds) {
    for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end;) runtime->Step(kFrame);
}

void Sandbox::Play() {
    engine::Scenes::LoadFirst("Game");
    while (!autoplay::IsPlaying()) {
        // Measured on the clock itself, not from the start of this call.
        if (Clock::RealTime() > kLongestStart) throw engine::Error("play does not begin");
        runtime->Step(kFrame);
    }
    autoplay::Bot bot(1, [this, end = Clock::RealTime() + kPlayTime] {
        if (Clock::RealTime() > end) throw TimeIsUp();
        runtime->Step(kFrame);
    });
    try {
        for (;;) bot.Act();
    } catch (const TimeIsUp&) {
        engine::Application::Quit();
    }
    // Checked after Quit, so that faults while quitting count too.
    if (engine::Faults::Count() > 0) throw engine::Error("{}", engine::Faults::TakeReports().front());
}

}  // namespace fuzz
