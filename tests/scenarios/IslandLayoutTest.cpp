#include <algorithm>
#include <set>

#include "agents/waves/EnemyWave.h"
#include "agents/wildlife/AnimalNest.h"
#include "autoplay/Survey.h"
#include "buildings/costs/CostBlackboards.h"
#include "buildings/sites/Building.h"
#include "buildings/usable/Merchant.h"
#include "buildings/usable/Ship.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "engine/data/Assets.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/characters/CollectableTool.h"
#include "gathering/persistence/Persistent.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "staging/Staging.h"
#include "support/GameTest.h"

namespace {

using autoplay::WayTo;
using engine::GameObject;
using engine::Scenes;
using gathering::CollectableInteractableResource;

class IslandLayoutTest : public GameTest {
public:
    void Land(int island) {
        staging::Tune("Persistents", "CurrentLevelIndex", island);
        staging::Launch();
        ASSERT_EQ(autoplay::Island(), island);
        RunFor(0.5f);
    }

    /// Walks into the pick-ups that can be reached.
    void TakeTools() {
        for (const auto* tool : Scenes::FindAll<gathering::CollectableTool>()) {
            if (!WayTo(tool->Object())) continue;
            autoplay::Figure().SetPosition(tool->Object().Position());
            RunFor(0.2f);
        }
    }

    /// Whether a player who has nothing but unimproved tools can come by that kind.
    static bool CanGet(const std::string& kind) {
        if (kind == "Coin") {
            return std::ranges::any_of(autoplay::Built<buildings::Merchant>(), [](const auto* market) {
                return market->DemandedResource()->Name() == "Wood" && WayTo(market->Object());
            });
        }
        if (!autoplay::OwnedTool(kind)) return false;
        if (kind == "Meat") {
            return std::ranges::any_of(Scenes::FindAll<agents::AnimalNest>(),
                                       [](const auto* nest) { return WayTo(nest->Object()).has_value(); });
        }
        return std::ranges::any_of(
            CollectableInteractableResource::GetByResource(gathering::ResourceKey(kind)),
            [](const auto* source) { return source->RequiredToolLevel() == 0 && WayTo(source->Object()); });
    }

    template <class T>
    static void ExpectAllReachable() {
        for (const T* thing : Scenes::FindAll<T>()) {
            const engine::Vec3 at = thing->Object().Position();
            EXPECT_TRUE(WayTo(thing->Object())) << thing->Object().Name() << " at " << at.x << ", " << at.z;
        }
    }

