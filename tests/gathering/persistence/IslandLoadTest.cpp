/*
 * Saves an island's progress, restarts the game and checks what comes back. The save store
 * outlives Restart, while the scene and the blackboards are built anew by Launch, which stops
 * short of the delayed load; FinishLoading then runs past it. Tests act in the gap between the two
 * to show what an early save, a second scene or a death does. Progress writes a known state and
 * ExpectProgress checks that same state, so their numbers must be changed together.
 */
#include "agents/servants/ServantBehaviour.h"
#include "agents/waves/EnemyWaveTimer.h"
#include "engine/core/Faults.h"
#include "engine/reactive/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/persistence/ServantPersister.h"
#include "support/GatheringTest.h"

namespace gathering {
namespace {

using agents::ServantBehaviour;
using engine::Vec3;
using framework::TempVars;
using Amounts = std::map<std::string, int>;

struct IslandLoadTest : GatheringTest {
    IslandLoadTest() {
        // The two places tell the outcomes apart: (1, 0, 1) is where the scene itself puts the
        // hero, (7, 0, 7) is where he arrives on an island that has no saved position for him.
        Define("scenes/Level1", R"({ "children": [{ "extends": "test/hero", "position": [1, 0, 1] },
            { "tag": "ArrivalPosition", "position": [7, 0, 7], "rotation": 90 }] })");
    }

    /// The island's scene is in, its saved state not yet.
    void Launch(const std::string& servantTemplates = R"("servants/Wood", "servants/Stone")") {
        LoadFirst(Commons() + R"(, { "components": [{ "type": "ServantPersister", "servantTemplates": [)" +
                  servantTemplates + "] }] }");
        engine::Scenes::Load("Level1", engine::LoadMode::Additive);
        Step(2);
    }
    // The load comes half a second after the scene, so 0.6 s is just enough to pass it.
    void FinishLoading() { RunFor(0.6f); }
    void Relaunch() {
        Step();
        Restart();
        Launch();
    }

    /// Saves some progress, before any game has started.
    void Progress() {
        Launch();
        FinishLoading();
        Give("Wood", 7);
        // A debt is legal stock and has to survive the round trip with its sign.
        Give("Food", -2);
        Hire("Stone").SetPosition({3, 0, 4});
        Find("Hero").SetPosition({5, 0, 6});
        // From 10 this leaves 6, the health that ExpectProgress looks for.
        Hit("Hero", 4);
        Persistency::TriggerSave();
    }
    static void ExpectProgress() {
        EXPECT_EQ(std::tuple(Held("Wood"), Held("Food"), Hero().CurrentHealth()), std::tuple(7, -2, 6));
        EXPECT_EQ(Find("Hero").Position(), Vec3(5, 0, 6));
        // An assertion, not an expectation, because the lookup of Servant below needs one to
        // exist.
        ASSERT_EQ(ServantBehaviour::Count(), 1);
        EXPECT_EQ(ServantBehaviour::CountOfResource(Kind("Stone")), 1);
        EXPECT_EQ(Find("Servant").Position(), Vec3(3, 0, 4));
    }
};

TEST_F(IslandLoadTest, ProgressComesBackHalfASecondAfterTheScene) {
    Progress();
    Relaunch();
    const int& loaded = Count(Persistency::Loaded());
    // Gained before the load has run. The saved amounts must be brought in without wiping it.
    Give("Coin", 3);
    RunFor(0.4f);
    EXPECT_EQ(std::pair(loaded, Held("Wood")), std::pair(0, 0));
    FinishLoading();
    EXPECT_EQ(std::pair(loaded, Held("Coin")), std::pair(1, 3));
    ExpectProgress();
}

TEST_F(IslandLoadTest, AnotherIslandSceneInTheWaitLoadsTheProgressOnce) {
    Define("scenes/Level1Shore", R"({ "children": [] })");
    Progress();
    Relaunch();
    const int& loaded = Count(Persistency::Loaded());
    RunFor(0.3f);
    // The second island scene starts the wait again. At 0.7 s after the first scene, but only 0.4
    // s after this one, nothing may be loaded yet, and in the end there is a single load, not one
    // for each scene.
    engine::Scenes::Load("Level1Shore", engine::LoadMode::Additive);
    RunFor(0.4f);
    EXPECT_EQ(std::pair(loaded, Held("Wood")), std::pair(0, 0));
    FinishLoading();
    EXPECT_EQ(loaded, 1);
    ExpectProgress();
}

TEST_F(IslandLoadTest, LeavingDuringTheLoadOverwritesNothing) {
    Progress();
    Relaunch();
    // Quitting asks for a save while the stock is still empty and the hero at his starting place.
    // Written now, that blank state would replace the progress.
    engine::Application::Quit();
    Restart();
    Launch();
    FinishLoading();
    ExpectProgress();

    // Nor while a later scene is loading.
    Find("Hero").DestroyNow();
    Give("Wood", 50);
    engine::Scenes::Load("Level1", engine::LoadMode::Additive);
    Step(2);
    // The load for the new scene is still pending, so this request must write nothing; otherwise
    // the stock would come back as 57 instead of 7.
    Persistency::TriggerSave();
    Relaunch();
    FinishLoading();
    ExpectProgress();
}

