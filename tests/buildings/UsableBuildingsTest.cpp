/*
 * Checks the buildings a player can use once they stand: upgrades, storage, servant shop,
 * merchant, smith, panel, ship and idle production. Most tests settle a finished Mill with the
 * components in question, act through the hero's matching influencer with Use, and compare stock,
 * levels and refusal texts. Several components bind values to CurrentBuildingStats, so an upgrade
 * changes their capacity, price or limit. The idle tests add a calendar that they move by hand, to
 * simulate time spent away.
 */
#include "agents/servants/ServantBehaviour.h"
#include "buildings/costs/CostBlackboards.h"
#include "buildings/usable/Merchant.h"
#include "buildings/usable/ServantSpawner.h"
#include "buildings/usable/Ship.h"
#include "buildings/usable/Storage.h"
#include "buildings/usable/Tent.h"
#include "buildings/usable/ToolUpgrader.h"
#include "buildings/usable/UIBasedInteractable.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "engine/data/Types.h"
#include "engine/graph/GraphOwner.h"
#include "engine/reactive/Application.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/characters/Tool.h"
#include "gathering/influence/BuildingInfluencers.h"
#include "gathering/influence/TradeInfluencers.h"
#include "gathering/persistence/Persistency.h"
#include "support/SettlementTest.h"

namespace buildings {
namespace {

using namespace gathering;
using namespace std::chrono_literals;
using engine::Application;
using framework::TempVars;
using testing::ElementsAre;
using testing::HasSubstr;

// Ends in a comma because another component must follow it. It goes before anything that binds to
// the level's stats; a storage listed ahead of it is reported as a fault.
const std::string kLevels = R"("UpgradeBuilding",)";
const std::string kStorage = R"("Storage", { "type": "StoredResource", "resourceTemplate": "resources/Wood",
                                            "capacity": { "bind": "CurrentBuildingStats/Capacity" } })";

struct UsableBuildingsTest : SettlementTest {
    static UpgradeBuilding& Mill() { return Get<UpgradeBuilding>("Mill"); }
    static StoredResource& Store() { return Get<StoredResource>("Mill"); }

    // The flag stands for one upgrade. A successful upgrade clears it, while a refused one leaves
    // it set.
    void UpgradeForFree() {
        TempVars::Instance().SetVariableValue("HasFreeUpgrade", true);
        Use<UpgradeBuildingInfluencer>(&Mill());
    }

    /// Notes each packet of the event, as "<label> <amount> <kind>".
    template <class T>
    void Hear(const char* event, T& raiser, const std::string& label) {
        const engine::Value stream =
            engine::Slot<engine::Types>().Member(event, engine::Json()).second.call(raiser, {});
        // The label is captured by copy: callers pass literals, and the temporary string made from
        // them is gone by the time a packet arrives.
        stream.As<engine::Stream<engine::Value>>().Subscribe(
            raiser.Lifetime(), [this, label](const engine::Value& data) {
                const auto packet = data.As<InfluenceData>().Change;
                heard.push_back(
                    fmt::format("{} {} {}", label, packet->CurrentAmount(), packet->Key().ToString()));
            });
    }

    std::vector<std::string> heard;
};

