/*
 * Checks how a building site takes payment, completes, saves and comes back, and how the hero's
 * ConstructionInfluencer pays into it by pouring or by hammering. The tests set a scene up with
 * Settle, start it with LoadAndStart where saved state or running play matters, then pay through
 * Pay, which goes straight to the site, or through Use, which goes through the influencer. The
 * outcome is read from the stock, the remaining requirement, the refusal text and the save store.
 */
#include "buildings/costs/CostBlackboards.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/reactive/Application.h"
#include "engine/render/Renderer.h"
#include "gathering/characters/Tool.h"
#include "gathering/influence/ConstructionInfluencer.h"
#include "gathering/persistence/Persistency.h"
#include "support/Files.h"
#include "support/SettlementTest.h"

namespace buildings {
namespace {

using gathering::ConstructionInfluencer;
using gathering::Persistency;
using testing::ElementsAre;
using testing::HasSubstr;

struct BuildingTest : SettlementTest {
    static ConstructionInfluencer& Builder() { return Get<ConstructionInfluencer>("Hero"); }
    static int Remaining(const std::string& site, const std::string& kind) {
        return SiteOf(site).GetRemainingRequirement(Kind(kind));
    }
    // Skips the influencer, and with it the tool and cooldown rules. The step is an upper limit
    // for each kind separately, not for the payment as a whole.
    static void Pay(const std::string& site, int step) {
        const gathering::Resource packet(Kind("Construction").Key(), step);
        SiteOf(site).Consume(Stock(), &packet);
    }
    static std::string Refusal(const std::string& site) {
        return RefusalOf([&] { Builder().CanInfluence(&SiteOf(site)); });
    }
};

TEST_F(BuildingTest, AStepPaysIntoEveryKindAsFarAsStockAndNeedGo) {
    Settle(Site("Hut", R"({ "type": "MeshRenderer", "model": "models/items/wood" })",
                R"("renderer": ".", "maxCutoutHeight": 14)"));
    Give("Wood", 10);
    Give("Stone", 1);
    Pay("Hut", 3);
    // The Hut costs 2 Wood and 5 Stone. Wood is limited by the need (2 of a step of 3, leaving 8
    // in stock), Stone by the stock (1, leaving 4 to pay).
    EXPECT_THAT(
        (std::array{Held("Wood"), Held("Stone"), Remaining("Hut", "Wood"), Remaining("Hut", "Stone")}),
        ElementsAre(8, 0, 0, 4));
    // The cutout height follows the paid share of the whole cost: 3 of 7 units of a maximum of 14
    // gives 6.
    EXPECT_FLOAT_EQ(*Get<engine::Renderer>("Hut").OwnMaterial().GetFloat("_CutoutHeight"), 6);
    EXPECT_EQ(Refusal("Hut"), "Need Stone");

    // Spending 2 from an empty stock leaves -2, so the next payment meets a negative amount.
    Stock().Spend(Kind("Stone").Key(), 2);
    Pay("Hut", 3);
    EXPECT_EQ(Held("Stone"), -2) << "a debt pays nothing, and is not paid back by the site";
    EXPECT_EQ(Remaining("Hut", "Stone"), 4);
}

TEST_F(BuildingTest, TheLastPaymentClosesThePanelSavesAndOpensTheWay) {
    Define("panel", R"({ "name": "Panel", "components": [ { "type": "ResourceConsumerRequirementsPanel",
        "entryParent": ".", "resourceEntryTemplate": { "components": [
            "RectTransform", "Image", "Label", { "type": "ResourceEntry", "amountText": ".", "icon": ".",
            "iconsRepo": { "icons": [{ "resource": "resources/Wood", "icon": "models/items/wood" }] } } ] } } ] })");
    Settle(Site("Gate", R"({ "type": "OnBuildingComplete",
                             "OnBuilt": [{ "call": "Deck:GameObject.SetActive", "args": [true] }] })",
                R"("panelTemplate": "panel")") +
           R"(, { "name": "Ways", "components": ["NavigationSurface"] },
                { "name": "Deck", "active": false, "layer": "Ground", "position": [20, -0.5, 0],
                  "components": [{ "type": "BoxCollider", "size": [6, 1, 6] }] })");
    int announced = 0;
    // Bound to the runtime instead of a scene object, so the count does not depend on the site's
    // lifetime.
    Building::OnBuildingComplete().Subscribe(engine::Lifespan::OfRuntime(), [&] { ++announced; });
    LoadAndStart();

    SiteOf("Gate").Deactivate();
    EXPECT_FALSE(Find("Panel").IsActive());
    SiteOf("Gate").Activate();
    EXPECT_TRUE(Find("Panel").IsActive());
    // The deck's top is at y = -0.5 + 0.5 = 0, so this point lies on it, but the deck is inactive
    // and gives the surface no ground until OnBuilt switches it on.
    EXPECT_FALSE(engine::NavigationSurface::Find()->NearestPoint({20, 0, 0}));

    Give("Wood", 1);
    // One Wood is the Gate's whole cost, so this single use completes it. The save must be there
    // at once; the announcement, the panel and the navigation surface are checked a frame later.
    EXPECT_TRUE(Use<ConstructionInfluencer>(&SiteOf("Gate")));
    EXPECT_TRUE(engine::SaveStore::Has("Level1GateBuilding"));
    Step();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(engine::Scenes::Find("Panel"), nullptr);
    EXPECT_TRUE(engine::NavigationSurface::Find()->NearestPoint({20, 0, 0}));
    // Asking directly throws for a finished site, while Use turns the same case into a plain
    // false.
    EXPECT_THROW(Builder().CanInfluence(&SiteOf("Gate")), gathering::BuildingAlreadyBuiltException);
    EXPECT_FALSE(Use<ConstructionInfluencer>(&SiteOf("Gate")));
    engine::Application::Quit();
    EXPECT_THAT(ReadFile(dataFolder / "analytics.jsonl"), HasSubstr("building:complete:Gate"));
}

