/*
 * Plays small scenes in which a soldier or a servant walks to its target, and checks where it
 * comes to rest. The fixture defines the walkers, the posts that soldiers chase and a store; the
 * tests place them, then move, empty or destroy the targets while game time runs. Two further
 * tests cover the load that a servant's swing brings in and a sensor that is pulsed by a timer.
 */
#include "agents/behaviours/SoldierBehaviour.h"
#include "agents/servants/ServantBehaviour.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Sensor.h"
#include "gathering/influence/ResourceInfluencer.h"
#include "support/GatheringTest.h"

namespace agents {
namespace {

using engine::NavigationAgent;

struct BehavioursTest : GatheringTest {
    BehavioursTest() {
        // Soldier and servant are both named "Walker", so the helpers below serve either, and a
        // scene should hold only one of them. The range sensor reports to the behaviour what comes
        // within 1.5.
        Define("walkers", R"({
            "post": { "layer": "Interactable", "components": [{ "type": "SphereCollider", "trigger": true }, "SoldierTarget"] },
            "soldier": { "name": "Walker", "position": [0, 0, -4], "components": [
                { "type": "NavigationAgent", "speed": 5 }, "NavigationObstacle", "AICharacter",
                { "type": "SoldierBehaviour", "agent": ".", "obstacle": ".", "targetCheckInterval": 0.5 },
                { "type": "RangeSensor", "range": 1.5, "layers": ["Interactable"],
                  "OnDetected": ["SoldierBehaviour.OnDetected"], "OnLostDetection": ["SoldierBehaviour.OnLostDetection"] } ] },
            "servant": { "name": "Walker", "extends": "servants/Wood", "position": [0, 0, -4], "components": [
                { "type": "NavigationAgent", "speed": 5 }, "AICharacter",
                { "type": "ServantBehaviour", "targetRandomizationAmount": 0.5 },
                { "type": "RangeSensor", "range": 1.5, "layers": ["Interactable"], "OnDetected": ["ServantBehaviour.OnDetected"] } ] },
            "store": { "name": "Store", "position": [-8, 0, 0], "layer": "Interactable", "components": [
                { "type": "SphereCollider", "trigger": true }, { "type": "PersistentWithId", "id": "Mill" },
                { "type": "Building", "builtAsDefault": true },
                { "type": "StoredResource", "resourceTemplate": "resources/Wood", "capacity": 20 }, "Storage" ] } })");
    }