TEST_F(UsableBuildingsTest, LevelsArePaidInFullOrFreeOnceAndChangeTheLookAndTheStats) {
    // Low starts hidden and High shown, the reverse of level 0, so the later check proves that
    // completing the site sets the look.
    Settle(Site("Mill", R"({ "type": "UpgradeBuilding", "levelBuildings": ["Low", "High"] },
                           { "type": "Tent", "population": { "bind": "CurrentBuildingStats/Cap" } })") +
           R"(, { "name": "Low", "active": false }, { "name": "High" })");
    LoadAndStart();
    const int& upgrades = CountRaises("OnBuildingUpgrade");
    // The influencer reports false even when the upgrade goes through, so success has to be read
    // from level, stock and event count.
    const auto upgrade = [this] { EXPECT_FALSE(Use<UpgradeBuildingInfluencer>(&Mill())); };
    EXPECT_FALSE(Mill().InteractionEnabled());
    SiteOf("Mill").Complete();
    EXPECT_TRUE(Mill().InteractionEnabled());
    EXPECT_TRUE(Find("Low").IsActive() && !Find("High").IsActive());
    Hire("Wood");
    Hire("Stone");
    // At level 0 the tent holds 2, and both places are taken.
    EXPECT_FALSE(Tent::Instance()->HasSpace());

    Give("Wood", 10);
    Give("Stone", 4);
    // The upgrade costs 10 Wood and 5 Stone. Unlike a building site, it takes no part payment:
    // with only 4 Stone the Wood stays at 10, even when Consume is called directly.
    EXPECT_EQ(RefusalOf(upgrade), "Need Stone");
    Mill().Consume(Stock(), nullptr);
    EXPECT_THAT((std::array{Held("Wood"), Mill().CurrentLevel(), upgrades}), ElementsAre(10, 0, 0));

    Give("Stone", 2);
    upgrade();
    // 6 Stone less 5 leaves 1, and all 10 Wood are spent.
    EXPECT_THAT((std::array{Held("Wood"), Held("Stone"), upgrades}), ElementsAre(0, 1, 1));
    EXPECT_EQ(Persistency::Load("Level1MillUpgradeBuilding", 0), 1);
    EXPECT_TRUE(Tent::Instance()->HasSpace());

    UpgradeForFree();
    // The free upgrade leaves Coin at 0 and does not turn it into a debt. Level 2 is the last one
    // and raises the population limit to 4.
    EXPECT_THAT((std::array{Held("Coin"), Mill().CurrentLevel(), Tent::Instance()->MaxPopulation()}),
                ElementsAre(0, 2, 4));
    EXPECT_TRUE(!Find("Low").IsActive() && Find("High").IsActive());
    EXPECT_FALSE(TempVars::Instance().GetVariableValue<bool>("HasFreeUpgrade"));

    EXPECT_EQ(RefusalOf([this] { UpgradeForFree(); }), "Does not have any upgrades");
    EXPECT_TRUE(TempVars::Instance().GetVariableValue<bool>("HasFreeUpgrade"));
    EXPECT_TRUE(Mill().Requirements().empty());
}

TEST_F(UsableBuildingsTest, AServantUnloadsWhatFitsAndThePlayerTakesAll) {
    Settle(Finished("Mill", kLevels + kStorage));
    engine::GameObject& woodcutter = Hire("Wood");
    auto& load = woodcutter.RequireComponent<agents::AICollectedResource>();
    auto& unloader = woodcutter.RequireComponent<AIStorageInfluencer>();
    auto* storage = &Get<Storage>("Mill");
    LoadAndStart();
    Hear("BaseResourceBehaviour.OnEveryInfluenced", Store(), "out");
    EXPECT_FALSE(Use<WithdrawFromStorageInfluencer>(storage));
    // A stone servant cannot unload here, because the store keeps Wood only.
    EXPECT_FALSE(Hire("Stone").RequireComponent<AIStorageInfluencer>().CanInfluence(storage));

    Store().SetAmount(16);
    load.SetAmount(10);
    unloader.Influence(storage, {});
    // The store holds 20 at level 0, so 16 rises by only 4, and the servant's load is 0
    // afterwards.
    EXPECT_THAT((std::array{Store().CurrentAmount(), load.CurrentAmount()}), ElementsAre(20, 0));
    EXPECT_EQ(RefusalOf([&] { unloader.Influence(storage, {}); }), "Storage Full");

    EXPECT_TRUE(Use<WithdrawFromStorageInfluencer>(storage));
    // The whole content leaves as one packet, not as one packet per unit.
    EXPECT_THAT(heard, ElementsAre("out 20 Wood"));
    EXPECT_TRUE(storage->IsEmpty());
}

