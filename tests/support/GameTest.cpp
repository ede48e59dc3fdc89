/*
 * Runs the engine for a test, from boot through hand-stepped frames to shutdown. Boot and Shutdown
 * frame each runtime's life, and Restart chains them while the data folder and the test's own
 * definitions stay. Time moves only through Step, on which RunFor and RunUntil are built.
 */
#include "support/GameTest.h"

#include <cmath>

#include "app/Register.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/graph/Signal.h"
#include "engine/platform/Program.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

GameTest::GameTest() {
    // The settings must be complete before Boot, which builds the runtime from them.
    dataFolder = temporaryFolder.Path();
    settings.assetFolder = engine::DefaultAssetFolder();
    settings.dataFolder = dataFolder;
    Boot();
}

GameTest::~GameTest() {
    Shutdown();
}

void GameTest::Boot() {
    runtime.emplace(settings);
    engine::Log::SetWriter([this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    app::RegisterTypes();
    // Hands the test's own assets to each new runtime, which is how they outlast Restart.
    for (const auto& [name, json] : defined) engine::Assets::Define(name, json);
}

void GameTest::Shutdown() {
    // Faults are collected while the runtime still exists, so Restart also fails a test that left
    // some untaken.
    EXPECT_THAT(TakeFaults(), ::testing::IsEmpty());
    runtime.reset();
}

void GameTest::Restart() {
    Shutdown();
    Boot();
}

void GameTest::Define(const std::string& name, const std::string& json) {
    // The assignment stores the text for later boots and passes the stored copy on; a repeated
    // name overwrites the earlier one.
    engine::Assets::Define(name, defined[name] = json);
}

void GameTest::LoadFirst(const std::string& objects) {
    engine::Assets::Define("scenes/Test", "{ \"children\": [" + objects + "] }");
    engine::Scenes::LoadFirst("Test");
}

void GameTest::Add(const std::string& objects) {
    const auto json = engine::Json::Parse("{ \"name\": \"Added\", \"children\": [" + objects + "] }", "test");
    engine::LoadAsset<engine::Template>(json)->Instantiate();
}

void GameTest::Raise(const std::string& name) {
    engine::LoadAsset<engine::Signal>("signals/" + name)->Raise({.IsGlobal = true});
}

void GameTest::StartGame() {
    Step();
    Raise("GameStart");
}

std::string GameTest::Board(const std::string& name, const std::string& variables) {
    return fmt::format(
        R"({{ "name": "{}", "components": [{{ "type": "GlobalBlackboard", "variables": {{ {} }} }}] }})",
        name, variables);
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(kFrame);
}

void GameTest::RunFor(float seconds) {
    // Rounding guards against a quotient just under a whole number: 0.5 seconds must give 30
    // frames, not 29.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool GameTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no time. The
    // final call catches a change made by the last frame, so done must bear being asked again.
    for (auto frames = std::lround(seconds / kFrame); frames > 0 && !done(); --frames) Step();
    return done();
}

engine::GameObject& GameTest::Find(std::string_view path) {
    engine::GameObject* object = engine::Scenes::Find(path);
    if (!object) throw engine::Error("there is no object \"{}\"", path);
    return *object;
}

std::vector<std::string> GameTest::TakeFaults() {
    return engine::Faults::TakeReports();
}
