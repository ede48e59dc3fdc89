/*
 * Plays small gathering scenes and checks the stock, food, health, tools and golden tool of the
 * hero. A test sets up configs, persistents or saved records first, then calls Play, acts through
 * the fixture's helpers and lets frames or seconds pass before it looks. Values from Count are
 * references to running counters, so they go on changing after the call. Tool levels and stats
 * live outside the scene objects, which is why several tests end a game or restart and look again.
 */
#include "buildings/costs/CostBlackboards.h"
#include "engine/animation/Animator.h"
#include "engine/core/Faults.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Larkspan.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/characters/CollectableTool.h"
#include "gathering/characters/FigureAnimation.h"
#include "gathering/persistence/Persistency.h"
#include "support/GatheringTest.h"

namespace gathering {
namespace {

using engine::Larkspan;
using framework::TempVars;

struct CharactersTest : GatheringTest {
    // Reads the stat for the tool's current level, so the number changes once a level is paid for.
    static int ToolStat(const char* name) {
        return buildings::CurrentToolStats::Instance().GetVariableValue<int>(name);
    }
};

TEST_F(CharactersTest, TheStockHasNoFloorSaturatesAndKnowsOnlyItsKinds) {
    Play();
    const int& changes = Count(Stock().ObserveResourceChange());
    // Subscribing alone already brings four notices. Of the three calls that follow, two change
    // the amount, 0 to 3 and 3 to -2, which makes six; the gift of 0 changes nothing.
    EXPECT_EQ(changes, 4);
    Give("Wood", 3);
    Give("Wood", 0);
    Stock().Spend(ResourceKey("Wood"), 5);
    EXPECT_EQ(changes, 6);
    EXPECT_FALSE(Stock().HasResource(Kind("Wood"), 0));
    // The clamp gives the smaller of the wish and the stock, so a stock in debt yields a negative
    // amount: min(4, -2) is -2.
    EXPECT_EQ(Stock().ClampAmountWithResource(Kind("Wood"), 4), -2);

    constexpr int kMost = std::numeric_limits<int>::max();
    Give("Coin", kMost);
    Give("Coin", 1);
    EXPECT_EQ(Held("Coin"), kMost);

    const int& gains = Count(Hero().Character().ObserveGainedResource());
    // The refusal comes before the gain is announced, so listeners never hear of a resource that
    // the stock doesn't know.
    EXPECT_THROW(Hero().Character().Gain(Kind("Fish")), ResourceNotFound);
    EXPECT_EQ(gains, 0);
}

TEST_F(CharactersTest, EveryoneEatsOnceASecondWhileAGameRunsButNeverIntoDebt) {
    Play(R"({ "components": [{ "type": "FoodConsumption", "food": "resources/Food", "playerConsumption": 2,
                               "servantConsumption": 1 }] })");
    Give("Food", 7);
    Hire("Wood");
    // An inactive servant still eats. The first meal is 2 for the player and 1 for each of three
    // servants, which takes 7 down to 2.
    Hire("Wood").SetActive(false);
    engine::GameObject& third = Hire("Stone");
    RunFor(0.9f);
    EXPECT_EQ(Held("Food"), 7);
    RunFor(0.2f);
    EXPECT_EQ(Held("Food"), 2);
    third.Destroy();
    // Without the third servant a meal costs 4, but only 2 are left: the meal takes those and
    // stops at 0.
    RunFor(2);
    EXPECT_EQ(Held("Food"), 0);
    Give("Food", 3);
    EndGame();
    RunFor(3);
    EXPECT_EQ(Held("Food"), 3);
}

TEST_F(CharactersTest, AHurtPlayerEatsToHealAsLongAsThereIsFood) {
    configs = R"("Player_AutoRegenerate": true)";
    Play();
    Give("Food", 3);
    Hit("Hero", 7);
    RunFor(4.5f);
    // One food heals 5, up to the full health of 10. The hit leaves 3, the first food makes it 8
    // and the second 10, so one of the three foods stays. After the next hit, health is 1 and the
    // last food brings it to 6.
    EXPECT_EQ(std::pair(Hero().CurrentHealth(), Held("Food")), std::pair(10, 1));
    Hit("Hero", 9);
    RunFor(3);
    EXPECT_EQ(std::pair(Hero().CurrentHealth(), Held("Food")), std::pair(6, 0));
}

TEST_F(CharactersTest, TheAnimatorRunsWithABodyThatMoves) {
    Play({}, R"("RunAnimation")");
    const auto& animator = Get<engine::Animator>("Figure");
    SetRunning(true);
    Step();
    EXPECT_TRUE(animator.GetBool("Run"));
    // Running stays switched on, so the flag can drop only because the body no longer moves by
    // physics.
    Get<engine::Rigidbody>("Hero").SetKinematic(true);
    Step();
    EXPECT_FALSE(animator.GetBool("Run"));
}