TEST_F(UsableBuildingsTest, AStorageListedBeforeItsLevelIsReported) {
    Settle(Finished("Mill", kStorage + R"(, "UpgradeBuilding")"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("after the UpgradeBuilding")));
}

TEST_F(UsableBuildingsTest, AShopSellsServantsUpToItsUpkeepAtThePriceOfItsLevel) {
    Settle(Finished("Mill", kLevels + R"({ "type": "ServantSpawner", "servantTemplate": "servants/Wood",
        "instantiatePoint": ".", "requirements": { "bind": "CurrentBuildingStats/Wage" },
        "upkeep": { "bind": "CurrentBuildingStats/Cap" } })"));
    LoadAndStart();
    const auto buy = [this] { EXPECT_TRUE(Use<ServantProduceInfluencer>(&Get<ServantSpawner>("Mill"))); };
    EXPECT_EQ(RefusalOf(buy), "Need Coin");

    Give("Coin", 15);
    buy();
    EXPECT_EQ(Find("Servant").Position(), Find("Mill").Position());
    // A servant of another kind does not use up this shop's upkeep: the second purchase still
    // succeeds, and only the third Wood servant is over the limit of 2.
    Hire("Stone");
    buy();
    EXPECT_EQ(RefusalOf(buy), "Not enough upkeep");

    UpgradeForFree();
    // The upgrade raises the upkeep limit to 3 and also changes the price, which now includes 1
    // Wood.
    EXPECT_EQ(RefusalOf(buy), "Need Wood");
    Give("Wood", 1);
    buy();
    EXPECT_THAT((std::array{Held("Coin"), Held("Wood"), Get<ServantSpawner>("Mill").CurrentPopulation()}),
                ElementsAre(1, 0, 3));

    // Leaving the shop is the moment after which the servants must be in the save store.
    Get<ServantProduceInfluencer>("Hero").Deactivate();
    EXPECT_TRUE(engine::SaveStore::Has("Level1Servants"));
}

TEST_F(UsableBuildingsTest, AMerchantTradesBothWaysOnTheTermsOfItsLevel) {
    // One merchant serves both directions: 5 Wood for Coin, and 3 Coin for Wood. Both returns are
    // bound to the level's stats, Pay for the first and Cap for the second.
    Settle(Finished("Mill", kLevels + R"({ "type": "Merchant", "tradesInverse": true,
        "demandedResource": "resources/Wood", "amountToBuy": 5,
        "paymentResource": "resources/Coin", "paymentInReturn": { "bind": "CurrentBuildingStats/Pay" },
        "reverseAmountToBuy": 3, "reversePaymentInReturn": { "bind": "CurrentBuildingStats/Cap" } })"));
    LoadAndStart();
    auto* merchant = &Get<Merchant>("Mill");
    Hear("Merchant.OnEveryInfluence", *merchant, "sold for");
    Hear("Merchant.OnEveryReverseInfluenced", *merchant, "bought");
    Give("Wood", 10);
    Give("Coin", 3);

    EXPECT_TRUE(Use<CookInfluencer>(merchant)) << "a forward trader completes where it does not apply";
    EXPECT_FALSE(Use<TradeForResourceInfluencer>(nullptr));
    EXPECT_TRUE(Use<TradeForCoinInfluencer>(merchant));
    UpgradeForFree();
    EXPECT_TRUE(Use<TradeForCoinInfluencer>(merchant));
    EXPECT_TRUE(Use<TradeForResourceInfluencer>(merchant));

    // Pay is 1 at level 0 and 2 at level 1, and Cap is 3 at level 1, so the middle upgrade shows
    // in the second sale and in the purchase.
    EXPECT_THAT(heard, ElementsAre("sold for 1 Coin", "sold for 2 Coin", "bought 3 Wood"));
    // Only the outgoing side shows in the stock: 10 - 5 - 5 = 0 Wood and 3 - 3 = 0 Coin. What the
    // merchant gives in return is announced through the events and is not in the stock here.
    EXPECT_THAT((std::array{Held("Wood"), Held("Coin")}), ElementsAre(0, 0));
    EXPECT_EQ(RefusalOf([&] { Use<TradeForCoinInfluencer>(merchant); }), "Need Wood");
    EXPECT_EQ(RefusalOf([&] { Use<TradeForResourceInfluencer>(merchant); }), "Need Coin");
}