TEST_F(IslandLoadTest, AfterSailingTheOldIslandIsNotSavedAsTheNewOne) {
    Progress();
    // The index already says 2 while the objects of island 1 are still in the scene. Saving by
    // index alone would file its servants and the hero's place under the Level2 keys.
    framework::Persistents::Instance().SetVariableValue("CurrentLevelIndex", 2);
    Persistency::TriggerSave();
    EXPECT_FALSE(engine::SaveStore::Has("Level2Servants"));
    EXPECT_FALSE(engine::SaveStore::Has("Level2MainPlayerCharPosition"));

    island = 2;
    Relaunch();
    FinishLoading();
    // With no Level2 position the hero is set on the arrival point and takes its rotation of 90,
    // which faces him along x. The stock is not kept by island and travels with him; the servants
    // stay behind.
    EXPECT_EQ(Find("Hero").Position(), Vec3(7, 0, 7));
    EXPECT_NEAR(Find("Hero").Forward().x, 1, 1e-4f);
    EXPECT_EQ(std::pair(Held("Wood"), ServantBehaviour::Count()), std::pair(7, 0));
}

TEST_F(IslandLoadTest, ADeathCostsTheStockAndThePlaceButNotTheServants) {
    Progress();
    Relaunch();
    // Has to be set before the load runs, as the load decides by it what to bring back.
    TempVars::Instance().SetVariableValue("PlayerDied", true);
    FinishLoading();
    EXPECT_EQ(std::tuple(Held("Wood"), Hero().CurrentHealth(), ServantBehaviour::Count()),
              std::tuple(0, 10, 1));
    EXPECT_EQ(Find("Hero").Position(), Vec3(1, 0, 1));
}

TEST_F(IslandLoadTest, WhatTheIslandCannotPlaceIsSkippedOrPutRight) {
    // Four saved values do not fit: Amber in the stock, Amber among the servants, a height of -2.5
    // and a health of -3. The unknown kind is skipped without losing the Wood next to it, the
    // height becomes 1 and the health a full 10. Two notices are left, and no exception stops the
    // load.
    Persistency::Save(Persistency::PlayerResource, Amounts{{"Amber", 1}, {"Wood", 7}});
    Persistency::Save("Level1Servants", std::vector<ServantPersister::ServantData>{
                                            {"Amber", {Vec3(0)}}, {"Wood", {Vec3(9), Vec3(8)}}});
    Persistency::Save("Level1MainPlayerCharPosition", Vec3(2, -2.5f, 2));
    Persistency::Save(Persistency::MainPlayerCharHealth, -3);
    Launch();
    FinishLoading();
    EXPECT_EQ(std::tuple(Held("Wood"), Hero().CurrentHealth(), ServantBehaviour::Count()),
              std::tuple(7, 10, 2));
    EXPECT_EQ(Find("Hero").Position(), Vec3(2, 1, 2));
    EXPECT_THAT(engine::Faults::TakeNotices(), testing::SizeIs(2));
}

TEST_F(IslandLoadTest, OnlyAStartedCountdownIsSaved) {
    Launch();
    FinishLoading();
    const auto timer = std::make_shared<agents::EnemyWaveTimer>(30.0f);
    TempVars::Instance().SetVariableValue("CurrentEnemyWaveTimer", timer);
    // Neither the game nor the countdown has started, so there must be no entry, not even one with
    // the full 30 s.
    Persistency::TriggerSave();
    EXPECT_FALSE(engine::SaveStore::Has(Persistency::CurrentEnemyWaveTimer));
    StartGame();
    timer->Start();
    RunFor(2);
    // Going into pause triggers the save, 2 s into the countdown: 30 - 2 = 28.
    engine::Application::SetPaused(true);
    EXPECT_NEAR(Persistency::Load(Persistency::CurrentEnemyWaveTimer, 0.0f), 28, 0.05f);
}

TEST_F(IslandLoadTest, AFaultySaveStepCostsTheOthersNothing) {
    // A tree among the servant templates makes the servants' save step fail. The launch and the
    // load still get through.
    Launch(R"("servants/Wood", "test/tree")");
    FinishLoading();
    StartGame();
    Give("Wood", 7);
    Find("Hero").SetPosition({5, 0, 6});
    Hit("Hero", 4);
    const auto timer = std::make_shared<agents::EnemyWaveTimer>(30.0f);
    TempVars::Instance().SetVariableValue("CurrentEnemyWaveTimer", timer);
    timer->Start();
    RunFor(2);
    Persistency::TriggerSave();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("is no servant")));
    EXPECT_EQ(Persistency::Load(Persistency::PlayerResource, Amounts()).at("Wood"), 7);
    // The failed step leaves no partial entry, while stock, place, health and countdown are
    // written as usual.
    EXPECT_FALSE(engine::SaveStore::Has("Level1Servants"));
    EXPECT_EQ(Persistency::Load("Level1MainPlayerCharPosition", Vec3(0)), Vec3(5, 0, 6));
    EXPECT_EQ(Persistency::Load(Persistency::MainPlayerCharHealth, 0), 6);
    EXPECT_NEAR(Persistency::Load(Persistency::CurrentEnemyWaveTimer, 0.0f), 28, 0.05f);
}

}  // namespace
}  // namespace gathering
