/*
 * Runs a building's levels: buying the next one, showing its look, and saving and loading the
 * number. The work is done by an `Upgrade::Level` that `Awake` builds from the price list and the
 * stat owners on the object. Until then `CurrentLevel` answers 0 and `HasUpgrade` false, while
 * whatever goes through `Counter` throws.
 */
#include "buildings/usable/UpgradeBuilding.h"

#include <algorithm>

#include "buildings/costs/CostBlackboards.h"
#include "engine/core/Log.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/influence/Refusals.h"
#include "gathering/persistence/Persistency.h"

namespace buildings {

using gathering::Persistency;

void UpgradeBuilding::Describe(engine::Schema<UpgradeBuilding>& schema) {
    schema.Base<BaseInteractableBuilding>();
    schema.Field("levelBuildings", &UpgradeBuilding::levelBuildings);
    schema.Method("CurrentLevel", &UpgradeBuilding::CurrentLevel);
    schema.Method("ObserveLevel", &UpgradeBuilding::ObserveLevel);
    schema.Method("HasUpgrade", &UpgradeBuilding::HasUpgrade);
    schema.Method("Requirements", &UpgradeBuilding::Requirements);
}

gathering::PaymentCheck UpgradeBuilding::CanConsume(const gathering::IResourceOwner& resourceOwner) {
    return Counter().CanConsume(resourceOwner);
}

void UpgradeBuilding::Consume(gathering::IResourceOwner& resourceOwner, const gathering::Resource*) {
    try {
        Counter().Consume(resourceOwner, nullptr);
    } catch (const gathering::NotEnoughResourceException&) {
        // Leaves before the signal, so listeners never hear of an upgrade that was not paid for.
        // Other refusals pass through to the caller.
        return;
    }
    const auto upgraded = framework::AssetReferences::Instance().GetVariableValue<engine::Signal*>(
        framework::GlobalBlackboardConstants::AssetReferences::OnBuildingUpgrade);
    if (upgraded) upgraded->RaiseFrom(Object());
}

engine::Stream<> UpgradeBuilding::ObserveSave() {
    // Nothing is saved before the game starts. From then on both the general save and the level
    // trigger one, and a new start replaces the earlier subscription. `ObserveLevel` goes through
    // `Counter`, so this must be called after `Awake`.
    return framework::GameStateObservables::Instance().ObserveGameStart().SwitchMap(
        [levels = ObserveLevel().AsUnit()] { return engine::Merge(Persistency::ObserveSave(), levels); });
}

void UpgradeBuilding::Save(const std::string& key) {
    Persistency::Save(key, CurrentLevel());
}

void UpgradeBuilding::Load(const std::string& key) {
    // Without a saved value the building starts at level 0.
    Counter().Set(Persistency::Load(key, 0));
}

void UpgradeBuilding::Awake() {
    BaseInteractableBuilding::Awake();
    auto prices = BuildingUpgradeRequirements::GetUpgradeRequirements(*this);
    if (prices.empty())
        throw engine::Error("there is no price list \"{}\"",
                            BuildingUpgradeRequirements::GetUpgradeKey(*this));

    // The owners are collected once, here; a component added to the object later would not follow
    // the level.
    const auto owners = Object().GetComponents<IUpgradableStatOwner>();
    level = std::make_unique<Upgrade::Level>(std::move(prices),
                                             Upgrade::Level::StatOwners(owners.begin(), owners.end()), 0);
    // The current level arrives on subscribing, so the right look is shown from the start.
    level->ObserveLevel().Subscribe(Lifetime(), [this](int shown) { ShowLevel(shown); });
}

Upgrade::Level& UpgradeBuilding::Counter() const {
    if (!level) throw engine::Error("{} has no levels: it has not woken, or has no price list", Path());
    return *level;
}

void UpgradeBuilding::ShowLevel(int shown) const {
    if (!levelBuildings.empty()) {
        // Levels beyond the list keep the last look: with three looks, level 5 gives min(5, 2) =
        // 2. The check for an empty list also keeps `size() - 1` from wrapping round.
        const auto& wanted =
            levelBuildings[std::min(static_cast<std::size_t>(shown), levelBuildings.size() - 1)];
        for (const auto& look : levelBuildings) {
            // Looks are compared by object, not by index, so one object listed for several levels
            // stays on for each of them.
            if (look) look->SetActive(look == wanted);
        }
    }
    engine::Log::Info("[UpgradeBuilding-{}] - Updating building visual. Level: {}", Object().Name(), shown);
}

}  // namespace buildings
