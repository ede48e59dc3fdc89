#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "agents/waves/EnemyWave.h"
#include "agents/wildlife/AnimalNest.h"
#include "autoplay/Survey.h"
#include "buildings/costs/CostBlackboards.h"
#include "buildings/sites/Building.h"
#include "buildings/usable/Merchant.h"
#include "buildings/usable/ServantSpawner.h"
#include "buildings/usable/Ship.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "engine/data/Assets.h"
#include "engine/navigation/NavigationSurface.h"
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

/// Metres of the longest walk to the nearest bush from the ground that one can walk to from `from`.
float LongestWalkToABush(engine::Vec3 from) {
    const engine::NavigationSurface& surface = *engine::NavigationSurface::Find();
    const auto bushes = CollectableInteractableResource::GetByResource(gathering::ResourceKey("Food"));
    float longest = 0;
    constexpr float kSpacing = 3;  ///< Metres between the spots tried, over more than any island.
    for (float x = -90; x <= 90; x += kSpacing) {
        for (float z = -90; z <= 90; z += kSpacing) {
            const engine::Vec3 spot(x, 0, z);
            const auto ground = surface.NearestPoint(spot);
            if (!ground || glm::distance(engine::Flat(*ground), spot) > 0.1f) continue;
            const std::vector<engine::Vec3> there = surface.FindPath(from, *ground);
            if (there.empty() || glm::distance(engine::Flat(there.back()), engine::Flat(*ground)) > 0.1f)
                continue;
            autoplay::Figure().SetPosition(*ground);
            float nearest = std::numeric_limits<float>::infinity();
            for (const auto* bush : bushes) {
                if (const auto way = WayTo(bush->Object()))
                    nearest = std::min(nearest, autoplay::Length(*way));
            }
            longest = std::max(longest, nearest);
        }
    }
    autoplay::Figure().SetPosition(from);
    return longest;
}

TEST_P(EachIslandTest, FoodRunsLowInTimeToWalkToABushFromAnywhere) {
    Land(GetParam());
    const engine::Vec3 landed = autoplay::Figure().Position();
    float longest = 0;
    for (auto stage = autoplay::OpenSites(); !stage.empty(); stage = autoplay::OpenSites()) {
        longest = std::max(longest, LongestWalkToABush(landed));
        for (auto* site : stage) site->Complete();
        RunFor(1);
    }
    longest = std::max(longest, LongestWalkToABush(landed));
    ASSERT_TRUE(std::isfinite(longest)) << "somewhere no bush can be walked to";
    // Every servant that the shops hold at first eats along with the player. The player reads the line, finds
    // the way on screen and walks it at half the figure's speed.
    int eaters = 1;
    for (const auto* shop : Scenes::FindAll<buildings::ServantSpawner>()) eaters += shop->UpKeep();
    const auto& configs = framework::GameConfigs::Instance();
    const float perEater = static_cast<float>(configs.GetVariableValue<int>("Consumption_Regular_Servant"));
    ASSERT_EQ(configs.GetVariableValue<int>("Consumption_Regular_Player"), perEater);
    constexpr float kNotice = 15;  ///< Seconds.
    const float seconds = kNotice + longest / (configs.GetVariableValue<float>("Player_MovementSpeed") / 2);
    const int needed = static_cast<int>(std::ceil(seconds * perEater * static_cast<float>(eaters)));
    ObjectiveWith("Food", 1000);
    EXPECT_THAT(ObjectiveWith("Food", needed), testing::StartsWith("Food is running low"))
        << longest << " m to walk, " << eaters << " eating";
    // Once filled well up, the larder sends nobody for berries.
    EXPECT_THAT(ObjectiveWith("Food", 400), testing::Not(testing::HasSubstr("berries")));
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
    EXPECT_EQ(ObjectiveWith("Food", 200), "Fill the larder: pick berries > Bush")
        << "past the low mark, no longer low";
    EXPECT_EQ(ObjectiveWith("Food", 20), "Food is running low: pick berries > Bush");
    ObjectiveWith("Food", 500);
    EXPECT_EQ(ObjectiveWith("Food", 0), "Food has run out: pick berries > Bush");
    ObjectiveWith("Food", 500);
    EXPECT_EQ(ObjectiveWith("Coin", 50), "Hire a woodcutter at the mill > Lumbermill");

    Get<agents::EnemyWave>("Wave").StartTimer();
    ASSERT_TRUE(RunUntil(autoplay::WaveIsOn, 60));
    RunFor(2);
    EXPECT_EQ(ObjectiveWith("Coin", 50), "Drive off the raiders > Raider");
}