TEST_F(CharactersTest, AnAnimationTriggerHearsOnlyItsOwnEvent) {
    Define("moments", R"({ "Step": {}, "Fall": {} })");
    Play({}, R"({ "type": "AnimationTrigger", "event": "moments/Fall", "triggers": ["Character.Die"] })");
    // The foreign event comes first, because after the hero's death its lack of effect could not
    // be seen.
    for (const auto& [moment, health] : {std::pair("moments/Step", 10), {"moments/Fall", 0}}) {
        Get<AnimationTrigger>("Hero").OnTriggered(*engine::LoadAsset<AnimationEvent>(moment));
        EXPECT_EQ(Hero().CurrentHealth(), health);
    }
}

TEST_F(CharactersTest, APaidToolLevelSurvivesAnotherGameStartAndARestart) {
    Play();
    Step(6);
    EXPECT_EQ(ToolStat("Player_StonePick"), 7);
    Give("Coin", 10);
    // The first level costs 4 of the 10 coins and lifts the axe's stat to 5; the next one would
    // cost 9.
    ToolOf("Axe").Consume(Stock(), nullptr);
    Hero().EnableTool(Kind("Stone"));
    EXPECT_EQ(std::tuple(Held("Coin"), ToolStat("Player_Axe"), ToolOf("Axe").UpgradeRequirement()),
              std::tuple(6, 5, 9));
    EndGame();
    StartGame();
    Step(7);
    EXPECT_EQ(ToolOf("Axe").CurrentLevel(), 1);

    Restart();
    Add(Commons() + R"(, { "extends": "test/hero" })");
    Step(2);
    // Level and ownership are back before a game has started. The stat is looked at after
    // StartGame, since starting must not reset it.
    EXPECT_EQ(ToolOf("Axe").CurrentLevel(), 1);
    EXPECT_TRUE(ToolOf("Stone Pick").IsEnabled());
    StartGame();
    EXPECT_EQ(ToolStat("Player_Axe"), 5);
}

// Read as {false, 0}, a damaged record would take away a tool that the player starts with.
TEST_F(CharactersTest, ADamagedToolRecordLeavesTheToolAsTheSceneGivesIt) {
    for (const char* key : {"Level1axeToolWood", "Level1pickToolStone"})
        engine::SaveStore::Save(key, std::map<std::string, std::string>{{"Enabled", "yes"}, {"Level", "2"}});
    Play();
    Step(2);
    EXPECT_TRUE(ToolOf("Axe").IsEnabled());
    EXPECT_FALSE(ToolOf("Stone Pick").IsEnabled());
    EXPECT_EQ(ToolOf("Axe").CurrentLevel(), 0);
    // One notice for each damaged record.
    EXPECT_THAT(engine::Faults::TakeNotices(), testing::SizeIs(2));
}

TEST_F(CharactersTest, OnlyThePlayersListedToolsHaveLevels) {
    Play();
    EXPECT_EQ(RefusalOf([] { ToolOf("Stone Pick").CanConsume(Stock()); }), "Does not have any upgrades");
    EXPECT_EQ(ToolOf("Stone Pick").UpgradeRequirement(), 0);
    EXPECT_FALSE(ToolOf("Bow").CanConsume(Stock()).missingResources);

    Give("Coin", 4);
    ToolOf("Axe").Consume(Stock(), nullptr);
    // This servant's object bears the same name as the player's tool. The player's stat must stay
    // at 5 even so, and not fall back to that of an unpaid level.
    Add(R"({ "extends": "servants/Wood", "name": "Axe" })");
    Step(2);
    EXPECT_EQ(ToolStat("Player_Axe"), 5);
}

TEST_F(CharactersTest, APickUpEnablesItsToolAtATouchOrVanishesIfThatIsOwned) {
    Play(R"({ "extends": "templates/pickups/axe", "position": [-5, 0, 0] },
            { "extends": "templates/pickups/pickaxe", "position": [5, 0, 0] })");
    const int& announced = Count(Hero().ObserveToolEnabled());
    // The counter is set up before this call, so an announcement by the axe's pickup would be
    // counted. The single one at the end belongs to the pick.
    Persistency::NotifyLoaded();
    Step(3);
    EXPECT_EQ(engine::Scenes::Find("AxePickup"), nullptr);
    EXPECT_FALSE(Find("Axe").ActiveSelf());
    EXPECT_FALSE(ToolOf("Stone Pick").IsEnabled());
    SetRunning(true);
    RunFor(2);
    EXPECT_TRUE(ToolOf("Stone Pick").IsEnabled());
    EXPECT_EQ(engine::Scenes::Find("PickAxePickup"), nullptr);
    EXPECT_EQ(announced, 1);
}