TEST_F(UsableBuildingsTest, ASmithUpgradesAToolThatThePlayerOwns) {
    // The smith names a resource, not a tool; Construction leads to the Hammer.
    Settle(Finished("Mill", R"({ "type": "ToolUpgrader", "resource": "resources/Construction" })"));
    LoadAndStart();
    const auto upgrade = [this] { EXPECT_TRUE(Use<UpgradeToolInfluencer>(&Get<ToolUpgrader>("Mill"))); };
    Give("Coin", 5);
    EXPECT_EQ(RefusalOf(upgrade), "Need Hammer!");
    Get<Tool>("Hammer").SetIsEnabled(true);
    upgrade();
    // The first upgrade costs 4 of the 5 Coin. The 1 left is short of the next price, 9.
    EXPECT_THAT((std::array{Get<Tool>("Hammer").CurrentLevel(), Held("Coin")}), ElementsAre(1, 1));
    EXPECT_EQ(RefusalOf(upgrade), "Need Coin");

    // Level 2 costs the same 9 as level 1.
    for (const auto& [level, price] : {std::pair{0, 4}, {1, 9}, {2, 9}}) {
        EXPECT_EQ(
            ToolUpgradeRequirements::GetUpgradeCostOfNextLevel(Kind("Construction"), level).Item(0).Amount,
            price);
    }
}

TEST_F(UsableBuildingsTest, APanelOpensForItsBuildingExceptDuringAWave) {
    Settle(Finished("Mill", R"({ "type": "UIBasedInteractable", "panelOpenEvent": "OpenMill" })"));
    engine::UiEvents::Observe().Subscribe(engine::Lifespan::OfRuntime(),
                                          [this](const std::string& event) { heard.push_back(event); });
    const int& refusals = CountRaises("InfluencerException");
    auto& opener = Get<UIBasedInfluencer>("Hero");
    auto* panel = &Get<UIBasedInteractable>("Mill");

    engine::GameObject& wave = engine::GameObject::Create("Wave");
    TempVars::Instance().SetVariableValue("ActiveEnemyWave", &wave);
    // During a wave the building still counts as usable, but using it fails. The two calls
    // together raise the exception event twice.
    EXPECT_TRUE(opener.CanInfluence(panel));
    EXPECT_FALSE(Use<UIBasedInfluencer>(panel));
    EXPECT_EQ(refusals, 2);

    // Destroying the wave is enough to open the panel again; the test does not reset the variable
    // that pointed to it.
    wave.DestroyNow();
    EXPECT_TRUE(Use<UIBasedInfluencer>(panel));
    EXPECT_EQ(TempVars::Instance().GetVariableValue<engine::GameObject*>("ActiveBuilding"), &Find("Mill"));
    opener.Deactivate();
    // The refused attempt must not have sent OpenMill, so it appears only once, and deactivating
    // the influencer closes the panel.
    EXPECT_THAT(heard, ElementsAre("OpenMill", "OnCloseInteractablePanel"));
}

