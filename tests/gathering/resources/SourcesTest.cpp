/*
 * Covers the life of a source: how amounts are limited and reduced, who is told, how pieces break
 * off, regrow or move elsewhere, and how workers choose among sources. Many of the tests change an
 * amount with Hit, SetAmount or Replenish and then let time run to see the attached behaviours
 * react. Several of these work with a delay, so the run times are set just short of it and just
 * past it. Counters made with Count keep rising through a test, and their expected values are
 * totals since they were created.
 */
#include "agents/servants/ServantBehaviour.h"
#include "engine/physics/Rigidbody.h"
#include "gathering/resources/Health.h"
#include "gathering/resources/ResourceInstantiationPoint.h"
#include "gathering/resources/ResourceWatchers.h"
#include "gathering/resources/TargetEffects.h"
#include "support/GatheringTest.h"

namespace gathering {
namespace {

using engine::Vec3;
using Collectable = CollectableInteractableResource;

struct SourcesTest : GatheringTest {
    // Joins the names of the pieces still showing, in child order, so "CD" means that A and B are
    // gone.
    static std::string ShownPieces() {
        std::string names;
        for (const engine::GameObject* piece : Find("Tree").Children()) {
            if (piece->ActiveSelf()) names += piece->Name();
        }
        return names;
    }
};

TEST_F(SourcesTest, ALimitedAmountIsClampedFromItsStartOn) {
    Add(Commons());
    auto& load = Hire("Wood").RequireComponent<LimitedResourceBehaviour>();
    // The limit takes hold with the first step, so a value set before it stands for the moment and
    // is then cut to 10.
    load.SetAmount(15);
    EXPECT_EQ(load.CurrentAmount(), 15);
    Step();
    EXPECT_EQ(load.CurrentAmount(), 10);
    load.Reduce(12);
    EXPECT_EQ(load.CurrentAmount(), 0);

    const int& full = Count(load.ObserveFull());
    load.Increase(10);
    EXPECT_EQ(full, 1);
    const int& changes = Count(load.OnCollectedAmount.Observe());
    // 10 plus the largest int does not fit an int, so clamping after a plain addition would come
    // too late.
    load.Increase(std::numeric_limits<int>::max());
    EXPECT_EQ(load.CurrentAmount(), 10);
    EXPECT_EQ(changes, 2);
}

TEST_F(SourcesTest, HealthLosesWholePacketsAndBleedsWhereItStands) {
    Add(R"({ "name": "Foe", "position": [1, 0, 2], "components": [{ "type": "Health",
        "resourceTemplate": "resources/Blood", "initialAmount": 8, "bloodEffect": { "name": "Splash" } }] })");
    const auto& health = Get<Health>("Foe");
    EXPECT_EQ(health.CurrentAmount(), 8);
    const int& hits = Count(health.OnEveryInfluenced.Observe());
    const int& deaths = Count(health.OnDepleted.Observe());
    Hit("Foe", 5);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(Find("Splash").Position(), Vec3(1, 0, 2));
    Hit("Foe", 5);
    // Unlike the limited load above, health may go below zero: 8 - 5 - 5 = -2. Death is reported
    // by the hit that crosses zero, not by the first one, which leaves 3.
    EXPECT_EQ(std::tuple(health.CurrentAmount(), hits, deaths), std::tuple(-2, 2, 1));
    EXPECT_FALSE(health.InteractionEnabled());
    EXPECT_THAT(log, testing::Contains("[Health] Influenced - Remaining: -2"));
}

TEST_F(SourcesTest, AWatcherWaitsForTheGameAndAGroupRemembersWhoWasEmpty) {
    Add(Hub() +
        R"(, { "extends": "test/rock" }, { "extends": "test/tree" }, { "name": "Watch", "components": [
        { "type": "OnResourceChanged", "interactableResource": "Rock" },
        { "type": "OnResourceGroupChanged", "resources": ["Rock", "Tree"] } ] })");
    const int& emptied = Count(Get<OnResourceChanged>("Watch").OnDepleted.Observe());
    const int& refilled = Count(Get<OnResourceChanged>("Watch").OnReplenished.Observe());
    const int& cleared = Count(Get<OnResourceGroupChanged>("Watch").OnDepleted.Observe());
    Step();
    // Emptied before the game starts, so the watcher stays silent now and reports it once the game
    // runs.
    Source("Rock").SetAmount(0);
    EXPECT_EQ(emptied, 0);
    StartGame();
    Source("Rock").SetAmount(1);
    // Going from 1 to 2 is no refill; only the step up from 0 counted as one.
    Source("Rock").SetAmount(2);
    EXPECT_EQ(std::tuple(emptied, refilled, cleared), std::tuple(1, 1, 0));
    // Rock holds 2 again, but the group remembers that it was empty once, so Tree is the last one
    // missing. Going on to -1 does not report it a second time.
    Source("Tree").SetAmount(0);
    Source("Tree").SetAmount(-1);
    EXPECT_EQ(cleared, 1);
}

