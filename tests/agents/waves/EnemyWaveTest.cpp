/*
 * Checks the life of an enemy wave: a trigger starts its countdown, the countdown ends in
 * spawning, and the wave finishes when its soldiers are beaten. Wave writes the scene text for one
 * wave, while Active and Countdown read the blackboard variables that tell which phase is running.
 * SecondsUntil measures the time between phases, so the checks on timing build on one another in
 * order.
 */
#include "agents/waves/EnemyWave.h"
#include "agents/waves/EnemyWaveTimer.h"
#include "engine/scene/Scenes.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/resources/Health.h"
#include "support/GatheringTest.h"

namespace agents {
namespace {

using framework::TempVars;
using gathering::Health;
using gathering::Persistency;

struct EnemyWaveTest : GatheringTest {
    EnemyWaveTest() { configs = R"("MinEnemyWaveTimerDuration": 2.0)"; }

    /// It counts down for 5 s, then sends a soldier every second.
    static std::string Wave(const std::string& name, int soldiers, const std::string& trigger = {}) {
        // The trigger is one more component and brings its comma with it, so that the list stays
        // valid without one. Doubled braces come out as single ones.
        return fmt::format(R"({{ "name": "{}", "position": [10, 0, 0], "components": [
            {{ "type": "EnemyWave", "delayAfterTriggered": 5 }},
            {{ "type": "Spawner", "count": {}, "timeBetweenSpawns": 1, "randomRadius": 2, "template": "test/foe" }}
            {} ] }})",
                           name, soldiers, trigger.empty() ? "" : "," + trigger);
    }

    static std::vector<Health*> Soldiers() {
        std::vector<Health*> all = engine::Scenes::FindAll<Health>();
        // The hero has health too and would otherwise be counted among the soldiers.
        std::erase(all, &Get<Health>("Hero"));
        return all;
    }
    static EnemyWave* Active() {
        return TempVars::Instance().GetVariableValue<EnemyWave*>("ActiveEnemyWave");
    }
    static EnemyWaveTimer* Countdown() {
        auto* timer = TempVars::Instance().GetVariableValue<EnemyWaveTimer*>("CurrentEnemyWaveTimer");
        // A dummy timer counts as no countdown, so callers get null for it as they do for a
        // missing one.
        return timer && !timer->IsDummyTimer() ? timer : nullptr;
    }
    float SecondsUntil(const std::function<bool()>& done) {
        int frames = 0;
        // The limit of 3000 frames makes a condition that is not met fail the comparison of times
        // rather than hang the test. One that already holds gives 0.
        for (; !done() && frames < 3000; ++frames) Step();
        return static_cast<float>(frames) * kFrame;
    }
};

TEST_F(EnemyWaveTest, AWaveCountsDownSpawnsFinishesAndSetsOffTheNext) {
    Play(Wave("First", 3, R"({ "type": "TimeTrigger", "time": 1 })") + "," +
         Wave("Second", 1, R"({ "type": "EnemyWaveTrigger", "waveToObserve": "First", "triggerDelay": 3 })"));
    const int& finished = Count(EnemyWave::OnWaveFinished());
    // First is set off after 1 s, and its own countdown then takes 5 s more.
    EXPECT_NEAR(SecondsUntil(Countdown), 1, 0.1f);
    EXPECT_NEAR(SecondsUntil(Active), 5, 0.1f);
    EXPECT_EQ(Countdown(), nullptr);

    // Healed and beaten again, it still counts once; and those yet to come count too.
    Step();
    for (const int health : {0, 5, 0}) Soldiers().at(0)->SetAmount(health);
    // At one soldier a second, 4 s are enough for the remaining two to appear.
    RunFor(4);
    const std::vector<Health*> soldiers = Soldiers();
    ASSERT_EQ(soldiers.size(), 3u);
    // The first and the third soldier stand at the same point, so the random offset is not drawn
    // anew for each.
    EXPECT_EQ(soldiers[0]->Object().Position(), soldiers[2]->Object().Position());
    EXPECT_NEAR(soldiers[0]->Object().Position().x, 10, 1);
    soldiers[1]->SetAmount(0);
    EXPECT_EQ(Active(), &Get<EnemyWave>("First"));
    // Health below zero counts as beaten too, and the wave ends at once, without another frame.
    soldiers[2]->SetAmount(-1);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(finished, 1);

    // The trigger of Second waits 3 s after First has finished, and then the countdown of 5 s
    // runs.
    EXPECT_NEAR(SecondsUntil(Active), 3 + 5, 0.1f);
    EXPECT_EQ(Active(), &Get<EnemyWave>("Second"));
}