TEST_F(UsableBuildingsTest, BoardingTellsTheShipsGraphAndCompletesEvenWithoutAShip) {
    Settle(Finished("Mill", R"({ "type": "GraphOwner", "graph": {} },
                               { "type": "Ship", "flowScriptController": ".", "eventName": "Sail" })"));
    LoadAndStart();
    Get<engine::GraphOwner>("Mill").ObserveEvent("Sail").Subscribe(engine::Lifespan::OfRuntime(),
                                                                   [this] { heard.emplace_back("Sail"); });
    // Boarding without a ship completes but reaches no graph, so the single "Sail" comes from the
    // second call.
    EXPECT_TRUE(Use<BoardShipInfluencer>(nullptr));
    EXPECT_TRUE(Use<BoardShipInfluencer>(&Get<Ship>("Mill")));
    EXPECT_THAT(heard, ElementsAre("Sail"));
}

/// A mill that was upgraded to a capacity of 100, holds 30, and has two woodcutters.
struct IdleGenerationTest : UsableBuildingsTest {
    IdleGenerationTest() {
        // The calendar ignores its argument and returns the test's own clock, so time away passes
        // only when a test changes now.
        settings.calendar = [this](double) { return now; };
        Launch();
        LoadAndStart();
        // The upgrade has to come before the amount, since level 0 holds only 20 and the tests
        // start from 30.
        UpgradeForFree();
        Store().SetAmount(30);
    }

    void Launch() {
        Restart();
        Settle(Finished("Mill", kLevels + kStorage + R"(, "IdleResourceGenerator")"));
        // The stone servant is there to show that he adds nothing: the two woodcutters alone bring
        // 2 Wood per second.
        for (const char* kind : {"Wood", "Wood", "Stone"}) Hire(kind);
    }

    void StayAway(std::chrono::milliseconds time) {
        Application::SetPaused(true);
        now += time;
        Application::SetPaused(false);
    }

    engine::DateTime now{1000h};
};

TEST_F(IdleGenerationTest, OnlyWholeSecondsAwayArePaidAndEachOnce) {
    // An hour in the foreground, before the pause, must not be paid.
    now += 1h;
    StayAway(5900ms);
    // Of 5.9 seconds only 5 count: 30 + 5 * 2 = 40.
    EXPECT_EQ(Store().CurrentAmount(), 40);
    StayAway(0s);
    // The clock going backwards counts as no absence; the store neither gains nor loses.
    StayAway(-1h);
    EXPECT_EQ(Store().CurrentAmount(), 40);
    // A hundred years are 3,153,600,000 seconds, more than a signed 32-bit integer can hold, so an
    // overflow would show here. The store must simply stop at its capacity of 100.
    StayAway(24h * 365 * 100);
    EXPECT_EQ(Store().CurrentAmount(), 100);
}

TEST_F(IdleGenerationTest, AnAbsenceSurvivesAQuitInTheBackgroundAndOneDuringLoading) {
    Application::SetPaused(true);
    now += 10s;
    Application::Quit();

    Launch();
    // Only a few frames run and loading is never finished, so this quit must not move the start of
    // the absence.
    Step(3);
    now += 5s;
    Application::Quit();

    Launch();
    LoadAndStart();
    // Both stretches are paid together: 30 + (10 + 5) * 2 = 60.
    EXPECT_EQ(Store().CurrentAmount(), 60);
}

TEST_F(IdleGenerationTest, AHiddenSiteKeepsItsLevelItsAmountAndItsAbsence) {
    int expected = 30;
    // The site is hidden before loading is done, after a different number of frames each time, so
    // that it is caught at different points of its start.
    for (const int framesBeforeHiding : {0, 1, 2}) {
        Application::Quit();
        now += 4s;
        Launch();
        Step(framesBeforeHiding);
        SiteOf("Mill").Deactivate();
        LoadAndStart();
        // Saves while the site is hidden; this must not replace its stored level, amount or
        // absence with starting values.
        Persistency::TriggerSave();

        SiteOf("Mill").Activate();
        Step(3);
        // Each round adds 4 * 2 = 8, giving 38, 46 and 54. All are above the 20 of level 0, so
        // they also prove that the upgraded capacity survived.
        EXPECT_EQ(Store().CurrentAmount(), expected += 8) << framesBeforeHiding;
    }
}

}  // namespace
}  // namespace buildings