    // The limit leaves some slack beyond the sensor's range of 1.5, as the distance is taken
    // between the positions of the two objects.
    static bool IsAt(const char* place) {
        return glm::distance(Find("Walker").Position(), Find(place).Position()) < 2.2f;
    }
    // Standing is read from the switched-off navigation agent, not from the walker's speed.
    static bool Stands() { return !Get<NavigationAgent>("Walker").Enabled(); }
    // Both conditions must hold in the same frame, since a walker may still be standing at its
    // previous place. It gets 10 s to arrive.
    [[nodiscard]] bool ComesToStandAt(const char* place) {
        return RunUntil([&] { return IsAt(place) && Stands(); }, 10);
    }
    static int Workers(const char* source) { return Source(source).AssignedServants().Current(); }
};

TEST_F(BehavioursTest, ASoldierChasesTheNearestTargetAndStandsWhileItIsInReach) {
    Play(R"({ "extends": "test/ground" }, { "extends": "walkers/soldier" },
            { "name": "Near", "extends": "walkers/post", "position": [6, 0, -4] },
            { "name": "Far", "extends": "walkers/post", "position": [-9, 0, -4] })");
    // The soldier looks for targets every 0.5 s, so after 0.4 s it has no destination yet.
    RunFor(0.4f);
    EXPECT_EQ(Get<NavigationAgent>("Walker").Destination(), std::nullopt);
    // From the soldier's start at (0, 0, -4) it is 6 to Near and 9 to Far.
    ASSERT_TRUE(ComesToStandAt("Near"));
    RunFor(2);
    EXPECT_TRUE(Stands());

    // Near moves out of reach, and once more after 0.8 s, which is longer than one check interval.
    // The soldier must therefore correct its course during the chase.
    Find("Near").SetPosition({8, 0, 3});
    RunFor(0.8f);
    Find("Near").SetPosition({12, 0, 3});
    ASSERT_TRUE(ComesToStandAt("Near"));

    // The target is destroyed while the soldier is on its way to it, which leaves Far as the only
    // one to turn to.
    Find("Near").SetPosition({6, 0, 10});
    RunFor(0.8f);
    Find("Near").Destroy();
    ASSERT_TRUE(ComesToStandAt("Far"));

    // With its behaviour disabled the soldier must stay put, even though its target moves out of
    // reach.
    Get<AICharacter>("Walker").DisableBehaviour();
    Find("Far").SetPosition({0, 0, 9});
    RunFor(2);
    EXPECT_TRUE(Stands());
}

TEST_F(BehavioursTest, OfEquallyNearTargetsTheOneEnabledLastIsChosen) {
    EXPECT_EQ(SoldierTarget::GetClosest({}), nullptr);
    // Both posts are 3 away from the origin, so distance cannot decide between them.
    Add(R"({ "name": "Left", "extends": "walkers/post", "position": [-3, 0, 0] },
           { "name": "Right", "extends": "walkers/post", "position": [3, 0, 0] })");
    EXPECT_EQ(SoldierTarget::GetClosest({}), &Get<SoldierTarget>("Right"));
    // Switching Left off and on makes it the last one enabled without moving it, and the tie falls
    // the other way.
    Find("Left").SetActive(false);
    Find("Left").SetActive(true);
    EXPECT_EQ(SoldierTarget::GetClosest({}), &Get<SoldierTarget>("Left"));
}

TEST_F(BehavioursTest, AServantMovesFromSourceToSourceAndWaitsForAStorageWhenFull) {
    // The rock is 4 away from the servant and the tree 6, so coming to the tree shows that the
    // nearest source is not simply taken.
    Play(
        R"({ "extends": "test/ground" }, { "extends": "walkers/servant" }, { "extends": "test/rock", "position": [0, 0, -8] },
            { "extends": "test/tree", "position": [6, 0, -4] }, { "name": "Next", "extends": "test/tree", "position": [6, 0, 6] })");
    ASSERT_TRUE(ComesToStandAt("Tree"));
    EXPECT_TRUE(Get<engine::NavigationObstacle>("Walker").Enabled());
    EXPECT_EQ(Workers("Tree"), 1);
    // An empty source must release its servant: the place at Tree is given up and one at Next is
    // taken.
    Source("Tree").SetAmount(0);
    ASSERT_TRUE(ComesToStandAt("Next"));
    EXPECT_EQ(std::pair(Workers("Tree"), Workers("Next")), std::pair(0, 1));

    // A load of 10 is full. With no storage in the scene the servant stays beside its source and
    // reports that storage is lacking.
    Get<AICollectedResource>("Walker").Increase(10);
    RunFor(5);
    EXPECT_TRUE(IsAt("Next"));
    EXPECT_TRUE(Get<ServantBehaviour>("Walker").StorageFull());
    // The store is added only now, so a servant that is already waiting has to notice it.
    Add(Board("BuildingRequirements",
              R"("$type": "RequirementPairCollection", "Build_Store_Mill": { "Wood": 1 })") +
        R"(, { "extends": "walkers/store" })");
    ASSERT_TRUE(RunUntil([] { return IsAt("Store"); }, 10));
    EXPECT_FALSE(Get<ServantBehaviour>("Walker").StorageFull());

    // The load is emptied by hand and the behaviour restarted. Tree is still empty, so the way
    // leads back to Next.
    Get<AICollectedResource>("Walker").SetAmount(0);
    Get<ServantBehaviour>("Walker").StartBehaviour();
    EXPECT_TRUE(ComesToStandAt("Next"));
}

TEST_F(BehavioursTest, AServantsSwingFillsItsLoadByWhatItsToolGains) {
    Play(R"({ "extends": "test/tree" }, { "extends": "servants/Wood", "components": ["AIResourceInfluencer",
              { "type": "Tool", "influenceAmount": 6, "animator": "Hero/Figure", "paramName": "Hammer" }] })");
    auto& gathers = Get<gathering::AIResourceInfluencer>("Servant");
    EXPECT_FALSE(gathers.PoursResource());
    // The tool gains 6 a swing. The first swing brings the load to 6; the second has room for only
    // 4 more and stops at 10, while the tree goes down by just one, from 3 to 2.
    for (const auto& [load, left] : {std::pair(6, 3), {10, 2}}) {
        gathers.Influence(&Source("Tree"), {});
        Land("Servant");
        EXPECT_EQ(std::pair(AmountOf("Servant"), AmountOf("Tree")), std::pair(load, left));
    }
}

TEST_F(BehavioursTest, ATimedPulseStopsForGoodAtTheFirstGameEnd) {
    Play(R"({ "extends": "test/rock" }, { "name": "Eye", "components": [
        { "type": "RangeSensor", "range": 3, "layers": ["Interactable"], "manual": true },
        { "type": "TimedSensorPulse", "interval": 1, "sensor": "." } ] })");
    const auto& sensor = Get<engine::Sensor>("Eye");
    // The first pulse is due after 1 s: nothing is detected at 0.9 s, and the rock is at 1.1 s.
    RunFor(0.9f);
    EXPECT_FALSE(sensor.HasDetections());
    RunFor(0.2f);
    EXPECT_TRUE(sensor.HasDetections());
    EndGame();
    StartGame();
    // The rock is now outside the range of 3, so another pulse would lose it. That it still counts
    // as detected 2 s later shows that the new game has not started the pulse again.
    Find("Rock").SetPosition({9, 0, 0});
    RunFor(2);
    EXPECT_TRUE(sensor.HasDetections());
}

}  // namespace
}  // namespace agents
