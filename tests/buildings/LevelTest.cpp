/*
 * Checks that a level reveals its building sites stage by stage, restores the reached stage after
 * a restart, and places its resource sources on free points. Arrive builds one island with three
 * stages and goes through loading and game start; the tests then complete sites and compare the
 * active ones through Shown.
 */
#include "buildings/stages/Level.h"
#include "engine/reactive/Application.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "support/SettlementTest.h"

namespace buildings {
namespace {

struct LevelTest : SettlementTest {
    // Only one instantiation point exists, so any number of rocks above 1 runs out of places.
    void Arrive(int rocks = 0) {
        Settle(Site("Hut") + "," + Site("Gate") + "," + Site("Well") + "," + Site("Keep") +
               R"(, { "name": "Spot", "position": [7, 0, 0],
                      "components": [{ "type": "ResourceInstantiationPoint", "resource": "resources/Stone" }] },
                    { "name": "Island", "components": [{ "type": "Level",
                      "buildingOrders": [ { "Buildings": ["Hut", "Gate"] }, { "Buildings": ["Well"] },
                                          { "Buildings": ["Keep"] } ],
                      "resourceSettings": [{ "interactableResource": { "components": [ "AssignedServants",
                          { "type": "CollectableInteractableResource", "resourceTemplate": "resources/Stone",
                            "initialAmount": 3 } ] }, "Count": )" +
               std::to_string(rocks) + " }] }] }");
        // Subscribed before the first step, so that no set-up is missed.
        Island().ObserveLoaded().Subscribe(Island().Lifetime(), [this] { ++setUps; });
        Step(3);
        gathering::Persistency::NotifyLoaded();
        StartGame();
    }

    static Level& Island() { return Get<Level>("Island"); }
    static std::string Shown() {
        std::string shown;
        // Goes through a fixed list, so the text depends only on which sites are active and not on
        // the order they appeared in.
        for (const char* site : {"Hut", "Gate", "Well", "Keep"}) shown += Find(site).IsActive() ? site : "";
        return shown;
    }

    int setUps = 0;
};

TEST_F(LevelTest, EachCompletedStageShowsTheNextAndIsFoundSoAfterARestart) {
    Arrive();
    EXPECT_EQ(Shown(), "");
    Island().UpdateBuildings();
    // Repeated on purpose: a second update with nothing completed must not move on to the next
    // stage.
    Island().UpdateBuildings();
    SiteOf("Hut").Complete();
    // The first stage holds both Hut and Gate, so completing one of them does not reveal the Well.
    EXPECT_EQ(Shown(), "HutGate");
    SiteOf("Gate").Complete();
    Island().UpdateBuildings();
    EXPECT_EQ(Shown(), "HutGateWell");

    engine::Application::Quit();
    Restart();
    // With this flag among the persistent values, arriving is enough to show the reached stages;
    // the first run needed a call to UpdateBuildings.
    persistents = R"("ProducedServant": true)";
    Arrive();
    EXPECT_EQ(Shown(), "HutGateWell");
    SiteOf("Well").Complete();
    SiteOf("Keep").Complete();
    EXPECT_EQ(Shown(), "HutGateWellKeep");
    // The count is 3, which matches the three stages and not the four sites that were completed.
    EXPECT_EQ(Island().BuiltBuildingCount(), 3);
}

TEST_F(LevelTest, ASourceWithoutAFreePointIsLeftOutAndTheSetUpGoesOn) {
    Arrive(2);
    // The second rock finds no point: it costs one fault, while the set-up still finishes once and
    // the first rock stands on the spot.
    EXPECT_EQ(TakeFaults().size(), 1);
    EXPECT_EQ(setUps, 1);
    const auto rocks = gathering::CollectableInteractableResource::GetByResource(Kind("Stone").Key());
    ASSERT_EQ(rocks.size(), 1);
    EXPECT_EQ(rocks[0]->Object().Position(), Find("Spot").Position());
}

}  // namespace
}  // namespace buildings