// Sets up a spawner where the axe is the one possible drop: the hero doesn't own the stone tool,
// and "Blood" has no chance. The persistent flag has to be true before Play, since drops depend on
// it.
struct GoldenToolTest : GatheringTest {
    GoldenToolTest() {
        persistents = R"("CompletedSmallIslands": true)";
        Define("golden", R"({ "extends": "templates/pickups/golden", "with": { "model": "axe", "offer": "" },
            "components": [{ "type": "CollectableGoldenTool", "lifetimeBeforeTaken": 4 }, { "type": "PourTween", "Radius": 0 },
              { "type": "SetAnimationSpeedMultiplier", "parameterName": "SwingSpeed", "value": 2, "duration": 20 }] })");
        Play(R"({ "components": [{ "type": "CollectableGoldenToolSpawner", "spawnSetups": [
            { "Template": { "extends": "golden", "with": { "kind": "Stone" } }, "Chance": 1 },
            { "Template": { "extends": "golden", "with": { "kind": "Blood" } }, "Chance": 0 },
            { "Template": { "extends": "golden", "with": { "kind": "Wood" } }, "Chance": 1 } ] }] })");
        Persistency::NotifyLoaded();
    }

    // Gives the tool that lies there after the roll, which may be an earlier one, or null if
    // nothing dropped.
    static CollectableGoldenTool* Roll() {
        CollectableGoldenToolSpawner::Instance().RollDiceAndSpawn({5, 0, 0});
        return CollectableGoldenTool::Current();
    }
    // The hero must reach the tool within its 4 seconds of life. Once taken it outlasts them, so
    // `tool` is still valid after 6 seconds; if no offer came, the assertion returns before the
    // reference is used.
    void TakeAndAccept() {
        const int& offers = Count(engine::UiEvents::Observe().Filter(
            [](const std::string& name) { return name == "OnGoldenToolTaken"; }));
        CollectableGoldenTool& tool = *Roll();
        SetRunning(true);
        RunFor(6);
        ASSERT_EQ(offers, 1);
        tool.OnWatchClicked();
        Step();
    }
    // Call it while an advert is showing; with none, the condition holds at once and nothing is
    // waited for.
    void WatchToTheEnd() {
        ASSERT_TRUE(RunUntil([] { return !Larkspan::IsAdvertShowing(); }));
    }

    /// Whether the axe, and the player, are golden.
    static std::pair<bool, bool> Golden() {
        const auto* gold = engine::LoadAsset<engine::Material>("materials/gold").Get();
        // This changes the scene: the axe is left active after the check.
        ToolOf("Axe").Activate();
        return {
            Get<engine::Renderer>("Axe").CurrentMaterial() == gold,
            TempVars::Instance().GetVariableValue<engine::Material*>("CurrentMainCharacterMaterial") == gold};
    }
};

TEST_F(GoldenToolTest, OneOwnedToolDropsAtATimeAndLiesForAWhile) {
    const CollectableGoldenTool* first = Roll();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Resource()->Name(), "Wood");
    RunFor(3.9f);
    EXPECT_EQ(Roll(), first);
    RunFor(0.3f);
    // By now 4.2 seconds have passed, beyond the lifetime of 4. Null shows two things at once: the
    // first tool is gone, as Roll would otherwise return it, and the cleared flag stops a new
    // drop.
    framework::Persistents::Instance().SetVariableValue("CompletedSmallIslands", false);
    EXPECT_EQ(Roll(), nullptr);
}

TEST_F(GoldenToolTest, AWatchedAdvertGildsForAsLongAsItsBonusRuns) {
    TakeAndAccept();
    EXPECT_EQ(Golden(), std::pair(false, false));
    WatchToTheEnd();
    // The bonus lasts 20 seconds, so 19 is just inside it and the 2 more that follow are just past
    // it.
    RunFor(19);
    EXPECT_EQ(Golden(), std::pair(true, true));
    RunFor(2);
    EXPECT_EQ(Golden(), std::pair(false, false));
    EXPECT_EQ(CollectableGoldenTool::Current(), nullptr);
}

TEST_F(GoldenToolTest, ThePlayerDoesNotStayGoldenWhenTheToolGoesEarly) {
    TakeAndAccept();
    WatchToTheEnd();
    // No frame runs between this and the check, so the gold has to be taken off during the
    // destruction itself.
    Find("GoldenTool").DestroyNow();
    EXPECT_EQ(Golden(), std::pair(false, false));
}

TEST_F(GoldenToolTest, AnAdvertClosedEarlyCostsTheToolAfterTenSeconds) {
    TakeAndAccept();
    Larkspan::CloseAdvert();
    RunFor(9.5f);
    EXPECT_NE(CollectableGoldenTool::Current(), nullptr);
    EXPECT_EQ(Golden(), std::pair(false, false));
    RunFor(1);
    EXPECT_EQ(CollectableGoldenTool::Current(), nullptr);
}

}  // namespace
}  // namespace gathering
