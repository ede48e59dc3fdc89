#include "autoplay/Run.h"
#include "autoplay/Sight.h"
#include "autoplay/Survey.h"
#include "buildings/usable/Storage.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/characters/Tool.h"
#include "staging/Staging.h"
#include "support/GameTest.h"

/// The first-time player, who knows only what the screen shows.
namespace {

using autoplay::Kind;

struct NewcomerTest : GameTest {
    /// The last island, with those sites and the stages before them built, the objectives of the game put
    /// aside for `line` about `target`, and the figure at `place`.
    static void Stage(std::initializer_list<const char*> sites, const std::string& line,
                      std::string_view target, engine::Vec3 place) {
        staging::BeginOnIsland(3);
        staging::Launch();
        for (const char* site : sites) staging::Build(site);
        Find("Objectives").SetActive(false);
        auto& vars = framework::TempVars::Instance();
        vars.SetVariableValue("Objective", line);
        vars.SetVariableValue<engine::Tracked*>("ObjectiveTarget", &Find(target));
        staging::PlaceFigure(place);
        // The view catches up with the figure.
        staging::RunFor(3);
    }

    /// Lets the newcomer play until `done` holds or `minutes` pass; true when it held.
    static bool PlayUntil(const std::function<bool()>& done, double minutes) {
        const autoplay::Report report = autoplay::Play({.newcomer = true, .minutes = minutes, .until = done});
        EXPECT_EQ(report.faults, 0);
        return done();
    }