TEST_F(SourcesTest, ATreeLosesAPieceToEachHitAndRegrowsOnlyWhileLeftAlone) {
    Play(R"({ "extends": "test/tree", "components": [{ "type": "Regrow", "timeForStepGrow": 2 }] })");
    for (int i = 0; i < 3; ++i) {
        // A strength of 3 still costs one piece, so three hits leave 1 of 4. The pauses of 1.5 s
        // stay under the 2 s growth step, and each new hit starts that wait again.
        Hit("Tree", 3);
        RunFor(1.5f);
    }
    EXPECT_EQ(AmountOf("Tree"), 1);
    EXPECT_EQ(ShownPieces(), "D");
    // Together with the 1.5 s after the last hit this makes 2.1 s, enough for one step and no
    // more.
    RunFor(0.6f);
    EXPECT_EQ(ShownPieces(), "CD");
    RunFor(10);
    EXPECT_EQ(AmountOf("Tree"), 4);
    EXPECT_EQ(ShownPieces(), "ABCD");

    Hit("Tree");
    // Growth depends on the running game: 3 s would otherwise bring the piece back.
    EndGame();
    RunFor(3);
    EXPECT_EQ(AmountOf("Tree"), 3);
}

TEST_F(SourcesTest, AnEmptySourceMovesToAFreePointOfItsKind) {
    Play(R"({ "extends": "test/rock", "components": [{ "type": "Relocate", "delay": 1 }] },
        { "name": "Other", "extends": "test/rock" },
        { "components": [{ "type": "ResourceInstantiationPoint", "resource": "resources/Wood" }] },
        { "position": [5, 0, 0], "components": [{ "type": "ResourceInstantiationPoint", "resource": "resources/Stone" }] })");
    // The second time round, the point that it has just freed is the only one.
    for (int round = 0; round < 2; ++round) {
        Hit("Rock");
        Hit("Rock");
        // The delay is 1 s, so the rock is still empty at 0.9 s and restored at 1.1 s. It goes to
        // the Stone point at x = 5, never to the Wood one.
        RunFor(0.9f);
        EXPECT_EQ(AmountOf("Rock"), 0);
        RunFor(0.2f);
        EXPECT_EQ(AmountOf("Rock"), 2);
        EXPECT_EQ(Find("Rock").Position(), Vec3(5, 0, 0));
    }

    Hit("Other");
    // Rock occupies the one Stone point, so there is nowhere to go. The failed move must leave the
    // amount and the position as they were.
    EXPECT_THROW(ResourceInstantiationPoint::WarpToRandom(Source("Other")), engine::Error);
    EXPECT_EQ(AmountOf("Other"), 1);
    EXPECT_EQ(Find("Other").Position(), Vec3(0));
}

TEST_F(SourcesTest, FragmentsFlyAndVanishUnlessTheirPieceComesBackFirst) {
    Play(R"({ "extends": "test/rock", "position": [9, 0, 0], "components": [
        { "type": "CollectableInteractableResource", "OnEveryInfluenced": ["PiecedCollectableResource.DisableFirstPiece"] },
        { "type": "FracturedCollectableResource", "pieces": ["Lump"], "disableDelay": 1, "explosionForce": 5,
          "explosionForceMode": "Impulse", "explosionRadius": 4 } ],
      "children": [{ "name": "Lump", "children": [{ "name": "Chip", "layer": "Debris", "position": [1, 0, 0],
                                                    "components": ["Rigidbody", "SphereCollider"] }] }] })");
    const engine::GameObject& chip = Find("Chip");
    Hit("Rock");
    RunFor(0.5f);
    // The piece is off but its chip is active, which is possible only because the chip has been
    // taken out from under it.
    EXPECT_FALSE(Find("Lump").ActiveSelf());
    EXPECT_TRUE(chip.IsActive());
    EXPECT_GT(chip.Position().x, 10.5f);

    // Half a second in, before the chip is due to vanish at 1 s. The next second runs past that
    // moment, so a removal still pending would switch off the restored chip.
    Source("Rock").Replenish();
    RunFor(1);
    EXPECT_TRUE(chip.IsActive());
    EXPECT_EQ(chip.Parent(), &Find("Lump"));
    // The rock at 9 plus the chip's own offset of 1.
    EXPECT_EQ(chip.Position(), Vec3(10, 0, 0));

    Hit("Rock");
    RunFor(1.1f);
    EXPECT_FALSE(chip.IsActive());
}

