#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "staging/TemporaryFolder.h"

/// The real engine and game, headless on a stepped clock, over the shipped assets and an empty data folder.
/// A fault that the test has not taken fails it.
class GameTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;

    GameTest();
    ~GameTest() override;

    /// Adds an asset, or stands in for a shipped one; it survives `Restart`.
    void Define(const std::string& name, const std::string& json);
    /// Loads a scene of these objects (the inside of a JSON list) as the first one, which runs the start-up
    /// hooks and so switches the log off. Its objects have woken, but not started.
    void LoadFirst(const std::string& objects);
    /// Adds these objects to the active scene. They have woken, but not started.
    void Add(const std::string& objects);

    /// Raises "signals/<name>" for everyone.
    static void Raise(const std::string& name);
    /// Lets everything start, then raises the game start; the scene needs a `Hub`.
    void StartGame();
    /// An entry for `Add` or `LoadFirst`: a global blackboard with these variables (the inside of a JSON
    /// object).
    static std::string Board(const std::string& name, const std::string& variables);
    /// The same for the game-state hub.
    static std::string Hub() { return R"({ "extends": "templates/gameStateHub" })"; }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until `done` holds; false if it does not within `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 30);
    /// A new runtime over the same data folder. The old one is killed; call `Application::Quit` first for a
    /// quit.
    void Restart();

    /// "Name" or "Name/Descendant"; throws when there is none.
    static engine::GameObject& Find(std::string_view path);
    template <class T>
    static T& Get(std::string_view path) {
        return Find(path).RequireComponent<T>();
    }

    /// The faults since the last call, which no longer fail the test.
    static std::vector<std::string> TakeFaults();

    std::filesystem::path dataFolder;
    engine::RuntimeSettings settings;
    std::vector<std::string> log;

private:
    void Boot();
    void Shutdown();

    staging::TemporaryFolder temporaryFolder;
    std::map<std::string, std::string> defined;
    std::optional<engine::Runtime> runtime;
};