    /// Whether the tool that gathers `kind` has been upgraded at least once.
    static bool Upgraded(const char* kind) {
        const gathering::Tool* tool = autoplay::OwnedTool(kind);
        return tool && tool->CurrentLevel() >= 1;
    }
};

TEST_F(NewcomerTest, ReadsTheCountersTheLineAndTheThingsOnScreen) {
    staging::Launch();
    const std::vector<std::pair<std::string, int>> stock{{"Wood", 17}, {"Stone", 23}, {"Food", 131},
                                                         {"Meat", 5},  {"Fish", 8},   {"Coin", 112}};
    for (const auto& [kind, amount] : stock) staging::Hold(kind, amount);
    RunFor(0.5f);

    const autoplay::Sight sight = autoplay::Look();
    for (const auto& [kind, amount] : stock) {
        std::string sprite = kind;
        sprite[0] = static_cast<char>(std::tolower(sprite[0]));
        // Food runs down by one a second.
        EXPECT_NEAR(sight.Counter(sprite).value_or(-1), autoplay::Stock(kind), kind == "Food" ? 1 : 0)
            << kind;
    }
    EXPECT_EQ(sight.Objective(), framework::TempVars::Instance().GetVariableValue<std::string>("Objective"));
    EXPECT_EQ(sight.Objective(), "Pick up the axe");
    ASSERT_TRUE(sight.figure);
    EXPECT_NEAR(sight.figure->foot.x, sight.screen.x / 2, sight.screen.x / 10);
    // The axe lies in view, and the figure's own hands hold nothing yet that counts as a pick-up.
    ASSERT_NE(sight.Nearest(Kind::Tool), nullptr);
    EXPECT_GT(glm::distance(sight.Nearest(Kind::Tool)->foot, sight.figure->foot), sight.metre);
}

TEST_F(NewcomerTest, FinishesTheFirstIslandFromTheScreenAlone) {
    staging::Launch();
    const autoplay::Report report =
        autoplay::Play({.newcomer = true, .minutes = 10, .until = [] { return autoplay::Island() >= 2; }});
    EXPECT_GE(report.island, 2);
    const autoplay::IslandFigures& first = report.islands.at(1);
    EXPECT_LT(first.seconds, 8 * 60);
    ASSERT_TRUE(first.firstChop);
    EXPECT_LT(*first.firstChop, 30);
    EXPECT_EQ(report.faults, 0);
}

TEST_F(NewcomerTest, StepsOntoTheBridgeWhenTheWayAcrossIsBarred) {
    // On the beach beside the east bridge's landward end: straight towards the star lies the water.
    Stage({"Bridge1"}, "Take the fishing rod", "FishingRodPickup", {28.8f, 0, 0.7f});
    EXPECT_TRUE(PlayUntil([] { return autoplay::OwnedTool("Fish") != nullptr; }, 1.5));
}

TEST_F(NewcomerTest, KeepsTheStarsWayWhenTheGoalComesOnScreenUnderTheTopBar) {
    // Far south of the forge: its star shows, and goes while the forge is still under the line at the top.
    Stage({"Blacksmith"}, "Upgrade the axe at the forge", "Blacksmith", {-3, 0, -21});
    staging::GiveTool("Wood");
    staging::Hold("Coin", 200);
    staging::Hold("Food", 200);
    EXPECT_TRUE(PlayUntil([] { return Upgraded("Wood"); }, 1.5));
}

TEST_F(NewcomerTest, SellsOnlyAtTheMarketThatTheLineNames) {
    // It stands at the stone market, whose panel offers to sell too.
    Stage({"StoneMarket", "FoodMarket1"}, "Sell wood at the wood market: the axe's next level costs coins",
          "WoodMarket", {4.9f, 0, -4.4f});
    staging::Hold("Wood", 60);
    staging::Hold("Stone", 60);
    staging::Hold("Coin", 0);
    staging::Hold("Food", 200);
    EXPECT_TRUE(PlayUntil([] { return autoplay::Stock("Coin") > 0; }, 1));
    EXPECT_LT(autoplay::Stock("Wood"), 60);
    EXPECT_EQ(autoplay::Stock("Stone"), 60);
}

TEST_F(NewcomerTest, UpgradesTheToolThatTheLineNamesAndNotTheMarketItStandsAt) {
    // At the stone market, whose panel has an Upgrade button of its own that the stock would pay for.
    Stage({"StoneMarket", "Blacksmith"}, "Upgrade the hammer at the forge", "Blacksmith", {4.9f, 0, -4.4f});
    for (const char* kind : {"Wood", "Stone", "Coin"}) staging::Hold(kind, 300);
    staging::Hold("Food", 300);
    EXPECT_TRUE(PlayUntil([] { return Upgraded("Construction"); }, 1.5));
    EXPECT_EQ(Get<buildings::UpgradeBuilding>("StoneMarket").CurrentLevel(), 0);
}

TEST_F(NewcomerTest, FishesFromTheWatersEdge) {
    // The ripples lie out in the water, beyond where the figure can stand.
    Stage({"Bridge1"}, "Catch fish for the fish market", "FishingSpot", {47.5f, 0, 0});
    staging::GiveTool("Fish");
    staging::Hold("Food", 200);
    EXPECT_TRUE(PlayUntil([] { return autoplay::Stock("Fish") >= 3; }, 1));
}

TEST_F(NewcomerTest, TakesWhatTheMillHoldsBeforeChoppingMore) {
    // The mill's bar shows the wood that its woodcutter brought; trees stand all round it too.
    // Part full, it reads "40 / 60"; full, it reads "Full: 60".
    Stage({"Quarry"}, "Chop wood for the south gate", "Tent", {-16.5f, 0, -11});
    auto& stored = Get<buildings::StoredResource>("Lumbermill");
    const engine::Vec3 start = Find("MainPlayerCharacter").Position();
    for (const int held : {40, stored.Capacity()}) {
        SCOPED_TRACE(held);
        staging::PlaceFigure(start);
        stored.SetAmount(held);
        staging::RunFor(0.5f);
        ASSERT_EQ(stored.CurrentAmount(), held);
        EXPECT_TRUE(PlayUntil([&] { return stored.CurrentAmount() < 10; }, 0.5));
    }
}

TEST_F(NewcomerTest, GoesThroughAGateWhenAWallBarsTheWay) {
    // Inside the town's ring, with the forge beyond its wall to the north-east.
    Stage({"Tower2", "WoodenDoor2", "WoodenWall_Bend_lvl1 3", "WoodenWall_Bend_lvl1 4",
           "WoodenWall_Bend_lvl1 5"},
          "Upgrade the axe at the forge", "Blacksmith", {5.8f, 0, 2.3f});
    staging::GiveTool("Wood");
    staging::Hold("Coin", 200);
    staging::Hold("Food", 200);
    EXPECT_TRUE(PlayUntil([] { return Upgraded("Wood"); }, 2));
}

TEST_F(NewcomerTest, GoesOutByAGateToSellAgainAndAgain) {
    // Inside the walled town, by its west wall: the wood market stands beyond it, by the mill.
    Stage({"Tower1", "Tower2", "WoodenDoor1", "WoodenDoor2", "WoodenWall_Bend_lvl1 1",
           "WoodenWall_Bend_lvl1 2", "WoodenWall_Bend_lvl1 3", "WoodenWall_Bend_lvl1 4",
           "WoodenWall_Bend_lvl1 5", "WoodenWall_Bend_lvl1 6", "WoodenWall_Bend_lvl1 7"},
          "Sell wood at the wood market: the watchtower costs coins", "WoodMarket", {-6, 0, -4});
    staging::Hold("Wood", 80);
    staging::Hold("Coin", 0);
    staging::Hold("Food", 200);
    EXPECT_TRUE(PlayUntil([] { return autoplay::Stock("Coin") >= 18; }, 1));
}

}  // namespace