TEST_F(BuildingTest, EachIslandRestoresItsOwnSitesWithoutAnnouncingThem) {
    const std::string sites = Site("Hut") + "," + Site("Gate") + "," + Site("Well");
    Settle(sites);
    LoadAndStart();
    Give("Wood", 3);
    // The Hut takes 2 of the 3 Wood and leaves exactly the 1 that completes the Gate. The Well
    // gets nothing, so it must leave no save entry.
    Pay("Hut", 9);
    Pay("Gate", 9);
    engine::Application::Quit();
    EXPECT_FALSE(engine::SaveStore::Has("Level1WellBuilding"));

    // Island 2 comes first: it must find nothing of island 1's progress, and the visit must not
    // overwrite what island 1 saved.
    for (const int visited : {2, 1}) {
        Restart();
        // The island has to be set before the scene is settled and loaded, because save keys start
        // with the level, as in "Level1GateBuilding".
        island = visited;
        Settle(sites);
        // Makes the test fail if restoring the built Gate is announced like a fresh completion.
        Building::OnBuildingComplete().Subscribe(engine::Lifespan::OfRuntime(), [] { ADD_FAILURE(); });
        LoadAndStart();
        EXPECT_EQ(SiteOf("Gate").Built(), visited == 1);
        EXPECT_EQ(Remaining("Hut", "Wood"), visited == 1 ? 0 : 2);
    }
    Give("Stone", 5);
    // Here the step is the limit: 4 of the 5 Stone needed go in although 5 are in stock, so 1
    // remains and the site stays open.
    Pay("Hut", 4);
    EXPECT_FALSE(SiteOf("Hut").Built());
    EXPECT_EQ(Remaining("Hut", "Stone"), 1);
}