TEST_F(IslandLayoutTest, GuidanceLeadsToASourceOneCanWalkToNow) {
    Land(3);
    TakeTools();
    const engine::NavigationSurface& surface = *engine::NavigationSurface::Find();
    const engine::Vec3 landing = autoplay::Figure().Position();
    std::optional<engine::Vec3> firstCut;
    // Fish are caught from the shore, so for them it is enough to come near.
    const auto walkable = [&](const CollectableInteractableResource& source, bool fromShore) {
        if (!fromShore) return WayTo(source.Object()).has_value();
        const engine::Vec3 place = engine::Flat(source.Object().Position());
        const auto stand = surface.NearestReachablePoint(autoplay::Figure().Position(), place);
        return stand && glm::distance(engine::Flat(*stand), place) <= 4;
    };
    // Every few metres of the ground that one can walk to from the landing, before any bridge is built: where
    // the nearest source in a straight line lies across water, the one chosen lies on this side, if any does.
    for (const auto& [kind, fromShore] :
         {std::pair{"Stone", false}, {"Wood", false}, {"Food", false}, {"Fish", true}}) {
        SCOPED_TRACE(kind);
        const gathering::ResourceKey key(kind);
        int acrossWater = 0;
        for (float x = -40; x <= 70; x += 3) {
            for (float z = -40; z <= 60; z += 3) {
                const auto ground = surface.NearestPoint({x, 0, z});
                if (!ground || glm::distance(*ground, engine::Vec3(x, 0, z)) > 0.5f) continue;
                const auto way = surface.FindPath(landing, *ground);
                if (way.empty() || glm::distance(way.back(), *ground) > 0.5f) continue;
                autoplay::Figure().SetPosition(*ground);
                const auto* straight = CollectableInteractableResource::GetClosestByResource(key, *ground);
                if (!straight || walkable(*straight, fromShore)) continue;
                const auto sources = CollectableInteractableResource::GetByResource(key);
                const bool any = std::ranges::any_of(sources, [&](const auto* source) {
                    return source->CurrentAmount() > 0 && walkable(*source, fromShore);
                });
                const auto* chosen =
                    CollectableInteractableResource::GetNearestWalkableByResource(key, *ground, 4, false);
                if (!any) {
                    EXPECT_EQ(chosen, straight) << "with none on this side, it shows where they are";
                    continue;
                }
                if (++acrossWater == 1 && std::string_view(kind) == "Stone") firstCut = *ground;
                ASSERT_TRUE(chosen) << x << ", " << z;
                EXPECT_TRUE(walkable(*chosen, fromShore))
                    << x << ", " << z << " leads to " << chosen->Object().Name();
            }
        }
        if (std::string_view(kind) == "Stone") {
            EXPECT_GT(acrossWater, 0) << "the case that mattered has moved";
        }
    }

    // The objective that sends the player for stone points the same way.
    ASSERT_TRUE(firstCut);
    autoplay::Figure().SetPosition(*firstCut);
    for (const char* kind : {"Food", "Wood", "Coin"}) staging::Hold(kind, 500);
    // Past the first sites, which cost no stone.
    std::string line = ObjectiveWith("Stone", 0);
    for (int site = 0; site < 4 && line.starts_with("Build the "); ++site) {
        staging::Build(line.substr(line.find(" > ") + 3));
        autoplay::Figure().SetPosition(*firstCut);
        line = ObjectiveWith("Stone", 0);
    }
    ASSERT_THAT(line, testing::StartsWith("Mine stone for the"));
    const auto* target =
        framework::TempVars::Instance().GetVariableValue<engine::Tracked*>("ObjectiveTarget");
    const auto* source = dynamic_cast<const CollectableInteractableResource*>(target);
    ASSERT_TRUE(source) << line;
    EXPECT_TRUE(walkable(*source, false)) << source->Object().Name();
}

