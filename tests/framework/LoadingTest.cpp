/*
 * Drives the loading gate and the loading screen through small scenes written as JSON, moves time
 * on, then reads the completion count or the screen's state. The tests that loop call Restart
 * before they build a scene, so that rounds begin afresh.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/loading/Loading.h"
#include "framework/loading/LoadingState.h"
#include "gathering/persistence/Persistency.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using namespace framework;
using LoadingTest = GameTest;

std::string ScreenObject(bool kept) {
    return fmt::format(R"({{ "name": "Screen", "children": [ {{ "name": "Fill", "components": ["Image"] }} ],
        "components": [ "SingletonSceneObject", "Canvas", "CanvasGroup",
                        {{ "type": "Loading", "progress": "Fill", "KeepAcrossSceneLoads": {} }} ] }})",
                       kept);
}

TEST_F(LoadingTest, TheGateWaitsForEnabledLoadablesAndFollowedSignals) {
    for (const bool signalFirst : {true, false}) {
        Restart();
        int completions = 0;
        LoadingState::Completed().Subscribe(Lifespan::OfRuntime(), [&] { ++completions; });
        // One loadable here is enabled on an active object; the disabled one and the inactive one
        // must not hold the gate shut.
        LoadFirst(R"({ "components": [ { "type": "LoadingState", "signalsToFollow": ["signals/GameEnd"] } ] },
                     { "components": [ "OrvelleRemoteConfig" ] },
                     { "components": [ { "type": "OrvelleRemoteConfig", "enabled": false } ] },
                     { "active": false, "components": [ "OrvelleRemoteConfig" ] })");
        // Either the signal or the loading time is still owed here, so the count must be 0. The
        // second of the later raises must not complete the gate again.
        signalFirst ? Raise("GameEnd") : Step(3);
        EXPECT_EQ(completions, 0);
        Step(3);
        Raise("GameEnd");
        Raise("GameEnd");
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(LoadingTest, AGraphFadesTheScreenOutOnceTheSaveIsBack) {
    LoadFirst(ScreenObject(false) + R"(, { "components": [ { "type": "GraphOwner", "graph": { "states": {
        "waiting": { "transitions": [ { "to": "fading", "when": { "type": "GameStateLoaded" } } ] },
        "fading": { "actions": [ { "type": "FadeOutAction", "Duration": 2 } ], "transitions": [ { "to": "on", "after": 0.1 } ] },
        "on": {} } } } ] })");
    RunFor(3);
    EXPECT_EQ(Get<CanvasGroup>("Screen").Alpha(), 1);
    gathering::Persistency::NotifyLoaded();
    // The graph leaves "fading" after 0.1 seconds, yet the fade must run its full 2: the canvas is
    // still on at 1.9 and off at 2.1.
    RunFor(1.9f);
    EXPECT_TRUE(Get<Canvas>("Screen").Enabled());
    RunFor(0.2f);
    EXPECT_FALSE(Get<Canvas>("Screen").Enabled());

    int ends = 0;
    Subscription fade;
    Loading::Instance()->FadeIn().Subscribe(fade.Begin(), [&] { ++ends; });
    EXPECT_TRUE(Get<Canvas>("Screen").Enabled());
    RunFor(0.25f);
    // Disposing stops the fade where it stands, so a second later the alpha is still near 0.75 and
    // the first callback has not run.
    fade.Dispose();
    RunFor(1);
    EXPECT_THAT(Get<CanvasGroup>("Screen").Alpha(), testing::FloatNear(0.75f, 0.05f));
    Loading::Instance()->FadeIn().Subscribe(
        fade.Begin(), [&] { ++ends; }, [] { FAIL(); });
    RunFor(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(LoadingTest, OnlyAKeptScreenOutlivesItsScene) {
    for (const bool kept : {true, false}) {
        Restart();
        LoadFirst(ScreenObject(kept));
        const Handle first = Loading::Instance();
        Scenes::Load("Test", LoadMode::Single);
        Step(2);
        // The reloaded scene brings its own screen: a kept one must win over it and an unkept one
        // give way, leaving one Loading in both cases.
        EXPECT_EQ(first == Loading::Instance(), kept);
        EXPECT_EQ(Scenes::FindAll<Loading>().size(), 1);
    }
}

}  // namespace
