/*
 * Puts influencers on the hero in small JSON scenes and checks what a swing, shot or bite does to
 * its target, and when. Play builds the scene with the influencer, Swing starts an action on a
 * named target, and for tools and the bow Land then marks the moment the blow falls or the arrow
 * leaves. Results are read from the targets' amounts and from completions, a counter held by the
 * base fixture. Between Swing and Land the action is pending, and some tests step in there to stop
 * it, empty the target or destroy it.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "gathering/influence/AnimalAttackInfluencer.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/influence/RangedAttackInfluencer.h"
#include "gathering/influence/ResourceInfluencer.h"
#include "gathering/resources/Health.h"
#include "support/Fingers.h"
#include "support/GatheringTest.h"

namespace gathering {
namespace {

constexpr auto kTree = R"({ "extends": "test/tree", "position": [2, 0, 0] })";

struct SwingsTest : GatheringTest {
    static IInfluencer& Actor() { return Get<IInfluencer>("Hero"); }
    static IInteractable* Target(const std::string& name) { return &Get<IInteractable>(name); }
    static bool Can(const std::string& name) { return Actor().CanInfluence(Target(name)); }
    // With a tool this leaves the blow pending: amounts change at Land, not here.
    void Swing(const std::string& name) { Use<IInfluencer>(Target(name)); }

    /// "Foe" stands in the open, "Hidden" behind a wall.
    void PlayArcher() {
        // The eye and the wall are both at height 1, so a level ray towards Hidden at x = -6 meets
        // the wall at x = -3 first, while nothing stands between the eye and Foe at x = 6. Both
        // foes are well within the ray's length of 20, so only the wall tells them apart.
        Play(
            Board("SceneReferences", R"("ArrowCam": { "Object": "Aim:VirtualCamera" })") + R"(,
            { "name": "Aim", "components": [{ "type": "VirtualCamera", "priority": 0 }] },
            { "name": "Eye", "position": [0, 1, 0], "components": [{ "type": "RaySensor", "length": 20, "manual": true,
              "layers": ["Enemy"], "obstructedBy": ["Obstacle"] }] },
            { "extends": "test/foe", "position": [6, 0, 0] }, { "name": "Hidden", "extends": "test/foe", "position": [-6, 0, 0] },
            { "layer": "Obstacle", "position": [-3, 1, 0], "components": ["BoxCollider"] }, { "extends": "test/tree" })",
            R"({ "type": "RangedAttackInfluencer", "projectileTemplate": "test/arrow", "projectileSpawnPosition": "Eye",
                  "targetResource": "resources/Blood", "requireLos": true, "los": "Eye", "highlightTarget": true })");
    }
    void Shoot() {
        Swing("Foe");
        Land("Bow");
    }
};

TEST_F(SwingsTest, ASwingIsDeliveredAndCompletesOnceWhenItLands) {
    Play(kTree, R"("ResourceInfluencer")");
    const int& swings = CountRaises("OnToolSwing");
    for (int done = 0; done < 4; ++done) {
        Swing("Tree");
        EXPECT_EQ(completions, done);
        Land("Axe");
        // A second landing without a new swing must take nothing, or the first round would leave 2
        // in the tree instead of 3.
        Land("Axe");
        EXPECT_EQ(std::tuple(AmountOf("Tree"), completions, swings),
                  std::tuple(3 - done, done + 1, done + 1));
    }
    // The tree lies along x, so swinging has turned the hero to face it.
    EXPECT_NEAR(Find("Hero").Forward().x, 1, 1e-4f);
}

TEST_F(SwingsTest, ASwingThatIsOvertakenDeliversNothing) {
    Play(kTree, R"("ResourceInfluencer")");
    const int& swings = CountRaises("OnToolSwing");
    Swing("Tree");
    // Deactivating while the blow is pending drops it: the later landing neither completes nor
    // leaves the axe in view.
    Actor().Deactivate();
    Land("Axe");
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Find("Axe").ActiveSelf());

    SetRunning(true);
    // While running, the swing completes at once, with no landing to wait for.
    Swing("Tree");
    EXPECT_EQ(completions, 1);
    SetRunning(false);

    Swing("Tree");
    EXPECT_TRUE(Find("Axe").ActiveSelf());
    // Emptying the tree under a pending swing completes it before the axe lands.
    Source("Tree").SetAmount(0);
    EXPECT_EQ(completions, 2);
    Land("Axe");

    Source("Tree").Replenish();
    Swing("Tree");
    Find("Tree").DestroyNow();
    Land("Axe");
    EXPECT_EQ(completions, 3);
    // Four swings were started and three completed, but none was delivered, so the signal was
    // never raised. Completion alone is no proof of a hit.
    EXPECT_EQ(swings, 0);
}

TEST_F(SwingsTest, AMissingOrWeakToolIsRefusedByName) {
    Play(R"({ "extends": "test/rock" }, { "extends": "test/tree", "with": { "level": 1 } },
            { "name": "Shoal", "extends": "test/source", "with": { "kind": "Fish" } }, { "extends": "test/foe" })",
         R"("ResourceInfluencer")");
    EXPECT_EQ(RefusalOf([&] { Swing("Rock"); }), "Need Stone Pick!");
    // The message counts levels from one: the tree's level 1 is shown as Level 2.
    EXPECT_EQ(RefusalOf([&] { Swing("Tree"); }), "Need Level 2 Axe");
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Can("Foe"));
    // Fish has no tool at all, so the answer is a plain no, with a log line that names the target.
    EXPECT_FALSE(Can("Shoal"));
    EXPECT_THAT(log, testing::Contains("[ResourceInfluencer]No tool found. Interactable: Shoal"));
}

TEST_F(SwingsTest, FiltersAndLimitsNarrowWhatIsGathered) {
    Play(kTree);
    // The tree is exactly 2 away, so a maxDistance of 2 is inclusive and 1.9 just misses. A list
    // with Enabled false is ignored, even when it names another kind. A dot product of directions
    // cannot fall below -1, so that minDot admits whatever the worker faces.
    for (const auto& [fields, gathers] : std::vector<std::pair<std::string, bool>>{
             {R"("includedResources": { "Enabled": true, "Resources": ["resources/Wood"] })", true},
             {R"("includedResources": { "Enabled": true, "Resources": ["resources/Stone"] })", false},
             {R"("includedResources": { "Enabled": false, "Resources": ["resources/Stone"] })", true},
             {R"("excludedResources": { "Enabled": true, "Resources": ["resources/Wood"] })", false},
             {R"("limits": { "limitDistance": true, "maxDistance": 2 })", true},
             {R"("limits": { "limitDistance": true, "maxDistance": 1.9 })", false},
             {R"("limits": { "limitLookAt": true, "minDot": 0.5 })", false},
             {R"("limits": { "limitLookAt": true, "minDot": -1 })", true}}) {
        Add(R"({ "name": "Worker", "extends": "servants/Wood", "components": [{ "type": "ResourceInfluencer", )" +
            fields + "}] }");
        EXPECT_EQ(Get<ResourceInfluencer>("Worker").CanInfluence(Target("Tree")), gathers) << fields;
        // The worker goes at once, so that the next round's lookup by name finds the new one.
        Find("Worker").DestroyNow();
    }
}

TEST_F(SwingsTest, AWideSwingHitsWhatItCanAndPassesOverTheRest) {
    Play(std::string(kTree) +
             R"(, { "name": "Hard", "extends": "test/tree", "position": [1, 0, 0], "with": { "level": 1 } },
            { "extends": "test/rock", "position": [0, 0, 1] }, { "name": "Stump", "extends": "test/tree", "position": [0, 0, -1] },
            { "name": "Second", "extends": "test/tree", "position": [-2, 0, 0] },
            { "name": "Distant", "extends": "test/tree", "position": [9, 0, 0] })",
         R"({ "type": "RangeSensor", "range": 3, "layers": ["Interactable"], "manual": true },
            { "type": "MultipleResourceInfluencer", "interactableSensor": "." })");
    // Stump is inside the sensor's range but has nothing left to give, and must stay at 0 rather
    // than drop below.
    Source("Stump").SetAmount(0);
    Swing("Tree");
    Land("Axe");
    EXPECT_EQ(completions, 1);
    // Tree and Second go from 4 to 3. Hard needs a better axe, Rock another tool, and Distant is 9
    // away with a range of 3, so these keep what they had. However many trees are hit, the swing
    // completes once.
    for (const auto& [name, left] :
         {std::pair("Tree", 3), {"Second", 3}, {"Hard", 4}, {"Rock", 2}, {"Stump", 0}, {"Distant", 4}})
        EXPECT_EQ(AmountOf(name), left) << name;
}

TEST_F(SwingsTest, EachTapIsAStepOfTheInnerInfluencerUntilItIsDeactivated) {
    Play(kTree,
         R"({ "type": "TapBasedInfluencer", "influencer": ".:ResourceInfluencer" }, "ResourceInfluencer")");
    const auto tapAndLand = [&] {
        TapAt(*this, {100, 100});
        Land("Axe");
    };
    EXPECT_EQ(Actor().Priority(), 99);
    Actor().Activate();
    // Active but without a target yet, so this tap has nothing to strike.
    tapAndLand();
    // Swing here only sets the target. Without a tap the inner influencer makes no move, and the
    // landing takes nothing, which is why the tree still has 4.
    Swing("Tree");
    Land("Axe");
    EXPECT_EQ(AmountOf("Tree"), 4);
    tapAndLand();
    tapAndLand();
    Actor().Deactivate();
    // After deactivation the tap is ignored: the two taps before it account for the drop from 4 to
    // 2.
    tapAndLand();
    EXPECT_EQ(AmountOf("Tree"), 2);
    EXPECT_EQ(completions, 2);
}

TEST_F(SwingsTest, AnArcherMarksOnlyWhatItSeesAndItsCameraLingers) {
    PlayArcher();
    const auto rings = [] {
        return std::ranges::count(Find("Foe").Children(), "Ring", &engine::GameObject::Name);
    };
    EXPECT_FALSE(Can("Tree"));
    EXPECT_FALSE(Actor().CanInfluence(&NullInteractable::Instance()));
    EXPECT_TRUE(Can("Foe"));
    // Asking has a side effect, since a foe that passes is marked with a ring. Asking again must
    // not add a second one.
    EXPECT_TRUE(Can("Foe"));
    EXPECT_EQ(rings(), 1);
    EXPECT_FALSE(Can("Hidden"));
    Step();
    EXPECT_EQ(rings(), 0);

    const auto& camera = Get<engine::VirtualCamera>("Aim");
    Actor().Activate();
    Actor().Deactivate();
    RunFor(1);
    // This comes 1 s after the first deactivation, whose 2 s linger would otherwise end halfway
    // through the next RunFor. The camera would then already be at 0 when the check at 1.9 s
    // expects 50.
    Actor().Activate();
    RunFor(2);
    EXPECT_NEAR(Find("Hero").Forward().x, 1, 1e-3f);
    Actor().Deactivate();
    RunFor(1.9f);
    EXPECT_EQ(camera.Priority(), 50);
    RunFor(0.2f);
    EXPECT_EQ(camera.Priority(), 0);
}

TEST_F(SwingsTest, AnArrowHurtsWhenItArrivesAndNobodyDiesTwice) {
    PlayArcher();
    const int& deaths = Count(Get<Health>("Foe").OnDepleted.Observe());
    Shoot();
    // The shot completes when the arrow leaves the bow; the foe loses its 4 points on arrival.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(AmountOf("Foe"), 10);
    RunFor(1);
    EXPECT_EQ(AmountOf("Foe"), 6);
    EXPECT_EQ(engine::Scenes::Find("Arrow"), nullptr);

    for (int i = 0; i < 3; ++i) Shoot();
    // The arrows outlive their archer. Two of them take the foe from 6 to 2 and then to -2; the
    // third finds it dead and changes neither the amount nor the count of deaths.
    Find("Hero").Destroy();
    RunFor(1);
    EXPECT_EQ(AmountOf("Foe"), -2);
    EXPECT_EQ(deaths, 1);
}

TEST_F(SwingsTest, ABiteHurtsCharactersOnly) {
    Play(R"({ "extends": "test/foe" },
            { "name": "Post", "components": [{ "type": "Health", "resourceTemplate": "resources/Life", "initialAmount": 5 }] })",
         R"({ "type": "AnimalAttackInfluencer", "damage": 3, "resource": "resources/Life" })");
    Swing("Post");
    Swing("Foe");
    // Post has health of the same kind but keeps its 5, and the attempt on it does not count as a
    // completion. The foe goes from 10 to 7 without any Land.
    EXPECT_EQ(std::tuple(AmountOf("Post"), AmountOf("Foe"), completions), std::tuple(5, 7, 1));
}

}  // namespace
}  // namespace gathering