    /// The line and the name of its target, after the stock of that kind has been set.
    std::string ObjectiveWith(const std::string& kind, int amount) {
        staging::Hold(kind, amount);
        RunFor(0.6f);
        const auto& vars = framework::TempVars::Instance();
        const auto* target = vars.GetVariableValue<engine::Tracked*>("ObjectiveTarget");
        const auto* part = dynamic_cast<const engine::Component*>(target);
        const auto* object = part ? &part->Object() : dynamic_cast<const GameObject*>(target);
        return vars.GetVariableValue<std::string>("Objective") + " > " + (object ? object->Name() : "");
    }
};

class EachIslandTest : public IslandLayoutTest, public testing::WithParamInterface<int> {};

TEST_P(EachIslandTest, EveryStageCanBeReachedAndPaidFor) {
    Land(GetParam());
    ExpectAllReachable<agents::EnemyWave>();

    for (auto stage = autoplay::OpenSites(); !stage.empty(); stage = autoplay::OpenSites()) {
        TakeTools();
        EXPECT_TRUE(CanGet("Food"));
        for (const auto* site : stage) {
            SCOPED_TRACE(site->Object().Name());
            EXPECT_TRUE(WayTo(site->Object()));
            for (const auto& cost : site->Requirements())
                EXPECT_TRUE(CanGet(cost->Key().ToString())) << cost->Key().ToString();
        }
        for (auto* site : stage) site->Complete();
        RunFor(1);
    }

    EXPECT_THAT(autoplay::Built<buildings::Ship>(), testing::SizeIs(1));
    EXPECT_THAT(Scenes::FindAll<gathering::CollectableTool>(), testing::IsEmpty());
    ExpectAllReachable<buildings::Building>();
    ExpectAllReachable<CollectableInteractableResource>();
}

TEST_P(EachIslandTest, NoTwoSitesShareASaveKey) {
    Land(GetParam());
    std::set<std::string> keys;
    for (const auto* site : Scenes::FindAll<buildings::Building>(engine::Search::IncludeInactive)) {
        const std::string key = site->Object().RequireComponent<gathering::PersistentWithId>().Key();
        EXPECT_TRUE(keys.insert(key).second) << site->Path() << " also saves as " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Islands, EachIslandTest, testing::Values(1, 2, 3));

TEST_F(IslandLayoutTest, EveryShippedPriceIsReadBySomeSiteButTwoOrphans) {
    using buildings::BuildingRequirements;
    using buildings::BuildingUpgradeRequirements;
    std::set<std::string> read;
    for (const int island : {1, 2, 3}) {
        settings.dataFolder = dataFolder / std::to_string(island);
        Restart();
        Land(island);
        for (const auto* site : Scenes::FindAll<buildings::Building>(engine::Search::IncludeInactive))
            read.insert(BuildingRequirements::GetBuildKey(*site));
        for (const auto* levels :
             Scenes::FindAll<buildings::UpgradeBuilding>(engine::Search::IncludeInactive))
            read.insert(BuildingUpgradeRequirements::GetUpgradeKey(*levels));
    }
    std::set<std::string> unread;
    for (const char* table : {"tuning/BuildingRequirements", "tuning/BuildingUpgradeRequirements"}) {
        for (const auto& [key, price] : engine::Assets::Find(table)->AsObject())
            if (!key.starts_with('$') && !read.contains(key)) unread.insert(key);
    }
    // "FoodMarket" has the fish market's id and no construction cost: an object of that name on the last
    // island would share that market's saved construction and level, and anywhere it could never be built.
    // The ship has no stat, and its one use is to carry the player off, so a level of it would buy nothing.
    constexpr auto kFishMarket = "d98af8e0-e0e3-4537-adcd-745ecbc7fb2a";
    EXPECT_THAT(unread, testing::ElementsAre(fmt::format("Upgrade_FoodMarket_{}", kFishMarket),
                                             "Upgrade_Ship_fbe7c280-d243-448b-8ae6-289f1b7a6483"));
    EXPECT_TRUE(read.contains(fmt::format("Upgrade_FoodMarket2_{}", kFishMarket)));
}

TEST_F(IslandLayoutTest, TheObjectiveLeadsToWhatIsLacking) {
    Land(2);
    TakeTools();
    // Landed with an empty larder, the player is sent for berries first.
    EXPECT_EQ(ObjectiveWith("Food", 0), "Food has run out: pick berries > Bush");
    ObjectiveWith("Food", 500);
    EXPECT_EQ(ObjectiveWith("Wood", 0), "Chop wood for the market > Tree");
    EXPECT_EQ(ObjectiveWith("Wood", 500), "Build the market > WoodMarket");
    Get<buildings::Building>("WoodMarket").Complete();
    EXPECT_EQ(ObjectiveWith("Stone", 0), "Mine stone for the lumber mill > Rock");
    Get<buildings::Building>("Lumbermill").Complete();
    EXPECT_EQ(ObjectiveWith("Wood", 0), "Chop wood: the servant costs coins > Tree");
    EXPECT_EQ(ObjectiveWith("Wood", 20),
              "Sell wood at the wood market: the servant costs coins > WoodMarket");
    // Hunger is headed off, and once the player sets out for berries the larder is filled well up.
    EXPECT_EQ(ObjectiveWith("Food", 80),
              "Sell wood at the wood market: the servant costs coins > WoodMarket");
    EXPECT_EQ(ObjectiveWith("Food", 40), "Food is running low: pick berries > Bush");
    EXPECT_EQ(ObjectiveWith("Food", 200), "Food is running low: pick berries > Bush");
    ObjectiveWith("Food", 500);
    EXPECT_EQ(ObjectiveWith("Food", 0), "Food has run out: pick berries > Bush");
    ObjectiveWith("Food", 500);
    EXPECT_EQ(ObjectiveWith("Coin", 50), "Hire a woodcutter at the mill > Lumbermill");

    Get<agents::EnemyWave>("Wave").StartTimer();
    ASSERT_TRUE(RunUntil(autoplay::WaveIsOn, 60));
    RunFor(2);
    EXPECT_EQ(ObjectiveWith("Coin", 50), "Drive off the raiders > Raider");
}

}  // namespace