TEST_F(EnemyWaveTest, ABuildingSetsOffItsWaveWhenItIsComplete) {
    Settle(Site("Gate") + "," +
           Wave("Raid", 1, R"({ "type": "BuildingTrigger", "building": "Gate", "delay": 2 })"));
    LoadAndStart();
    // This is longer than the trigger's delay of 2 s, so a delay that ran from the start of the
    // game would show up here.
    RunFor(4);
    EXPECT_EQ(Countdown(), nullptr);
    EXPECT_EQ(Active(), nullptr);
    SiteOf("Gate").Complete();
    EXPECT_NEAR(SecondsUntil(Countdown), 2, 0.1f);
    EXPECT_NEAR(SecondsUntil(Active), 5, 0.1f);
    EXPECT_EQ(Active(), &Get<EnemyWave>("Raid"));
}

TEST_F(EnemyWaveTest, ASavedCountdownIsResumedOnceAndNeverBelowTheMinimum) {
    Play(Wave("Raid", 0));
    // A saved 4 s is resumed as it is; a saved 1 s is raised to the configured minimum of 2 s. The
    // saved value is removed on use.
    for (const auto& [saved, length] : {std::pair(4.0f, 4.0f), {1, 2}}) {
        Persistency::Save(Persistency::CurrentEnemyWaveTimer, saved);
        Get<EnemyWave>("Raid").StartTimer();
        EXPECT_EQ(Countdown()->remaining.Get(), length);
        EXPECT_FALSE(engine::SaveStore::Has(Persistency::CurrentEnemyWaveTimer));
    }
}

TEST_F(EnemyWaveTest, ASaveDuringOneCountdownDoesNotShortenTheNext) {
    Play(Wave("First", 1) + "," + Wave("Second", 1));
    Get<EnemyWave>("First").StartTimer();
    Persistency::Save(Persistency::CurrentEnemyWaveTimer, 3.0f);
    // After 6 s the countdown of First is over. Second must start from its full 5 s and not from
    // the 3 s saved in the meantime.
    RunFor(6);
    Get<EnemyWave>("Second").StartTimer();
    EXPECT_EQ(Countdown()->remaining.Get(), 5);
}

TEST_F(EnemyWaveTest, AWaveWithoutSoldiersFinishesWithItsCountdown) {
    Play(Wave("Raid", 0));
    const int& finished = Count(Get<EnemyWave>("Raid").ObserveFinish());
    Get<EnemyWave>("Raid").StartTimer();
    EXPECT_NEAR(SecondsUntil([&] { return finished > 0; }), 5, 0.1f);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(EnemyWaveTimer().NormalizedRemaining(), 0);
}

TEST_F(EnemyWaveTest, APauseHoldsTheCountdownAndAGameEndCutsTheSpawning) {
    Play(Wave("Raid", 3));
    Get<EnemyWave>("Raid").StartTimer();
    RunFor(1);
    Raise("GamePause");
    RunFor(6);
    // 1 s of 5 has passed, which leaves 0.8; the 6 s of pause take nothing off.
    EXPECT_NEAR(Countdown()->NormalizedRemaining(), 0.8f, 0.01f);
    Raise("GameUnpause");
    // Together with the second before the pause this makes 6.5 s: 5 s of countdown and 1.5 s of
    // spawning, enough for two of the three soldiers. The 3 s after the end of the game bring no
    // third.
    RunFor(5.5f);
    EndGame();
    RunFor(3);
    ASSERT_EQ(Soldiers().size(), 2u);
    Soldiers()[0]->SetAmount(0);
    // The total still includes the beaten soldier, but not the one that did not appear.
    EXPECT_EQ(Get<EnemyWave>("Raid").TotalSoldier(), 2);
}

}  // namespace
}  // namespace agents
