/*
 * Tests the game's state signals, the lookup of blackboards across scene loads and what happens at
 * startup. Signals are raised on the hub object and counted by subscribers, so the order in which
 * a test subscribes, raises and steps decides the counts. The blackboard tests write values at run
 * time and then check which of them outlast a reload, or which type they can be read as.
 */
#include "engine/core/Log.h"
#include "framework/blackboards/Accessors.h"
#include "framework/state/GameStateObservables.h"
#include "framework/state/StartupHooks.h"
#include "support/GameTest.h"

namespace framework {
namespace {

using engine::Lifespan;
using GameStateTest = GameTest;

TEST_F(GameStateTest, TicksRunOnlyWhileAGameDoes) {
    Add(Hub());
    int ticks = 0;
    GameStateObservables::Instance().ObserveGameUpdate().Subscribe(Lifespan::OfRuntime(), [&] { ++ticks; });
    // The rows run in order and build on each other. A second start must not double the ticks, and
    // an unpause counts only within a started game: after "GameEnd" it changes nothing until the
    // next "GameStart".
    const std::pair<const char*, bool> story[] = {
        {"GamePause", false},   {"GameUnpause", false}, {"GameStart", true},  {"GameStart", true},
        {"GamePause", false},   {"GameUnpause", true},  {"GamePause", false}, {"GameEnd", false},
        {"GameUnpause", false}, {"GameStart", true},    {"GamePause", false}, {"GameUnpause", true},
    };
    Step();
    for (const auto& [signal, running] : story) {
        Raise(signal);
        // Cleared after the signal, so that the count covers just the one step below.
        ticks = 0;
        Step();
        EXPECT_EQ(ticks, running ? 1 : 0) << signal;
    }
}

TEST_F(GameStateTest, AStartAskedForDuringAGameComesAtOnceAndOnlyOnce) {
    Add(Hub());
    int early = 0, late = 0;
    GameStateObservables::Instance().ObserveGameStart().Subscribe(Lifespan::OfRuntime(), [&] { ++early; });
    StartGame();
    // Subscribed while a game runs, so it is told at once. It then hears nothing of the next
    // start, while the first subscriber hears both.
    GameStateObservables::Instance().ObserveGameStart().Subscribe(Lifespan::OfRuntime(), [&] { ++late; });
    EXPECT_EQ(late, 1);
    Raise("GameEnd");
    Raise("GameStart");
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
}

TEST_F(GameStateTest, SingletonsSurviveAReloadAndOtherBlackboardsAreFoundAnew) {
    // The scene brings its own copy of all three objects on each load. "TempVars" carries the
    // components that keep it across loads, and "GameConfigs" does not.
    Define("scenes/Again", "{ \"children\": [" + Hub() + "," + Board("GameConfigs", R"("N": 1)") + R"(,
        { "name": "TempVars", "components": ["SingletonSceneObject", "KeepAcrossSceneLoads",
                                             { "type": "GlobalBlackboard", "variables": {} }] } ] })");
    engine::Scenes::LoadFirst("Again");
    const engine::Handle hub(&GameStateObservables::Instance());
    GameConfigs::Instance().SetVariableValue("N", 2);
    TempVars::Instance().SetVariableValue("Flag", true);

    engine::Scenes::Load("Again", engine::LoadMode::Single);
    Step(2);
    // Exactly one hub is left and it is the first one, so the copy from the second load did not
    // stay.
    EXPECT_THAT(engine::Scenes::FindAll<GameStateObservables>(), ::testing::ElementsAre(hub.Get()));
    // The new board has the 1 from the scene, not the 2 written above. A variable that does not
    // exist reads as 0.
    EXPECT_EQ(GameConfigs::Instance().GetVariableValue<int>("N"), 1);
    EXPECT_EQ(GameConfigs::Instance().GetVariableValue<int>("Missing"), 0);
    EXPECT_TRUE(TempVars::Instance().GetVariableValue<bool>("Flag"));
}

TEST_F(GameStateTest, AnAccessorFindsAVariableOfTheAskedType) {
    LoadFirst(Board("GameConfigs", R"("Speed": 5.5, "Day": 1, "Costs": { "List<int>": [1, 2] })"));
    // A local type that no scene data could name, to show that a variable can hold it and is still
    // refused as an int.
    struct Note {
        int day = 0;
    };
    GameConfigs::Instance().SetVariableValue("Loose", Note{});
    const GameConfigs& configs = GameConfigs::Instance();
    // The flag tells whether the asked type is the stored one. Numbers are not converted: an int
    // asked for as a float gives null, and so does the reverse.
    const std::tuple<const char*, engine::Variable*, bool> cases[] = {
        {"Day", configs.GetVariable<int>("Day"), true},
        {"Speed", configs.GetVariable<float>("Speed"), true},
        {"Costs", configs.GetVariable<std::vector<int>>("Costs"), true},
        {"Day", configs.GetVariable<float>("Day"), false},
        {"Speed", configs.GetVariable<int>("Speed"), false},
        {"Missing", configs.GetVariable<int>("Missing"), false},
        {"Loose", configs.GetVariable<int>("Loose"), false},
    };
    for (const auto& [name, found, ofType] : cases) {
        EXPECT_EQ(found, ofType ? configs.GetVariable(name) : nullptr) << name;
        // Existence does not depend on the type. The string_view makes this compare the text and
        // not the pointers.
        EXPECT_EQ(configs.HasVariable(name), std::string_view(name) != "Missing") << name;
    }
}

TEST_F(GameStateTest, TheFirstSceneCountsTheStartAndSilencesTheLog) {
    LoadFirst(Hub());
    engine::Log::Error("too late");
    // The error is missing from the log because loading the first scene has turned logging off.
    EXPECT_EQ(log.back(), "[LogController] Disabling logs");
    Restart();
    LoadFirst(Hub());
    // The count outlives the restart, so the second first scene makes it 2.
    EXPECT_EQ(AppStartCounter::Count(), 2);
}

}  // namespace
}  // namespace framework
