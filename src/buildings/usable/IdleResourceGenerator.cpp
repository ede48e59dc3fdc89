/*
 * Credits a store with what its servants earn while the player is away. The time stamp
 * latestGeneration marks where the unpaid span begins, and present tells whether the game is being
 * played. Generate pays the span and moves the stamp, on game start, on resuming and on a late
 * load; PassOverPlayedTime moves it without paying, on saves and pauses.
 */
#include "buildings/usable/IdleResourceGenerator.h"

#include <algorithm>
#include <chrono>

#include "agents/servants/ServantBehaviour.h"
#include "buildings/costs/CostBlackboards.h"
#include "buildings/usable/LoadOrder.h"
#include "buildings/usable/Storage.h"
#include "engine/core/Clock.h"
#include "engine/reactive/Application.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/persistence/Persistency.h"

namespace buildings {

using engine::Clock;
using gathering::Persistency;

namespace {

/// 0 when the clock has been set back.
int WholeSecondsSince(engine::DateTime stamp) {
    using Seconds = std::chrono::duration<double>;
    const auto milliseconds = [](engine::DateTime time) {
        return std::chrono::duration<double, std::milli>(time.time_since_epoch());
    };
    // Fractions are cut off, so 2,900 milliseconds count as 2 seconds.
    return std::max(engine::Truncate(Seconds(milliseconds(Clock::Now()) - milliseconds(stamp)).count()), 0);
}

}  // namespace

void IdleResourceGenerator::Describe(engine::Schema<IdleResourceGenerator>& schema) {
    schema.Field("amountPerSecPerServant", &IdleResourceGenerator::amountPerSecPerServant);
    schema.Field("addTimer", &IdleResourceGenerator::addTimer);
    schema.Method("ObserveGenerated", &IdleResourceGenerator::ObserveGenerated);
}

engine::Stream<> IdleResourceGenerator::ObserveSave() {
    return Persistency::ObserveSave();
}

void IdleResourceGenerator::Save(const std::string& key) {
    // During play the saved stamp is the moment of saving; during a pause it remains the moment
    // the pause began, so the time away still counts.
    PassOverPlayedTime();
    Persistency::Save(key, latestGeneration);
}

void IdleResourceGenerator::Load(const std::string& key) {
    // Without a save the span starts now and pays nothing.
    latestGeneration = Persistency::Load(key, Clock::Now());
    // On a site that is first shown during a game, the generation has come before the load.
    if (present) Generate();
}

void IdleResourceGenerator::UpgradeStats(const IUpgradable& upgradable) {
    CurrentBuildingStats::Instance().UpdateStat(upgradable.CurrentLevel(), amountPerSecPerServant);
}

void IdleResourceGenerator::Awake() {
    latestGeneration = Clock::Now();
    // Load may add to the store at once, so it has to come after Storage's.
    RequireLoadedAfter<Storage>(*this);
}

void IdleResourceGenerator::Start() {
    storedResource = Object().RequireComponent<StoredResource>();
    framework::GameStateObservables::Instance().ObserveGameStart().Subscribe(Lifetime(),
                                                                             [this] { Generate(); });
    engine::Application::ObservePause().Subscribe(Lifetime(), [this](bool paused) {
        if (!paused) return Generate();
        // Has to precede clearing the flag, since the stamp moves only while present is set.
        PassOverPlayedTime();
        present = false;
    });
}

void IdleResourceGenerator::Generate() {
    const int perSecond = engine::SaturatingMultiply(
        amountPerSecPerServant.Value(), agents::ServantBehaviour::CountOfResource(*storedResource));
    // With a rate of 2, a count of 3 and 90 seconds away, this is 90 times 6, or 540. The stamp
    // moves right after, so that no span is paid twice.
    const int amount = engine::SaturatingMultiply(WholeSecondsSince(latestGeneration), perSecond);
    latestGeneration = Clock::Now();
    present = true;
    storedResource->Increase(amount);
    generated.Emit();
}

void IdleResourceGenerator::PassOverPlayedTime() {
    if (present) latestGeneration = Clock::Now();
}

}  // namespace buildings