TEST_F(SourcesTest, TheSearchesSkipWhatCannotBeWorkedAndServantsSpreadOut) {
    Play(R"({ "name": "Hard", "extends": "test/tree", "position": [1, 0, 0], "with": { "level": 1 } },
        { "name": "Near", "extends": "test/tree", "position": [2, 0, 0] },
        { "name": "Far", "extends": "test/tree", "position": [3, 0, 0] },
        { "name": "Twin", "extends": "test/tree", "position": [-3, 0, 0] }, { "extends": "test/rock" })");
    const ResourceKey wood("Wood");
    const auto hire = [] { return &Hire("Wood").RequireComponent<agents::ServantBehaviour>(); };
    const auto* servant = hire();
    // Asks on behalf of one particular servant, so the crowd at a source counts as well as the
    // distance and the level.
    const auto choice = [&](int level) {
        return Collectable::GetClosestByResource(wood, Vec3(0), *servant, level)->Object().Name();
    };
    // Without a servant the level plays no part, and the nearest source wins even though it is
    // hard.
    EXPECT_EQ(Collectable::GetClosestByResource(wood, Vec3(0)), &Source("Hard"));
    Source("Hard").SetAmount(1);
    EXPECT_EQ(Collectable::GetClosestByResource(wood, Vec3(0)), &Source("Hard"));
    EXPECT_EQ(Collectable::GetClosestFullByResource(wood, Vec3(0)), &Source("Near"))
        << "a stump that regrew a piece";
    Source("Hard").Replenish();
    EXPECT_EQ(Collectable::GetClosestFullByResource(wood, Vec3(0)), &Source("Hard"));
    EXPECT_EQ(choice(1), "Hard");
    EXPECT_EQ(choice(0), "Near");

    AssignedServants& crowd = Source("Near").AssignedServants();
    crowd.Add(*hire());
    // A single other servant at Near is enough to send this one on. Far and Twin are equally
    // distant, and Far, listed first, is taken.
    EXPECT_EQ(choice(0), "Far");
    // Once the servant itself belongs to the crowd, it sticks with Near while five are there; the
    // sixth drives it to Far.
    crowd.Add(*servant);
    while (crowd.Current() < 5) crowd.Add(*hire());
    EXPECT_EQ(choice(0), "Near");
    crowd.Add(*hire());
    EXPECT_EQ(choice(0), "Far");

    Source("Hard").SetAmount(0);
    Find("Near").DestroyNow();
    EXPECT_EQ(Collectable::GetClosestByResource(wood, Vec3(0)), &Source("Far"));
    EXPECT_EQ(Collectable::GetClosestByResource(ResourceKey("Fish"), Vec3(0)), nullptr);
}

TEST_F(SourcesTest, AHitShakesTowardsTheHitterAndOneDuringTheShakeIsDropped) {
    Play(
        R"({ "extends": "test/tree", "position": [5, 0, 0], "components": [{ "type": "TreeHitAnimation", "target": "A" }] })",
        R"("ResourceInfluencer")");
    const auto shake = [] { Get<TreeHitAnimation>("Tree").Do({Get<IInfluencer>("Hero"), nullptr, nullptr}); };
    for (int round = 0; round < 2; ++round) {
        shake();
        Step(3);
        // The hero is at lower x than the tree, so a shake towards him is negative.
        EXPECT_LT(Find("Tree/A").LocalPosition().x, -0.1f);
        // Falls within the shake already under way. It must not start from the shifted position,
        // or the piece would fail to come back exactly to zero. The second round shows that a
        // finished shake does not block the next one.
        shake();
        RunFor(0.4f);
        EXPECT_EQ(Find("Tree/A").LocalPosition(), Vec3(0));
    }
}

TEST_F(SourcesTest, AStackFollowsTheChangesOfItsLoadInTheOrderOfItsSets) {
    Play(R"({ "extends": "servants/Wood", "components": [{ "type": "ResourceStack",
        "registrations": { "StackItemTemplate": { "name": "Log" }, "StackSets": [
            { "Transform": "Second", "FillPriorityIndex": 1 }, { "Transform": "First" } ] },
        "settings": { "MaxStackSize": 4, "GapBetweenItems": 0.5 } }],
      "children": [{ "name": "First" }, { "name": "Second" }] })");
    // The stack applies the change, not the new total. At 10 both sets are full with 8 items, and
    // the drop to 7 takes away 3 of those, leaving 5: 4 and 1, not 4 and 3. First fills before
    // Second, though listed after it, since Second has the higher index.
    for (const auto& [load, first, second] : {std::tuple(3, 3u, 0u), {5, 4, 1}, {10, 4, 4}, {7, 4, 1}}) {
        Get<LimitedResourceBehaviour>("Servant").SetAmount(load);
        Step();
        EXPECT_EQ(Find("First").Children().size(), first) << load;
        EXPECT_EQ(Find("Second").Children().size(), second) << load;
    }
    // The fourth item sits three gaps of 0.5 up.
    EXPECT_EQ(Find("First").Children().back()->LocalPosition(), Vec3(0, 1.5f, 0));
}

}  // namespace
}  // namespace gathering