TEST_F(IslandLayoutTest, TheFishForTheGreatShipAreAShortWalkFromTheShipyard) {
    Land(3);
    staging::Build("Bridge2");
    RunFor(1);
    // Every two minutes or so the larder sends the player to the berries: the walk for fish must fit between.
    const engine::Vec3 yard = engine::Flat(Find("Ship").Position()) - engine::Vec3(0, 0, 6);
    autoplay::Figure().SetPosition(yard);
    const auto* fish = CollectableInteractableResource::GetNearestWalkableByResource(
        gathering::ResourceKey("Fish"), yard, 4, false);
    ASSERT_TRUE(fish);
    const auto way =
        engine::NavigationSurface::Find()->FindPath(yard, engine::Flat(fish->Object().Position()));
    EXPECT_LT(autoplay::Length(way), 40)
        << fish->Object().Position().x << ", " << fish->Object().Position().z;
}

TEST_F(IslandLayoutTest, OnTheLastIslandWoodIsSoldAShortWalkFromTheMillOnceTheTownIsWalled) {
    Land(3);
    // Wood is sold many times over, and cut in the groves round the mill: no walk round to a gate each time.
    for (const char* site : {"Tower1", "Tower2", "WoodenDoor1", "WoodenDoor2", "WoodenWall_Bend_lvl1 1",
                             "WoodenWall_Bend_lvl1 2", "WoodenWall_Bend_lvl1 3", "WoodenWall_Bend_lvl1 4",
                             "WoodenWall_Bend_lvl1 5", "WoodenWall_Bend_lvl1 6", "WoodenWall_Bend_lvl1 7"})
        staging::Build(site);
    RunFor(1);
    const engine::Vec3 mill = engine::Flat(Find("Lumbermill").Position());
    const engine::Vec3 market = engine::Flat(Find("WoodMarket").Position());
    const auto way = engine::NavigationSurface::Find()->FindPath(mill, market);
    ASSERT_FALSE(way.empty());
    EXPECT_LT(autoplay::Length(way), 20) << market.x << ", " << market.z;
}

TEST_P(EachIslandTest, NoToolLiesWhereTheArrowOverAnotherIsSeen) {
    Land(GetParam());
    // The camera looks north from above, so an arrow hovering over a tool is drawn over what lies a few
    // metres north of it.
    const auto tools = Scenes::FindAll<gathering::CollectableTool>();
    for (const auto* near : tools) {
        for (const auto* far : tools) {
            const engine::Vec3 apart = far->Object().Position() - near->Object().Position();
            EXPECT_FALSE(std::abs(apart.x) < 2 && apart.z > 0 && apart.z < 7)
                << far->Object().Name() << " beyond " << near->Object().Name();
        }
    }
}

TEST_F(IslandLayoutTest, OnTheFirstIslandTheFoodLineGivesWayAfterAShortVisit) {
    Land(1);
    TakeTools();
    EXPECT_THAT(ObjectiveWith("Food", 40), testing::StartsWith("Food is running low"));
    // A few handfuls later the objectives of the island show again.
    EXPECT_THAT(ObjectiveWith("Food", 250), testing::Not(testing::HasSubstr("berries")));
}

}  // namespace