TEST_F(BuildingTest, ASiteWithoutACostIsReportedAndNeverCompletes) {
    // Even builtAsDefault does not complete a site that has no cost entry.
    Settle(Site("Odd hut", "", R"("builtAsDefault": true)"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Build_Odd hut_Odd hut")));
    EXPECT_FALSE(SiteOf("Odd hut").Built());
    EXPECT_FALSE(Builder().CanInfluence(&SiteOf("Odd hut")));
    EXPECT_EQ(BuildingRequirements::ExtractId("Build_Wall_lvl1 3_ab-cd"), "ab-cd");
}

TEST_F(BuildingTest, PouringQuickensThenGrowsAndBeginsAnewAtEachActivation) {
    Settle(Site("Keep"));
    LoadAndStart();
    Give("Wood", 1000);
    // Measures one pour as the drop in stock. The 1000 Wood keep the stock from being what limits
    // it.
    const auto pour = [this] {
        const int before = Held("Wood");
        EXPECT_TRUE(Use<ConstructionInfluencer>(&SiteOf("Keep")));
        return before - Held("Wood");
    };

    SetRunning(true);
    Builder().Activate();
    EXPECT_FLOAT_EQ(Builder().Cooldown(), 0.5f);
    RunFor(1);
    // The cooldown falls by 0.2 per second: 0.5 - 0.2 * 1 = 0.3. It would reach 0.1 after 2
    // seconds and stays there, as the reading at 2.4 seconds shows.
    EXPECT_NEAR(Builder().Cooldown(), 0.3f, 0.001f);
    RunFor(1.4f);
    EXPECT_FLOAT_EQ(Builder().Cooldown(), 0.1f);
    EXPECT_EQ(pour(), 1);
    // The packet grows only after the cooldown has bottomed out: 1 at 2.4 seconds, 3 at 3.1
    // seconds.
    RunFor(0.7f);
    EXPECT_EQ(pour(), 3);

    Builder().Deactivate();
    Builder().Activate();
    // The same 2.4 seconds after a new activation give 1 again, so neither the growth nor the
    // shorter cooldown carries over.
    RunFor(2.4f);
    EXPECT_EQ(pour(), 1);
}

TEST_F(BuildingTest, HammeringNeedsTheToolAndPaysWhenTheBlowLands) {
    pouring = false;
    Settle(Site("Hut") + "," + Site("Keep", "", R"("requiredToolLevel": 1)"));
    LoadAndStart();
    // Kept as a reference so that later raises show up in it; a copy would stay at its first
    // value.
    const int& swings = CountRaises("OnToolSwing");
    Give("Stone", 5);
    EXPECT_EQ(Refusal("Hut"), "Need Hammer!");
    Get<gathering::Tool>("Hammer").SetIsEnabled(true);
    // Levels count from 0 in the data and from 1 in the text, so a required level of 1 reads
    // "Level 2".
    EXPECT_EQ(Refusal("Keep"), "Need Level 2 Hammer");
    SetRunning(true);
    EXPECT_FALSE(Builder().CanInfluence(&SiteOf("Hut")));
    SetRunning(false);

    // The use only starts the swing, so it reports no completion and the stock is untouched. The
    // blow lands within the next second and moves 2 Stone: 5 to 3 in stock, 5 to 3 still needed.
    EXPECT_FALSE(Use<ConstructionInfluencer>(&SiteOf("Hut")));
    EXPECT_EQ(Held("Stone"), 5);
    RunFor(1);
    EXPECT_THAT((std::array{Held("Stone"), Remaining("Hut", "Stone"), completions, swings}),
                ElementsAre(3, 3, 1, 1));

    Use<ConstructionInfluencer>(&SiteOf("Hut"));
    // Deactivating before the blow lands drops the payment and puts the hammer away.
    Builder().Deactivate();
    RunFor(1);
    EXPECT_EQ(Held("Stone"), 3) << "a blow that was broken off pays nothing";
    EXPECT_FALSE(Find("Hammer").IsActive());
}

}  // namespace
}  // namespace buildings
